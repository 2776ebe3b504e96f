#include "vantorel/editor/decisions/ActionViewModels.h"

#include "vantorel/common/models/Model.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/ui/lists/ModelFactory.h"

namespace Vantorel::Cognara::UI {

std::string ActionItemViewModel::GetTypeName() const {
    const Platform::Type* type = GetModel() ? GetModel()->GetRuntimeType() : nullptr;
    return type != nullptr && !type->GetName().empty() ? std::string(type->GetName()) : std::string("None");
}

Platform::Value ActionItemViewModel::GetProperty(std::string_view name) const {
    if (name == "TypeName") {
        return Platform::Value::From(GetTypeName());
    }
    return {};
}

const std::vector<ActionListViewModel::ItemModelPtr>& ActionListViewModel::GetItemModels() const {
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
    auto model = std::make_shared<ActionModel>();
    if (!model->Init(runtimeType)) {
        return nullptr;
    }
    model->SetVariableReference(decision->GetRuntime()->GetBlackboard());
    model->SetId(Common::NewGuid());
    return model;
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
    const ModelPtr decision = GetModel();
    if (!decision) {
        return;
    }
    bool moved = false;
    const auto move = [&] {
        decision->MoveAction(sourceIndex, destIndex);
        moved = true;
    };
    Record("Move Item: " + Common::UI::Detail::ItemTypeName(Platform::TypeOf<ActionModel>()), move);
    if (!moved) {
        move(); // the items list has moved already: the two must not part
    }
}

} // namespace Vantorel::Cognara::UI
