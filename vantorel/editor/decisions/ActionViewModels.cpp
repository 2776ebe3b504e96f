/*
 * Backs the action rows of a decision: the item view model names the runtime class, and the list
 * view model creates, adds, removes and moves action models on the decision it shows. The add and
 * remove steps change the decision without recording, while a move is recorded here.
 */
#include "vantorel/editor/decisions/ActionViewModels.h"

#include "vantorel/editor/objecteditor/GenericModelFactory.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/ui/lists/ModelFactory.h"

namespace Vantorel::Cognara::UI {

std::string ActionItemViewModel::GetTypeName() const {
    const Platform::Type* type = GetModel() ? GetModel()->GetRuntimeType() : nullptr;
    // A type whose name is empty also gives "None", so a cell doesn't show blank text.
    return type != nullptr && !type->GetName().empty() ? std::string(type->GetName()) : std::string("None");
}

Platform::Value ActionItemViewModel::GetProperty(std::string_view name) const {
    if (name == "TypeName") {
        return Platform::Value::From(GetTypeName());
    }
    return {};
}

const std::vector<ActionListViewModel::ItemModelPtr>& ActionListViewModel::GetItemModels() const {
    // The result is a reference, so the empty list is static and outlives the call.
    static const std::vector<ItemModelPtr> none;
    return GetModel() ? GetModel()->GetActionList() : none;
}

bool ActionListViewModel::TryRenameItem(ActionItemViewModel* /*item*/, const std::string& /*newName*/) {
    return false;
}

ActionListViewModel::ItemModelPtr ActionListViewModel::CreateModel(const Platform::Type* runtimeType) {
    const ModelPtr& decision = GetModel();
    if (!decision || runtimeType == nullptr) {
        return nullptr;
    }
    ItemModelPtr model =
        GenericModelFactory::CreateWithId<ActionModel>(runtimeType, decision->GetRuntime()->GetBlackboard());
    // A model that did not initialize is dropped, and the caller gets null as it does without a
    // decision or type.
    return model->IsInitialized() ? model : nullptr;
}

bool ActionListViewModel::TryAddModelWithoutRecord(const ItemModelPtr& model, std::int32_t index) {
    const ModelPtr& decision = GetModel();
    if (!decision || !model) {
        return false;
    }
    decision->AddAction(index, model, IsRuntime());
    return true;
}

bool ActionListViewModel::TryRemoveModelWithoutRecord(const ItemModelPtr& model) {
    if (const ModelPtr& decision = GetModel()) {
        decision->RemoveAction(model.get());
    }
    return true;
}

void ActionListViewModel::OnItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) {
    // Copies the pointer, so the callback keeps using this decision even if the list's model is
    // replaced meanwhile.
    const ModelPtr decision = GetModel();
    if (!decision) {
        return;
    }
    RecordMove<ActionModel>(*this, [&] { decision->MoveAction(sourceIndex, destIndex); });
}

} // namespace Vantorel::Cognara::UI
