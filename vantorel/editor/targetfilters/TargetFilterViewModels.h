#pragma once

#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class TargetFilterListViewModel;

/// One target filter of the Target Filter tab.
class TargetFilterItemViewModel final
    : public BaseItemViewModel<TargetFilterModel, TargetFilterListViewModel>,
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

/// The intelligence's target filters, in the designer's order.
class TargetFilterListViewModel final
    : public ContainerViewModel<TargetFilterContainerModel, TargetFilterModel, TargetFilterItemViewModel> {};

} // namespace Vantorel::Cognara::UI
