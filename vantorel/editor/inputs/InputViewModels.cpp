#include "vantorel/editor/inputs/InputViewModels.h"

#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/objecteditor/GenericModelFactory.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

const std::string& InputItemViewModel::GetName() const {
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetName()) : none;
}

void InputItemViewModel::SetName(const std::string& name) {
    RecordChange(
        !GetModel() || name == GetModel()->GetName(), "InputItemViewModel Name Changed: " + name,
        [this, name] { GetModel()->SetName(name); }, "Name");
}

const std::string& InputItemViewModel::GetCategory() const {
    static const std::string none;
    return GetModel() ? GetModel()->GetCategory() : none;
}

void InputItemViewModel::SetCategory(const std::string& category) {
    RecordChange(
        !GetModel() || category == GetModel()->GetCategory(),
        "InputItemViewModel Category Changed: " + category,
        [this, category] { GetModel()->SetCategory(category); }, "Category");
}

bool InputItemViewModel::HasNoTarget() const {
    return GetModel() && GetModel()->HasNoTarget();
}

void InputItemViewModel::SetHasNoTarget(bool hasNoTarget) {
    RecordChange(
        !GetModel() || hasNoTarget == GetModel()->HasNoTarget(),
        "InputItemViewModel HasNoTarget Changed: " + RecordText(hasNoTarget),
        [this, hasNoTarget] { GetModel()->SetHasNoTarget(hasNoTarget); }, "HasNoTarget");
}

bool InputItemViewModel::GetEnableCachePerTarget() const {
    return GetModel() && GetModel()->GetEnableCachePerTarget();
}

void InputItemViewModel::SetEnableCachePerTarget(bool enable) {
    RecordChange(
        !GetModel() || enable == GetModel()->GetEnableCachePerTarget(),
        "InputItemViewModel EnableCachePerTarget Changed: " + RecordText(enable),
        [this, enable] { GetModel()->SetEnableCachePerTarget(enable); }, "EnableCachePerTarget");
}

Platform::Value InputItemViewModel::GetValueObject() const {
    return GetModel() ? GetModel()->GetValueObject() : Platform::Value{};
}

// Every write counts, the same value included: the running input hands out a fresh box at every
// read, so no written value can be the very one it holds.
void InputItemViewModel::SetValueObject(const Platform::Value& value) {
    // A local copy: the handlers of ValueChanged may replace the model.
    const ModelPtr model = GetModel();
    if (!model) {
        return;
    }
    if (const auto& runtime = model->GetRuntime()) {
        runtime->SetValueObject(value);
    }
    valueObject_ = value;
    Notify("ValueObject");
    valueChanged_.Raise();
}

const Platform::Type* InputItemViewModel::GetValueType() const {
    const ModelPtr& model = GetModel();
    return model && model->GetRuntime() ? &model->GetValueType() : nullptr;
}

std::string InputItemViewModel::GetTypeName() const {
    const Platform::Type* type = GetModel() ? GetModel()->GetRuntimeType() : nullptr;
    return type != nullptr ? std::string(type->GetName()) : std::string("None");
}

Platform::Value InputItemViewModel::GetProperty(std::string_view name) const {
    if (name == "Name") {
        return Platform::Value::From(GetName());
    }
    if (name == "Category") {
        return Platform::Value::From(GetCategory());
    }
    if (name == "HasNoTarget") {
        return Platform::Value::From(HasNoTarget());
    }
    if (name == "EnableCachePerTarget") {
        return Platform::Value::From(GetEnableCachePerTarget());
    }
    if (name == "ValueObject") {
        return GetValueObject();
    }
    if (name == "TypeName") {
        return Platform::Value::From(GetTypeName());
    }
    return {};
}

bool InputItemViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    if (name == "Name" && value.Is<std::string>()) {
        SetName(value.Get<std::string>());
        return true;
    }
    if (name == "Category" && value.Is<std::string>()) {
        SetCategory(value.Get<std::string>());
        return true;
    }
    if (name == "HasNoTarget" && value.Is<bool>()) {
        SetHasNoTarget(value.Get<bool>());
        return true;
    }
    if (name == "EnableCachePerTarget" && value.Is<bool>()) {
        SetEnableCachePerTarget(value.Get<bool>());
        return true;
    }
    if (name == "ValueObject") {
        SetValueObject(value);
        return true;
    }
    return false;
}

void InputItemViewModel::OnModelChanged(const ModelPtr& newModel) {
    if (!newModel) {
        return;
    }
    Notify("Name");
    Notify("HasNoTarget");
    Notify("EnableCachePerTarget");
    const CognaraViewModel* root = GetRootViewModel();
    const CognaraAsset* asset = root != nullptr ? root->GetAsset() : nullptr;
    if (asset != nullptr && asset->IsInUndoRedo()) {
        SetValueObject(valueObject_);
        Notify("ValueObject");
    }
}

void InputItemViewModel::OnRegisterModelEvents(const ModelPtr& model) {
    if (const auto& runtime = model->GetRuntime()) {
        runtimeValueChanged_ = runtime->ValueChanged().Subscribe([this] { Notify("ValueObject"); });
    }
}

void InputItemViewModel::OnUnregisterModelEvents(const ModelPtr& /*model*/) {
    runtimeValueChanged_.Reset();
}

void InputItemViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    BlackboardViewModel& blackboard = root->GetBlackboardViewModel();
    variableRemoved_ = blackboard.ItemRemoved().Subscribe([this](VariableViewModel* variable) {
        if (GetModel() && variable != nullptr && variable->GetModel()) {
            GetModel()->SetVariableReference(variable->GetModel()->GetName(), std::string());
        }
    });
    variableNameChanged_ = blackboard.ItemNameChanged().Subscribe(
        [this](VariableViewModel* /*variable*/, const std::string& oldName, const std::string& newName) {
            if (GetModel()) {
                GetModel()->SetVariableReference(oldName, newName);
            }
        });
}

void InputItemViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    variableRemoved_.Reset();
    variableNameChanged_.Reset();
}

InputListViewModel::ItemModelPtr InputListViewModel::CreateModel(const Platform::Type* runtimeType) {
    const CognaraViewModel* root = GetRootViewModel();
    if (root == nullptr || !root->GetModel()) {
        return nullptr;
    }
    // A class that is no input leaves the model unbound: no item is made for it.
    auto model = GenericModelFactory::CreateWithId<InputModel>(
        runtimeType, root->GetModel()->GetRuntime()->GetBlackboard());
    if (!model->IsInitialized()) {
        return nullptr;
    }
    return model;
}

} // namespace Vantorel::Cognara::UI
