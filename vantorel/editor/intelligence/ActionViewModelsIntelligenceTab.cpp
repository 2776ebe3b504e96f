#include "vantorel/editor/intelligence/ActionViewModelsIntelligenceTab.h"

#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/editor/decisions/ActionViewModels.h"
#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"
#include "vantorel/editor/root/CognaraViewModel.h"

#include <algorithm>

namespace Vantorel::Cognara::UI {

std::string ActionItemViewModelIntelligenceTab::GetTypeName() const {
    const Platform::Type* type = GetModel() ? GetModel()->GetRuntimeType() : nullptr;
    return type != nullptr && !type->GetName().empty() ? std::string(type->GetName()) : std::string("None");
}

bool ActionItemViewModelIntelligenceTab::IsMatchContext() const {
    const DecisionContextViewModel* context = decisionContextViewModel_.Get();
    return context != nullptr && context->IsMatchContext();
}

Status ActionItemViewModelIntelligenceTab::GetCurrentStatus() const {
    const ModelPtr& model = GetModel();
    return model && IsMatchContext() && model->GetRuntime() ? model->GetRuntime()->GetCurrentStatus()
                                                            : Status::Start;
}

ItemPropertyTable ActionItemViewModelIntelligenceTab::GetOwnProperties() const {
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
    if (action != nullptr) {
        actionPropertyChanged_ = ForwardPropertyChanges(*action);
    }
    decisionContextViewModel_ = list != nullptr ? list->GetDecisionContextViewModel() : nullptr;
}

void ActionItemViewModelIntelligenceTab::OnItemRemoved() {
    actionPropertyChanged_.Reset();
    actionViewModel_.Reset();
    decisionContextViewModel_.Reset();
}

void ActionItemViewModelIntelligenceTab::OnRegisterModelEvents(const ModelPtr& model) {
    if (IsRuntime() && model->GetRuntime()) {
        runtimeStatusChanged_ = model->GetRuntime()->StatusChanged.Subscribe(
            [this](Status status) { RaiseStatusChanged(IsMatchContext() ? status : Status::Start); });
    }
}

void ActionItemViewModelIntelligenceTab::OnUnregisterModelEvents(const ModelPtr& /*model*/) {
    runtimeStatusChanged_.Reset();
}

void ActionListViewModelIntelligenceTab::Init(std::shared_ptr<DecisionModel> model,
                                              DecisionItemViewModelIntelligenceTab* decision) {
    decisionViewModel_ = decision;
    Init(std::move(model));
}

void ActionListViewModelIntelligenceTab::SetListViewModel(ActionListViewModel* source) {
    if (source == listViewModel_.Get()) {
        return;
    }
    sourceItemIndexChanged_.Reset();
    sourceItemAdded_.Reset();
    sourceItemRemoved_.Reset();
    listViewModel_ = source;
    if (source == nullptr) {
        return;
    }
    sourceItemIndexChanged_ =
        source->ItemIndexChanged().Subscribe([this](std::int32_t sourceIndex, std::int32_t destIndex) {
            HandleItemIndexChanged(sourceIndex, destIndex);
        });
    sourceItemAdded_ =
        source->ItemAdded().Subscribe([this](ActionItemViewModel* item) { OnSourceItemAdded(item); });
    sourceItemRemoved_ =
        source->ItemRemoved().Subscribe([this](ActionItemViewModel* item) { OnSourceItemRemoved(item); });
}

DecisionContextViewModel* ActionListViewModelIntelligenceTab::GetDecisionContextViewModel() const {
    const DecisionItemViewModelIntelligenceTab* decision = decisionViewModel_.Get();
    return decision != nullptr ? decision->GetContextViewModel() : nullptr;
}

const std::vector<ActionListViewModelIntelligenceTab::ItemModelPtr>&
ActionListViewModelIntelligenceTab::GetItemModels() const {
    static const std::vector<ItemModelPtr> none;
    return GetModel() ? GetModel()->GetActionList() : none;
}

bool ActionListViewModelIntelligenceTab::TryRenameItem(ActionItemViewModelIntelligenceTab* /*item*/,
                                                       const std::string& /*newName*/) {
    return false;
}

void ActionListViewModelIntelligenceTab::OnDeinit() {
    BaseListViewModel::OnDeinit();
    decisionViewModel_.Reset();
}

bool ActionListViewModelIntelligenceTab::TryAddModelWithoutRecord(const ItemModelPtr& /*model*/,
                                                                  std::int32_t /*index*/) {
    return false;
}

bool ActionListViewModelIntelligenceTab::TryRemoveModelWithoutRecord(const ItemModelPtr& /*model*/) {
    return false;
}

void ActionListViewModelIntelligenceTab::OnSourceItemAdded(ActionItemViewModel* item) {
    if (item == nullptr || !item->GetModel()) {
        return;
    }
    // At the source's place: the source appends or inserts, the mirror keeps its order.
    const std::int32_t index = std::min(item->GetIndex(), static_cast<std::int32_t>(GetItems().size()));
    ActionItemViewModelIntelligenceTab* created = nullptr;
    if (TryCreateItemWithoutModel(
            item->GetModel(), index < 0 ? static_cast<std::int32_t>(GetItems().size()) : index, created)) {
        itemMirrored_.Raise(created);
    }
}

void ActionListViewModelIntelligenceTab::OnSourceItemRemoved(ActionItemViewModel* item) {
    if (item != nullptr && item->GetModel()) {
        TryRemoveItemWithoutModel(GetItemByModel(item->GetModel().get()), true);
    }
}

} // namespace Vantorel::Cognara::UI
