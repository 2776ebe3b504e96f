/*
 * Fills the Input tab: list cells, the creator's class choices and the detail editor. A selection
 * goes from InputListView to its sub view, which shows an InputView for the first selected input
 * or hides it. InputView makes its child controls once its template has loaded, binds the fields
 * at each refresh and clears those bindings on reset.
 */
#include "vantorel/editor/inputs/InputTabViews.h"

#include "vantorel/decision/scoring/Input.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/common/TypeChoiceOrder.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/platform/reflection/TypeOf.h"

namespace Vantorel::Cognara::UI {

namespace {

// Shared by FormatListItem and CompareChoices, so that the label shown and the sort order follow
// the same rules.
const TypeChoiceRules InputChoiceRules{
    TypeChoiceRules::CategoryRule::HasAttribute, "Vantorel.Cognara.Input`1", {}};

} // namespace

// ---- InputValueItemView

void InputValueItemView::OnEnableEditMode() {
    SetValueFieldBinding();
    EnableValueField();
}

void InputValueItemView::OnEnableRuntimeMode() {
    // Bound just as in edit mode, since the disabled field must still show the input's value.
    SetValueFieldBinding();
    DisableValueField();
}

// ---- InputItemCreatorView

InputItemCreatorView::InputItemCreatorView() {
    baseType_ = &Platform::TypeOf<Input>();
}

std::string InputItemCreatorView::FormatListItem(const Platform::Type* itemType) const {
    return TypeChoiceOrder::FormatListItem(itemType, InputChoiceRules);
}

int InputItemCreatorView::CompareChoices(const Platform::Type* choice1, const Platform::Type* choice2) const {
    return TypeChoiceOrder::Compare(choice1, choice2, InputChoiceRules);
}

// ---- InputView

InputView::InputView()
    : NameView(std::string(LoomworkResourcePaths::NameView)) {
}

void InputView::OnLoadVisualAssetSuccess() {
    NameView::OnLoadVisualAssetSuccess();
    // Without a container no editor is made and editorView_ stays null, which is why later uses
    // test it.
    if (Platform::Toolkit::ScrollView* container = GetContainer()) {
        fields_.Build(*container, ScoringMemberFields::SettersOf(*this));
        editorView_ = &container->Add(Common::UI::CreateView<ObjectEditorView<InputItemViewModel>>());
    }
}

void InputView::OnUpdateView(InputItemViewModel* viewModel) {
    NameView::OnUpdateView(viewModel);
    if (ObjectEditorView<InputItemViewModel>* editor = editorView_.Get()) {
        editor->UpdateView(viewModel);
    }
}

void InputView::OnRefreshView(InputItemViewModel* viewModel) {
    NameView::OnRefreshView(viewModel);
    if (Platform::Toolkit::Label* title = GetTitleLabel()) {
        // The view model is dereferenced unchecked, so a refresh needs a non-null one.
        title->SetText(viewModel->GetTypeName());
    }
    fields_.Bind();
}

void InputView::OnResetView() {
    NameView::OnResetView();
    fields_.ClearBindings();
}

void InputView::OnRootViewChanged(CognaraView* rootView) {
    NameView::OnRootViewChanged(rootView);
    if (ObjectEditorView<InputItemViewModel>* editor = editorView_.Get()) {
        editor->SetRootView(rootView);
    }
}

void InputView::OnEnableRuntimeMode() {
    NameView::OnEnableRuntimeMode();
    fields_.DisableCategory();
}

// ---- InputListView

void InputListView::OnSelectionChanged(std::span<Platform::Object* const> items) {
    // An empty selection is passed on as well, because that is what hides the editor.
    if (InputTabSubView* subView = GetSubView()) {
        subView->ShowSelection(items);
    }
}

std::unique_ptr<InputListView::NameCell> InputListView::MakeCellName() {
    return Common::UI::CreateView<InputNameItemView>();
}

std::unique_ptr<Platform::Toolkit::Element> InputListView::MakeCellValue() {
    return Common::UI::CreateView<InputValueItemView>();
}

} // namespace Vantorel::Cognara::UI
