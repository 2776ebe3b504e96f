#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"

#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/objecteditor/GenericModelFactory.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

const std::string& TargetFilterItemViewModel::GetName() const {
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetName()) : none;
}

void TargetFilterItemViewModel::SetName(const std::string& name) {
    RecordChange(
        !GetModel() || name == GetModel()->GetName(), "TargetFilterItemViewModel Name Changed: " + name,
        [this, name] { GetModel()->SetName(name); }, "Name");
}

const std::string& TargetFilterItemViewModel::GetCategory() const {
    static const std::string none;
    return GetModel() ? GetModel()->GetCategory() : none;
}

void TargetFilterItemViewModel::SetCategory(const std::string& category) {
    RecordChange(
        !GetModel() || category == GetModel()->GetCategory(),
        "TargetFilterItemViewModel Category Changed: " + category,
        [this, category] { GetModel()->SetCategory(category); }, "Category");
}

std::string TargetFilterItemViewModel::GetTypeName() const {
    const Platform::Type* type = GetModel() ? GetModel()->GetRuntimeType() : nullptr;
    return type != nullptr ? std::string(type->GetName()) : std::string("None");
}

void TargetFilterItemViewModel::OnModelChanged(const ModelPtr& /*newModel*/) {
    Notify("Name");
}

void TargetFilterItemViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    variableRemoved_.Reset();
    variableRenamed_.Reset();
}

void TargetFilterItemViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    BlackboardViewModel& blackboard = root->GetBlackboardViewModel();
    // Neither is recorded: the variable's own change is the undo step.
    variableRemoved_ = blackboard.ItemRemoved().Subscribe([this](VariableViewModel* variable) {
        if (const ModelPtr& model = GetModel()) {
            model->SetVariableReference(variable->GetName(), std::string());
        }
    });
    variableRenamed_ = blackboard.ItemNameChanged().Subscribe(
        [this](VariableViewModel* /*variable*/, const std::string& oldName, const std::string& newName) {
            if (const ModelPtr& model = GetModel()) {
                model->SetVariableReference(oldName, newName);
            }
        });
}

Platform::Value TargetFilterItemViewModel::GetProperty(std::string_view name) const {
    if (name == "Name") {
        return Platform::Value::From(GetName());
    }
    if (name == "Category") {
        return Platform::Value::From(GetCategory());
    }
    if (name == "TypeName") {
        return Platform::Value::From(GetTypeName());
    }
    return {};
}

bool TargetFilterItemViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    const auto* text = value.TryGet<std::string>();
    if (text == nullptr) {
        return false;
    }
    if (name == "Name") {
        SetName(*text);
        return true;
    }
    if (name == "Category") {
        SetCategory(*text);
        return true;
    }
    return false;
}

TargetFilterListViewModel::ItemModelPtr
TargetFilterListViewModel::CreateModel(const Platform::Type* runtimeType) {
    const ModelPtr& container = GetModel();
    Common::Blackboard* blackboard = container ? container->GetRuntime()->GetBlackboard() : nullptr;
    ItemModelPtr model = GenericModelFactory::CreateWithId<TargetFilterModel>(runtimeType, blackboard);
    // A class that is no target filter leaves the model unbound: nothing is added then.
    return model->IsInitialized() ? model : nullptr;
}

} // namespace Vantorel::Cognara::UI
