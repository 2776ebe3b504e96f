/*
 * Mirrors the Decision tab's actions as items of the Intelligence tab that share the same models.
 * An added item looks up its counterpart in the source list by model, forwards that item's
 * property changes and takes the decision's context from its own list. The context decides whether
 * the task's live status is passed on or replaced by Start.
 */
#include "vantorel/editor/intelligence/ActionViewModelsIntelligenceTab.h"

#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/editor/decisions/ActionViewModels.h"
#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"
#include "vantorel/editor/root/CognaraViewModel.h"

#include <algorithm>

namespace Vantorel::Cognara::UI {

std::string ActionItemViewModelIntelligenceTab::GetTypeName() const {
    // "None" stands for three cases: no model, a model without a class, and a class with an empty
    // name.
    const Platform::Type* type = GetModel() ? GetModel()->GetRuntimeType() : nullptr;
    return type != nullptr && !type->GetName().empty() ? std::string(type->GetName()) : std::string("None");
}

bool ActionItemViewModelIntelligenceTab::IsMatchContext() const {
    // The context is held from OnItemAdded to OnItemRemoved; outside that span there is no match.
    const DecisionContextViewModel* context = decisionContextViewModel_.Get();
    return context != nullptr && context->IsMatchContext();
}

// A task may be running for another context than the one shown, so its status counts only on a
// match; otherwise the answer is Start.
Status ActionItemViewModelIntelligenceTab::GetCurrentStatus() const {
    const ModelPtr& model = GetModel();
    return model && IsMatchContext() && model->GetRuntime() ? model->GetRuntime()->GetCurrentStatus()
                                                            : Status::Start;
}

ItemPropertyTable ActionItemViewModelIntelligenceTab::GetOwnProperties() const {
    // Static, so that the returned table can refer to the array after the call has ended.
    static constexpr ItemProperty properties[] = {
        ServeProperty<&ActionItemViewModelIntelligenceTab::GetTypeName>("TypeName"),
    };
    return properties;
}

void ActionItemViewModelIntelligenceTab::OnItemAdded() {
    const ActionListViewModelIntelligenceTab* list = GetListViewModel();
    const ActionListViewModel* source = list != nullptr ? list->GetListViewModel() : nullptr;
    // The very model, which the Decision tab's item shares: identifiers may repeat.
    ActionItemViewModel* action = source != nullptr ? source->GetItemByModel(GetModel().get()) : nullptr;
    actionViewModel_ = action;
    // The source item may be missing; this item then works without forwarded changes.
    if (action != nullptr) {
        actionPropertyChanged_ = ForwardPropertyChanges(*action);
    }
    decisionContextViewModel_ = list != nullptr ? list->GetDecisionContextViewModel() : nullptr;
}

void ActionItemViewModelIntelligenceTab::OnItemRemoved() {
    // Undoes OnItemAdded, ending the forwarding before the source item is let go.
    actionPropertyChanged_.Reset();
    actionViewModel_.Reset();
    decisionContextViewModel_.Reset();
}

void ActionItemViewModelIntelligenceTab::OnRegisterModelEvents(const ModelPtr& model) {
    if (IsRuntime() && model->GetRuntime()) {
        // The match is tested at each change and not at subscription, by the same rule as
        // GetCurrentStatus, so event and getter agree.
        runtimeStatusChanged_ = model->GetRuntime()->StatusChanged.Subscribe(
            [this](Status status) { RaiseStatusChanged(IsMatchContext() ? status : Status::Start); });
    }
}

void ActionItemViewModelIntelligenceTab::OnUnregisterModelEvents(const ModelPtr& /*model*/) {
    runtimeStatusChanged_.Reset();
}

DecisionContextViewModel* ActionListViewModelIntelligenceTab::GetDecisionContextViewModel() const {
    const DecisionItemViewModelIntelligenceTab* decision = GetDecisionViewModel();
    return decision != nullptr ? decision->GetContextViewModel() : nullptr;
}

const std::vector<ActionListViewModelIntelligenceTab::ItemModelPtr>&
ActionListViewModelIntelligenceTab::GetItemModels() const {
    // The method returns a reference, so the empty result needs a vector that outlives the call.
    static const std::vector<ItemModelPtr> none;
    return GetModel() ? GetModel()->GetActionList() : none;
}

void ActionListViewModelIntelligenceTab::OnSourceItemAdded(ActionItemViewModel* item) {
    if (ActionItemViewModelIntelligenceTab* created = MirrorSourceItem(item)) {
        // Raised after the item has been mirrored, so a listener that counts the items already
        // finds the new one.
        itemMirrored_.Raise(created);
    }
}

void ActionListViewModelIntelligenceTab::OnSourceItemRemoved(ActionItemViewModel* item) {
    // The mirrored item is found through the model it shares with the source item, so a source
    // item without one is passed over.
    if (item != nullptr && item->GetModel()) {
        TryRemoveItemWithoutModel(GetItemByModel(item->GetModel().get()), true);
    }
}

} // namespace Vantorel::Cognara::UI
