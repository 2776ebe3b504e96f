#pragma once

#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/common/NamedItemViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class TargetFilterListViewModel;

/// One target filter of the Target Filter tab. Decisions find it by name. It follows the blackboard:
/// a variable removed or renamed there is cleared or renamed in the filter's parameters.
class TargetFilterItemViewModel final
    : public NamedItemViewModel<TargetFilterModel, TargetFilterListViewModel>,
      public Common::UI::ITypeNameViewModel {
public:
    TargetFilterItemViewModel();

    /// The short name of the filter's class; "None" without a model or class.
    [[nodiscard]] std::string GetTypeName() const override;

protected:
    /// "TypeName".
    [[nodiscard]] ItemPropertyTable GetOwnProperties() const override;
    /// An undo or a reload replaced the model: only the name is shown afresh.
    void OnModelChanged(const ModelPtr& newModel) override;
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override;

private:
    VariableFollower variables_;
};

/// The intelligence's target filters, in the designer's order. New filters are bound to the
/// intelligence's blackboard and get an identifier of their own.
class TargetFilterListViewModel final
    : public ContainerViewModel<TargetFilterContainerModel, TargetFilterModel, TargetFilterItemViewModel> {
protected:
    [[nodiscard]] ItemModelPtr CreateModel(const Platform::Type* runtimeType) override;
};

} // namespace Vantorel::Cognara::UI
