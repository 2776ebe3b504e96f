#pragma once

#include "vantorel/common/blackboard/BlackboardModel.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class BlackboardViewModel;

/// One variable of the Blackboard tab.
class VariableViewModel final : public BaseItemViewModel<Common::Variable, BlackboardViewModel>,
                                public virtual Common::UI::INameViewModel,
                                public Platform::Toolkit::INotifyBindablePropertyChanged {
public:
    /// The model's name; "None" without a model or name.
    [[nodiscard]] const std::string& GetName() const override;
    void SetName(const std::string& name) override;

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Platform::Value& value) override;
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return ViewModelBase::PropertyChanged();
    }
};

/// The intelligence's blackboard, in the designer's order.
class BlackboardViewModel final
    : public ContainerViewModel<Common::BlackboardModel, Common::Variable, VariableViewModel> {};

} // namespace Vantorel::Cognara::UI
