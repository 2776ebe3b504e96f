#include "vantorel/editor/blackboard/BlackboardViewModels.h"

#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

using Platform::Value;

const std::string& VariableViewModel::GetName() const {
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetName()) : none;
}

void VariableViewModel::SetName(const std::string& name) {
    RecordChange(
        !GetModel() || name == GetModel()->GetName(), "VariableViewModel Name Changed: " + name,
        [this, name] { GetModel()->SetName(name); }, "Name");
}

const std::string& VariableViewModel::GetCategory() const {
    static const std::string none;
    return GetModel() ? GetModel()->GetCategory() : none;
}

void VariableViewModel::SetCategory(const std::string& category) {
    RecordChange(
        !GetModel() || category == GetModel()->GetCategory(),
        "VariableViewModel Category Changed: " + category,
        [this, category] { GetModel()->SetCategory(category); }, "Category");
}

Value VariableViewModel::GetValueObject() const {
    if (!GetModel()) {
        return {};
    }
    Value current = GetModel()->GetValueObject();
    if (!current.Equals(shownValue_)) {
        shownValue_ = std::move(current);
    }
    return shownValue_;
}

void VariableViewModel::SetValueObject(const Value& value) {
    if (!GetModel()) {
        return;
    }
    const Value held = GetValueObject();
    if (value.Data() == held.Data() && value.GetType() == held.GetType()) {
        return;
    }
    Record("VariableViewModel Value Changed: " + value.ToString(),
           [this, value] { GetModel()->SetValueObject(value); });
    shownValue_ = value;
    OnValueChanged();
}

const Platform::Type* VariableViewModel::GetValueType() const {
    return GetModel() ? &GetModel()->GetValueType() : nullptr;
}

std::string VariableViewModel::GetTypeName() const {
    return GetModel() ? std::string(GetModel()->GetVariableType().GetName()) : std::string("None");
}

void VariableViewModel::OnValueChanged() {
    Notify("ValueObject");
    valueChanged_.Raise();
    if (CognaraViewModel* root = GetRootViewModel()) {
        root->MakeDecision();
    }
}

void VariableViewModel::OnModelChanged(const ModelPtr& /*newModel*/) {
    shownValue_ = {};
    Notify("Name");
    Notify("ValueObject");
}

Value VariableViewModel::GetProperty(std::string_view name) const {
    if (name == "Name") {
        return Value::From(GetName());
    }
    if (name == "Category") {
        return Value::From(GetCategory());
    }
    if (name == "ValueObject") {
        return GetValueObject();
    }
    if (name == "TypeName") {
        return Value::From(GetTypeName());
    }
    return {};
}

bool VariableViewModel::SetProperty(std::string_view name, const Value& value) {
    if (name == "Name" && value.Is<std::string>()) {
        SetName(value.Get<std::string>());
        return true;
    }
    if (name == "Category" && value.Is<std::string>()) {
        SetCategory(value.Get<std::string>());
        return true;
    }
    if (name == "ValueObject") {
        SetValueObject(value);
        return true;
    }
    return false;
}

} // namespace Vantorel::Cognara::UI
