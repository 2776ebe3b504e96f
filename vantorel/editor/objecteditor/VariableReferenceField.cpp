/*
 * Edits a boxed variable reference in place through three controls: the constant's value field, a
 * popup of blackboard variables, and a toggle that decides which of the two is shown. A new
 * reference arrives through ValueChanged and goes to UpdateView, which fills the controls without
 * notifying. User edits run the other way: a handler writes into the box first and then raises
 * ReferenceChanged, with InputApplied after it when the change is a commit. The blackboard's list
 * is followed from the moment the field is attached to a panel, so that additions, removals and
 * renames reach the popup and the reference.
 */
#include "vantorel/editor/objecteditor/VariableReferenceField.h"

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/editor/blackboard/BlackboardTabViews.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <vector>

namespace Vantorel::Cognara::UI {

using Common::IVariableReference;
using Common::UI::ValueField;
using Common::UI::Extensions::ElementExtension;
using Platform::Value;
using Platform::Toolkit::ChangeEvent;
using Platform::Toolkit::Element;

// The base takes a copy of the label before the member moves it away; bases are initialized first,
// so the order holds.
VariableReferenceField::VariableReferenceField(std::string label)
    : RootViewMemberField(label, std::string())
    , valueFieldLabel_(std::move(label)) {
    Element& input = GetContentContainer();
    input.GetStyle().flexGrow = 1.0f;

    auto container = std::make_unique<Element>();
    container->GetStyle().flexGrow = 1.0f;
    container->GetStyle().minWidth = ValueFieldMinWidth;
    valueFieldContainer_ = &input.Add(std::move(container));

    ItemChoiceKeys<VariableViewModel> keys;
    keys.category = [](const VariableViewModel& variable) { return variable.GetCategory(); };
    auto popup = std::make_unique<ItemChoiceField<VariableViewModel>>(std::string(), std::move(keys),
                                                                      GetCreateNewVariable());
    popup->GetStyle().marginLeft = 0.0f;
    popup->GetStyle().flexGrow = 1.0f;
    controlChanged_.push_back(popup->CreateNewChosen().Subscribe([this] { OnCreateNewChosen(); }));
    controlChanged_.push_back(popup->ChoiceChanged().Subscribe(
        [this](VariableViewModel* /*previous*/, VariableViewModel* chosen) { OnVariableChosen(chosen); }));
    // The constant's container is the visible one until UpdateView has read the reference's kind.
    ElementExtension::SetDisplay(*popup, false);
    popup_ = &input.Add(std::move(popup));

    auto toggle = std::make_unique<Platform::Toolkit::Toggle>();
    controlChanged_.push_back(toggle->ValueChanged().Subscribe(
        [this](const ChangeEvent<bool>& change) { OnToggled(change.newValue); }));
    toggle_ = &input.Add(std::move(toggle));

    // Only a replaced box comes through here. Edits inside the box do not call SetValue, so they
    // do not rebuild the controls under the user's hands.
    controlChanged_.push_back(ValueChanged().Subscribe(
        [this](const ChangeEvent<VariableReferenceBox>& change) { UpdateView(change.newValue.reference); }));
}

VariableReferenceField::~VariableReferenceField() = default;

VariableViewModel* VariableReferenceField::GetCreateNewVariable() {
    // A function-local static gives one address for the whole run, so the entry can be recognized
    // by pointer in every field's popup.
    static VariableViewModel createNew;
    return &createNew;
}

Value VariableReferenceField::GetProperty(std::string_view name) const {
    return name == "value" ? GetReference() : RootViewMemberField::GetProperty(name);
}

bool VariableReferenceField::SetProperty(std::string_view name, const Value& value) {
    if (name != "value") {
        return RootViewMemberField::SetProperty(name, value);
    }
    // Anything but a variable reference is refused, and the reference held so far stays.
    if (Common::AsVariableReference(value) == nullptr) {
        return false;
    }
    SetReference(value);
    return true;
}

bool VariableReferenceField::SetPropertyWithoutNotify(std::string_view name, const Value& value) {
    if (name != "value") {
        return RootViewMemberField::SetPropertyWithoutNotify(name, value);
    }
    if (Common::AsVariableReference(value) == nullptr) {
        return false;
    }
    SetValueWithoutNotify(VariableReferenceBox{value});
    return true;
}

void VariableReferenceField::OnAttachToPanel(const Platform::Toolkit::PanelEvent& /*event*/) {
    if (CognaraView* root = GetRootView()) {
        if (BlackboardTabMainView* mainView = root->GetBlackboardTabMainView()) {
            SetBlackboardViewModel(mainView->GetViewModel());
            // Assigning replaces the subscription of an earlier attach, so attaching again does
            // not follow the tab twice.
            mainViewModelChanged_ = mainView->ViewModelChanged().Subscribe(
                [this](BlackboardViewModel* viewModel) { SetBlackboardViewModel(viewModel); });
        }
    }
    // Needed even after SetBlackboardViewModel: that call returns early for an unchanged list, and
    // before the first UpdateView there is no value type to filter the choices by.
    UpdateView(GetReference());
}

void VariableReferenceField::UpdateView(const Value& reference) {
    const IVariableReference* role = Common::AsVariableReference(reference);
    if (role == nullptr) {
        return;
    }
    // Must come first: it sets valueType_, which RebuildChoices filters by, and makes the value
    // field, whose presence ShowValueField checks.
    UpdateValueField(&role->GetValueType(), role->GetValueObject());
    RebuildChoices();
    UpdateIsBlackboardReferenceField(role->IsBlackboardReference());
}

void VariableReferenceField::UpdateValueField(const Platform::Type* valueType, const Value& valueObject) {
    valueType_ = valueType;
    // The control is made once and then reused. For a type without control the handle stays null,
    // so each update tries again.
    if (valueField_.Get() == nullptr) {
        CreateValueField(valueType);
    }
    if (ValueField* field = valueField_.Get()) {
        // Without notification, or showing a constant would come back through the handler below as
        // a user's edit.
        field->SetValueWithoutNotify(valueObject);
    }
}

void VariableReferenceField::CreateValueField(const Platform::Type* valueType) {
    auto field = Common::UI::CreateView<ValueField>(valueType, false, valueFieldLabel_);
    if (!field->IsValid()) {
        return;
    }
    field->ClearMarginLeft();
    controlChanged_.push_back(field->ValueChanged().Subscribe([this](const Value& value) {
        // Writes the constant into the shared box before raising, so listeners read the new value
        // from the reference they are handed.
        if (IVariableReference* role = Common::AsVariableReference(GetReference())) {
            role->SetValueObject(value);
        }
        RaiseReferenceChanged();
    }));
    controlChanged_.push_back(field->InputApplied().Subscribe([this] { inputApplied_.Raise(); }));
    valueField_ = &valueFieldContainer_->Add(std::move(field));
}

void VariableReferenceField::UpdateIsBlackboardReferenceField(bool isBlackboardReference) {
    // Silent, because a notification would run OnToggled and report a commit nobody made.
    toggle_->SetValueWithoutNotify(isBlackboardReference);
    if (isBlackboardReference) {
        ShowVariableSelectionField();
    } else {
        ShowValueField();
    }
}

void VariableReferenceField::ShowVariableSelectionField() {
    // The popup was made with an empty label, so the field's own label has to name the row.
    ElementExtension::SetDisplay(*popup_, true);
    ElementExtension::SetDisplay(GetLabelElement(), true);
    ElementExtension::SetDisplay(*valueFieldContainer_, false);
}

void VariableReferenceField::ShowValueField() {
    // The constant's control carries the same label.
    ElementExtension::SetDisplay(GetLabelElement(), valueField_.Get() == nullptr);
    ElementExtension::SetDisplay(*valueFieldContainer_, true);
    ElementExtension::SetDisplay(*popup_, false);
}

void VariableReferenceField::RebuildChoices() {
    // Gives the reference below something lasting to bind to when there is no blackboard.
    static const std::vector<std::unique_ptr<VariableViewModel>> none;
    const BlackboardViewModel* blackboard = GetBlackboardViewModel();
    const auto& variables = blackboard != nullptr ? blackboard->GetItems() : none;
    popup_->Refill(
        variables,
        [this](const VariableViewModel& variable) { return variable.GetValueType() == valueType_; }, false);
    // The reference's variable is found by name whatever its type; a miss keeps the shown value.
    const IVariableReference* role = Common::AsVariableReference(GetReference());
    // The choice is set silently, so the reference's name is not written again. The loop runs to
    // the end: if two variables share the name, the later one is shown.
    for (const auto& variable : variables) {
        if (role != nullptr && variable->GetName() == role->GetName()) {
            SetVariableViewModel(variable.get());
            popup_->SetChosenWithoutNotify(variable.get());
        }
    }
}

void VariableReferenceField::SetVariableViewModel(VariableViewModel* variableViewModel) {
    // Choosing the same variable again keeps the running subscription.
    if (variableViewModel == variableViewModel_.Get()) {
        return;
    }
    variableValueChanged_.Reset();
    variableViewModel_ = variableViewModel;
    if (variableViewModel != nullptr) {
        // A new value of the followed variable counts as a change of the reference, but not as a
        // commit.
        variableValueChanged_ =
            variableViewModel->ValueChanged().Subscribe([this] { RaiseReferenceChanged(); });
    }
}

void VariableReferenceField::SetBlackboardViewModel(BlackboardViewModel* blackboardViewModel) {
    if (blackboardViewModel == blackboardViewModel_.Get()) {
        return;
    }
    // Ends the old list's subscriptions first, so its events no longer alter the popup once
    // another list is shown.
    blackboardChanged_.clear();
    blackboardViewModel_ = blackboardViewModel;
    if (blackboardViewModel != nullptr) {
        blackboardChanged_.push_back(blackboardViewModel->ItemAdded().Subscribe(
            [this](VariableViewModel* variable) { OnVariableAdded(variable); }));
        blackboardChanged_.push_back(blackboardViewModel->ItemRemoved().Subscribe(
            [this](VariableViewModel* variable) { OnVariableRemoved(variable); }));
        blackboardChanged_.push_back(blackboardViewModel->ItemNameChanged().Subscribe(
            [this](VariableViewModel* variable, const std::string& /*oldName*/, const std::string& newName) {
                OnVariableRenamed(variable, newName);
            }));
    }
    // Also runs for a null list, which empties the popup down to its "CREATE NEW" entry.
    RebuildChoices();
}

void VariableReferenceField::OnCreateNewChosen() {
    if (CognaraView* root = GetRootView()) {
        root->SelectBlackboardTab();
    }
}

void VariableReferenceField::OnVariableChosen(VariableViewModel* chosen) {
    if (IVariableReference* role = Common::AsVariableReference(GetReference())) {
        // No choice is stored as an empty name. The name is written before the event goes out, so
        // listeners see the new one.
        role->SetName(chosen != nullptr ? chosen->GetName() : std::string());
    }
    SetVariableViewModel(chosen);
    RaiseChangedAndApplied();
}

void VariableReferenceField::OnToggled(bool isBlackboardReference) {
    if (IVariableReference* role = Common::AsVariableReference(GetReference())) {
        role->SetIsBlackboardReference(isBlackboardReference);
    }
    UpdateIsBlackboardReferenceField(isBlackboardReference);
    RaiseChangedAndApplied();
}

// Inserted before "CREATE NEW", where the user sees it appear, without sorting again.
void VariableReferenceField::OnVariableAdded(VariableViewModel* variable) {
    // The same type test as in RebuildChoices; an added variable of another type is ignored.
    if (variable != nullptr && variable->GetValueType() == valueType_) {
        popup_->InsertBeforeSentinel(variable);
    }
}

void VariableReferenceField::OnVariableRemoved(VariableViewModel* variable) {
    if (variable == nullptr) {
        return;
    }
    // Checked whatever the type, since RebuildChoices may show a variable of another type that
    // matched by name. The choice is cleared before the entry goes, so the popup never shows a
    // removed one.
    if (const VariableViewModel* shown = popup_->GetChosen();
        shown != nullptr && shown->GetName() == variable->GetName()) {
        popup_->SetChosen(nullptr); // the choice handler lets the reference go
    }
    if (variable->GetValueType() == valueType_) {
        popup_->RemoveChoice(variable);
    }
}

void VariableReferenceField::OnVariableRenamed(VariableViewModel* variable, const std::string& newName) {
    // Only the chosen variable's rename concerns the reference, which knows its variable by name
    // alone.
    if (variable == nullptr || variable != popup_->GetChosen()) {
        return;
    }
    if (IVariableReference* role = Common::AsVariableReference(GetReference())) {
        role->SetName(newName);
    }
    // The chosen pointer is unchanged, so the popup has to be told to redraw its text.
    popup_->ShowAgain();
    RaiseChangedAndApplied();
}

void VariableReferenceField::RaiseChangedAndApplied() {
    // A ReferenceChanged handler may destroy this field, so the handle is tested before
    // inputApplied_ is touched. Callers make this their last step for the same reason.
    Platform::Handle<VariableReferenceField> self(this);
    RaiseReferenceChanged();
    if (self) {
        inputApplied_.Raise();
    }
}

void VariableReferenceField::RaiseReferenceChanged() {
    // Hands out the same box that was edited rather than a copy, and leaves ValueChanged alone.
    referenceChanged_.Raise(GetReference());
}

} // namespace Vantorel::Cognara::UI
