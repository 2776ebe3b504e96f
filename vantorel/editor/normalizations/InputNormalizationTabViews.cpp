/*
 * Builds the detail editor of an input normalization, including the foldout that links it to an
 * input. The detail view creates its nested views when its template loads and then passes view
 * model and root view down to them. The foldout fills its popup from the root's input list and
 * follows that list through add, remove and rename events. A link is stored as the input's name,
 * so a choice is checked against the current list before its name is written. Whether the popup is
 * changed with the notifying or the silent setter matters throughout: only the notifying one
 * reaches the choice handler.
 */
#include "vantorel/editor/normalizations/InputNormalizationTabViews.h"

#include "vantorel/decision/scoring/InputNormalization.h"
#include "vantorel/editor/common/DetailPanes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/common/TypeChoiceOrder.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/ElementExtension.h"

namespace Vantorel::Cognara::UI {

namespace {

using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::BindingMode;

// Shared by the label and the comparison below, so that the text of the entries and their order
// follow the same rules.
const TypeChoiceRules NormalizationChoiceRules{
    TypeChoiceRules::CategoryRule::HasAttribute, "Vantorel.Cognara.InputNormalization`1", {}};

// The input list of the normalization's root; null without a root.
InputListViewModel* InputsOf(const InputNormalizationItemViewModel& viewModel) {
    // A view model that is not attached to a root has no inputs to offer; callers must treat null
    // as nothing to link.
    CognaraViewModel* root = viewModel.GetRootViewModel();
    return root != nullptr ? &root->GetInputListViewModel() : nullptr;
}

} // namespace

// ---- InputNormalizationItemCreatorView

InputNormalizationItemCreatorView::InputNormalizationItemCreatorView() {
    // The member is inherited, so it is assigned in the body and not in an initialiser list.
    baseType_ = &Platform::TypeOf<InputNormalization>();
}

std::string InputNormalizationItemCreatorView::FormatListItem(const Platform::Type* itemType) const {
    return TypeChoiceOrder::FormatListItem(itemType, NormalizationChoiceRules);
}

int InputNormalizationItemCreatorView::CompareChoices(const Platform::Type* choice1,
                                                      const Platform::Type* choice2) const {
    return TypeChoiceOrder::Compare(choice1, choice2, NormalizationChoiceRules);
}

// ---- InputViewNormalizationTab

InputItemViewModel* InputViewNormalizationTab::CreateNewInput() {
    // Never destroyed: popups of any opening may still point at it while the program ends.
    static InputItemViewModel* const createNew = new InputItemViewModel();
    return createNew;
}

// The foldout's whole content is made in this hook. Until it has run, both handles are null and
// the other methods skip their work.
void InputViewNormalizationTab::OnLoadVisualAssetFailed() {
    CognaraViewMemberOf::OnLoadVisualAssetFailed();
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Input"));
    auto& field = foldout.Add(std::make_unique<InputChoiceField>(
        "Name",
        ItemChoiceKeys<InputItemViewModel>{
            [](const InputItemViewModel& input) { return input.GetCategory(); }, {}},
        CreateNewInput()));
    inputField_ = &field;
    choiceChanged_ =
        field.ChoiceChanged().Subscribe([this](InputItemViewModel* previous, InputItemViewModel* chosen) {
            OnChoiceChanged(previous, chosen);
        });
    // This entry only leads to the Input tab; no input is created or linked here.
    createNewChosen_ = field.CreateNewChosen().Subscribe([this] {
        if (CognaraView* root = GetRootView()) {
            root->SelectInputTab();
        }
    });
    inputValueView_ = &foldout.Add(Common::UI::CreateView<InputValueViewNormalizationTab>());
}

void InputViewNormalizationTab::OnUpdateView(InputNormalizationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    // In runtime mode the link can be seen but not changed.
    if (InputChoiceField* field = inputField_.Get(); field != nullptr && IsRuntime()) {
        field->SetEnabled(false);
    }
    if (InputValueViewNormalizationTab* valueView = inputValueView_.Get()) {
        // The value view receives the normalization, not the input, and asks it for the linked
        // input itself.
        valueView->UpdateView(viewModel);
    }
}

void InputViewNormalizationTab::OnRefreshView(InputNormalizationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    // Relies on a refresh coming with a view model; the pointer is not tested here.
    RebuildChoices(*viewModel);
}

void InputViewNormalizationTab::OnModelChanged(Common::IModel* newModel) {
    CognaraViewMemberOf::OnModelChanged(newModel);
    if (InputNormalizationItemViewModel* viewModel = GetViewModel();
        viewModel != nullptr && newModel != nullptr) {
        // Another model under the same view model can bring another linked name, so the choices
        // are built anew. When the model becomes null, the popup is left as it is.
        RebuildChoices(*viewModel);
    }
}

void InputViewNormalizationTab::OnRegisterViewModelEvents(InputNormalizationItemViewModel* viewModel) {
    CognaraViewMemberOf::OnRegisterViewModelEvents(viewModel);
    // These events belong to one view model, so their subscriptions are collected in a vector that
    // can be emptied in one go when the view moves to another.
    viewModelEvents_.push_back(
        viewModel->InputAdded().Subscribe([this](InputItemViewModel* input) { OnInputAdded(input); }));
    viewModelEvents_.push_back(
        viewModel->InputRemoved().Subscribe([this](InputItemViewModel* input) { OnInputRemoved(input); }));
    viewModelEvents_.push_back(
        viewModel->InputNameChanged().Subscribe([this](InputItemViewModel* input, const std::string&,
                                                       const std::string&) { OnInputNameChanged(input); }));
}

void InputViewNormalizationTab::OnUnregisterViewModelEvents(InputNormalizationItemViewModel* viewModel) {
    // Ended before the base class unregisters, the reverse of the order used when registering.
    viewModelEvents_.clear();
    CognaraViewMemberOf::OnUnregisterViewModelEvents(viewModel);
}

void InputViewNormalizationTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (InputValueViewNormalizationTab* valueView = inputValueView_.Get()) {
        valueView->SetRootView(rootView);
    }
}

// The inputs of the value type the normalization takes; the linked input is chosen whatever its type.
void InputViewNormalizationTab::RebuildChoices(InputNormalizationItemViewModel& viewModel) {
    InputChoiceField* field = inputField_.Get();
    InputListViewModel* inputs = InputsOf(viewModel);
    if (field == nullptr || inputs == nullptr) {
        return;
    }
    // Must be silent. A notifying clear would reach OnChoiceChanged with null, which writes an
    // empty input name, and merely rebuilding the popup would cut the link.
    field->SetChosenWithoutNotify(nullptr);
    const Platform::Type* valueType = viewModel.GetInputValueType();
    // The filter compares type pointers, so only inputs of exactly the normalization's value type
    // are listed. OnInputAdded applies the same test and has to change together with this one.
    field->Refill(
        inputs->GetItems(),
        [valueType](const InputItemViewModel& input) { return input.GetValueType() == valueType; }, true);
    const auto& model = viewModel.GetModel();
    // The stored name is still intact because the clear above was silent. If no input has that
    // name, nothing is chosen and the name stays in the model.
    if (InputItemViewModel* linked = model ? inputs->GetItemByName(model->GetInputName()) : nullptr) {
        field->SetChosen(linked); // the choice handler finds the name unchanged
    }
}

void InputViewNormalizationTab::OnChoiceChanged(InputItemViewModel* previous, InputItemViewModel* chosen) {
    InputNormalizationItemViewModel* viewModel = GetViewModel();
    if (viewModel == nullptr) {
        return;
    }
    // Only an input still in the list can be linked; anything else puts the previous choice back.
    InputListViewModel* inputs = InputsOf(*viewModel);
    // Null passes this test because it is a valid choice meaning no input. An input removed from
    // the list while the popup still offered it has a negative index: its entry is dropped, the
    // previous choice is shown again and the view model is not touched.
    if (chosen != nullptr && (inputs == nullptr || inputs->GetItemIndex(chosen) < 0)) {
        if (InputChoiceField* field = inputField_.Get()) {
            field->RemoveChoice(chosen);
            // Silent, so that putting the old choice back does not start this handler again.
            field->SetChosenWithoutNotify(previous);
        }
        return;
    }
    // The link is written by name; having no choice is written as an empty one.
    viewModel->SetInputName(chosen != nullptr ? chosen->GetName() : std::string());
}

void InputViewNormalizationTab::OnInputAdded(InputItemViewModel* input) {
    const InputNormalizationItemViewModel* viewModel = GetViewModel();
    InputChoiceField* field = inputField_.Get();
    if (input != nullptr && viewModel != nullptr && field != nullptr &&
        input->GetValueType() == viewModel->GetInputValueType()) {
        // Keeps the create entry behind the real inputs.
        field->InsertBeforeSentinel(input);
    }
}

void InputViewNormalizationTab::OnInputRemoved(InputItemViewModel* input) {
    InputChoiceField* field = inputField_.Get();
    if (field == nullptr || input == nullptr) {
        return;
    }
    // The notifying call below runs the choice handler and, through the view model, whatever
    // listens to the name. The field could be gone afterwards, so a handle watches it and is
    // tested before the field is used again.
    const Platform::Handle<InputChoiceField> watched(field);
    if (field->GetChosen() == input) {
        // Notifies on purpose: the handler then clears the stored name, which would otherwise
        // still point to the removed input.
        field->SetChosen(nullptr);
    }
    if (watched) {
        field->RemoveChoice(input);
    }
}

void InputViewNormalizationTab::OnInputNameChanged(InputItemViewModel* input) {
    // Only the chosen input's name is on display in the field, so renames of other inputs need
    // nothing here.
    if (InputChoiceField* field = inputField_.Get(); field != nullptr && field->GetChosen() == input) {
        field->ShowAgain();
    }
}

// ---- InputNormalizationView

InputNormalizationView::InputNormalizationView()
    : NameView(std::string(LoomworkResourcePaths::NameView)) {
}

// The order of the calls is the order of the sections on screen: member fields, class parameters,
// normalized input, input foldout. Without a container none of them is made and the handles stay
// null.
void InputNormalizationView::OnLoadVisualAssetSuccess() {
    NameView::OnLoadVisualAssetSuccess();
    Platform::Toolkit::ScrollView* container = GetContainer();
    if (container == nullptr) {
        return;
    }
    fields_.Build(*container, ScoringMemberFields::SettersOf(*this));
    auto& editor =
        container->Add(Common::UI::CreateView<ObjectEditorView<InputNormalizationItemViewModel>>());
    editorView_ = &editor;
    // The running normalization took the new value already: its normalized input is due again.
    parameterChanged_ = editor.FieldValueChanged().Subscribe([this](GenericField& /*field*/) {
        // Looked up at the time of the edit, so the subscription stays valid when another
        // normalization is selected.
        if (InputNormalizationItemViewModel* viewModel = GetViewModel()) {
            viewModel->EvaluateInputNormalization();
        }
    });
    normalizedInputField_ = &AddNormalizedInputField(*container);
    inputView_ = &container->Add(Common::UI::CreateView<InputViewNormalizationTab>());
}

void InputNormalizationView::OnUpdateView(InputNormalizationItemViewModel* viewModel) {
    NameView::OnUpdateView(viewModel);
    if (ObjectEditorView<InputNormalizationItemViewModel>* editor = editorView_.Get()) {
        // Null is passed on as well, so the nested views let go of the previous normalization
        // together with this one.
        editor->UpdateView(viewModel);
    }
    if (InputViewNormalizationTab* inputView = inputView_.Get()) {
        inputView->UpdateView(viewModel);
    }
}

void InputNormalizationView::OnRefreshView(InputNormalizationItemViewModel* viewModel) {
    NameView::OnRefreshView(viewModel);
    if (Platform::Toolkit::Label* title = GetTitleLabel()) {
        // The title shows the normalization's class; its own name is edited in the fields below.
        title->SetText(viewModel->GetTypeName());
    }
    // Bound on each refresh and undone in OnResetView; the two have to stay paired.
    fields_.Bind();
}

void InputNormalizationView::OnEnableEditMode() {
    NameView::OnEnableEditMode();
    if (Platform::Toolkit::FloatField* normalized = normalizedInputField_.Get()) {
        // One-way, because the value is a computed result and nothing entered here should reach
        // the view model. It is bound in edit mode only.
        ElementExtension::SetDataBinding(*normalized, "value", "NormalizedInput", BindingMode::ToTarget);
    }
}

void InputNormalizationView::OnEnableRuntimeMode() {
    NameView::OnEnableRuntimeMode();
    fields_.DisableCategory();
}

void InputNormalizationView::OnResetView() {
    NameView::OnResetView();
    fields_.ClearBindings();
    // Runs whichever mode was active, so a binding made in edit mode does not outlast the reset.
    if (Platform::Toolkit::FloatField* normalized = normalizedInputField_.Get()) {
        normalized->ClearBindings();
    }
}

void InputNormalizationView::OnRootViewChanged(CognaraView* rootView) {
    NameView::OnRootViewChanged(rootView);
    if (InputViewNormalizationTab* inputView = inputView_.Get()) {
        // The foldout needs the root view to switch to the Input tab.
        inputView->SetRootView(rootView);
    }
    if (ObjectEditorView<InputNormalizationItemViewModel>* editor = editorView_.Get()) {
        editor->SetRootView(rootView);
    }
}

// ---- InputNormalizationListView

void InputNormalizationListView::OnSelectionChanged(std::span<Platform::Object* const> items) {
    // The selection is passed on whole, empty or not, and the sub view decides whether to show or
    // hide its editor.
    if (InputNormalizationTabSubView* subView = GetSubView()) {
        subView->ShowSelection(items);
    }
}

std::unique_ptr<InputNormalizationListView::NameCell> InputNormalizationListView::MakeCellName() {
    // Supplies the cell that allows renaming in place and removal from its menu.
    return Common::UI::CreateView<InputNormalizationNameItemView>();
}

} // namespace Vantorel::Cognara::UI
