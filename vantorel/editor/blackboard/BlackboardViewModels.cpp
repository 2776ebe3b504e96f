/*
 * Carries a variable's value between the blackboard's model and the editor, and passes renames and
 * removals on to those who refer to variables by name. A read keeps one box for as long as the
 * value stays equal, and a write compares against that box to tell a real edit from an echo. A
 * real edit is recorded first, then announced, and last the root view model is asked for a
 * decision.
 */
#include "vantorel/editor/blackboard/BlackboardViewModels.h"

#include "vantorel/editor/root/CognaraViewModel.h"

#include <memory>
#include <utility>

namespace Vantorel::Cognara::UI {

using Platform::Value;

namespace {

constexpr SettingRecordNames variableRecords{
    "VariableViewModel Name Changed: ",
    "VariableViewModel Category Changed: ",
};

} // namespace

VariableViewModel::VariableViewModel()
    : ValueItemViewModel(variableRecords) {
}

Value VariableViewModel::GetValueObject() const {
    if (!GetModel()) {
        return {};
    }
    Value current = GetModel()->GetValueObject();
    // The model's box replaces the kept one only when the values differ: two reads of an unchanged
    // 1.5 return the same box even if the model boxed it twice.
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
    // The value is captured by copy, so the recorded action does not depend on the caller's
    // reference.
    Record("VariableViewModel Value Changed: " + value.ToString(),
           [this, value] { GetModel()->SetValueObject(value); });
    // Has to come before OnValueChanged: a listener that reads the value then gets this very box
    // back while the model's value equals it, and writing it back changes nothing.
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
    ValueChanged().Raise();
    if (CognaraViewModel* root = GetRootViewModel()) {
        root->MakeDecision();
    }
}

void VariableViewModel::OnModelChanged(const ModelPtr& /*newModel*/) {
    // Dropped before the notifications, so that a reader answering them gets the new variable's
    // box and not an equal one kept from the old variable.
    shownValue_ = {};
    Notify("Name");
    Notify("ValueObject");
}

void VariableFollower::Start(BlackboardViewModel& blackboard, Follow follow) {
    // Shared by both handlers: one that starts the follower again keeps the callback it runs.
    auto shared = std::make_shared<Follow>(std::move(follow));
    // A removal is passed on as a rename to the empty name; an item without a model has no name to
    // report and is skipped.
    removed_ = blackboard.ItemRemoved().Subscribe([shared](VariableViewModel* variable) {
        // The removed item keeps its variable until the event is over.
        if (variable != nullptr && variable->GetModel()) {
            (*shared)(variable->GetModel()->GetName(), std::string());
        }
    });
    renamed_ = blackboard.ItemNameChanged().Subscribe(
        [shared](VariableViewModel* /*variable*/, const std::string& oldName, const std::string& newName) {
            (*shared)(oldName, newName);
        });
}

void VariableFollower::Stop() {
    removed_.Reset();
    renamed_.Reset();
}

} // namespace Vantorel::Cognara::UI
