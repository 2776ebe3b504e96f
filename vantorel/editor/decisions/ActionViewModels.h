#pragma once

#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

class ActionListViewModel;

/// One action of a decision. Actions have no name: cells show the type of their task.
class ActionItemViewModel final : public BaseItemViewModel<ActionModel, ActionListViewModel>,
                                  public virtual Common::UI::ITypeNameViewModel,
                                  public Platform::Toolkit::INotifyBindablePropertyChanged {
public:
    /// The name of the action's runtime class; "None" without a model or type.
    [[nodiscard]] std::string GetTypeName() const override;

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return ViewModelBase::PropertyChanged();
    }
};

/// A decision's own actions, in execution order. Adds and moves reach the running decision at once;
/// on a live agent a new action's task is woken as it joins.
class ActionListViewModel final : public BaseListViewModel<DecisionModel, ActionModel, ActionItemViewModel> {
public:
    /// The decision's actions; empty without a model.
    [[nodiscard]] const std::vector<ItemModelPtr>& GetItemModels() const override;
    /// Actions have no name to change.
    bool TryRenameItem(ActionItemViewModel* item, const std::string& newName) override;
    using BaseListViewModel::TryRenameItem;

protected:
    /// A new action of `runtimeType` with a new identifier, bound to the decision's blackboard.
    [[nodiscard]] ItemModelPtr CreateModel(const Platform::Type* runtimeType) override;
    bool TryAddModelWithoutRecord(const ItemModelPtr& model, std::int32_t index) override;
    bool TryRemoveModelWithoutRecord(const ItemModelPtr& model) override;
    /// Recorded, so that the stored document keeps the new order.
    void OnItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) override;
};

} // namespace Vantorel::Cognara::UI
