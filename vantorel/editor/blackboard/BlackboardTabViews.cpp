/*
 * Builds the variable details pane, the list cells and the type texts of the creator. A selected
 * row goes from the list to the sub view, which updates VariableView; that view passes the same
 * view model on to its category field and object editor. VariableView's overrides run the NameView
 * step first and then serve the parts added here. The creator derives its type texts from one
 * shortening function, so list and selection agree on a type's name.
 */
#include "vantorel/editor/blackboard/BlackboardTabViews.h"

#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/ui/views/BaseView.h"

#include <string_view>

namespace Vantorel::Cognara::UI {

using Common::UI::CreateView;
using Platform::Toolkit::Element;

// ---- VariableView

VariableView::VariableView()
    : NameView(std::string(LoomworkResourcePaths::NameView)) {
}

void VariableView::OnInitialize() {
    NameView::OnInitialize();
    // Without a container in the template the parts are added to the view itself, so the category
    // field and the editor exist either way.
    Element& container = GetContainer() != nullptr ? GetContainer()->GetContent() : *this;
    // The setter holds this view by reference and looks up its view model at each commit, so it is
    // set once here and stays right when the view is bound to another variable.
    category_.Build(container, CategoryField::SetterOf(*this));
    editorView_ = &container.Add(CreateView<ObjectEditorView<VariableViewModel>>());
}

void VariableView::OnUpdateView(VariableViewModel* viewModel) {
    NameView::OnUpdateView(viewModel);
    // The handle is empty until OnInitialize has run, hence the check.
    if (ObjectEditorView<VariableViewModel>* editor = GetEditorView()) {
        editor->UpdateView(viewModel);
    }
}

void VariableView::OnRefreshView(VariableViewModel* viewModel) {
    NameView::OnRefreshView(viewModel);
    if (Platform::Toolkit::Label* title = GetTitleLabel()) {
        title->SetText(viewModel->GetTypeName());
    }
    // The view model is dereferenced here, so a refresh needs one that is not null.
    category_.Refresh(*viewModel);
}

void VariableView::OnResetView() {
    NameView::OnResetView();
    category_.ClearBindings();
}

void VariableView::OnRootViewChanged(CognaraView* rootView) {
    NameView::OnRootViewChanged(rootView);
    if (ObjectEditorView<VariableViewModel>* editor = GetEditorView()) {
        editor->SetRootView(rootView);
    }
}

void VariableView::OnEnableRuntimeMode() {
    NameView::OnEnableRuntimeMode();
    category_.Disable();
}

// ---- VariableListView

void VariableListView::OnSelectionChanged(std::span<Platform::Object* const> /*items*/) {
    // The selection is read through GetSelectedItem rather than from the items passed in.
    ShowSelectedDetail(GetSubView(), GetSelectedItem(), &BlackboardTabSubView::ShowVariableView,
                       &BlackboardTabSubView::HideVariableView);
}

std::unique_ptr<VariableListView::NameCell> VariableListView::MakeCellName() {
    return CreateView<VariableNameItemView>();
}

std::unique_ptr<Element> VariableListView::MakeCellValue() {
    return CreateView<VariableValueItemView>();
}

// ---- VariableItemCreatorView

namespace {

// The type's name without any "Variable": "Float" for FloatVariable.
[[nodiscard]] std::string ShortVariableName(const Platform::Type& type) {
    constexpr std::string_view variable = "Variable";
    std::string name(type.GetName());
    // The search resumes at the cut: in "FloatVariable" the match at 5 is erased, "Float" is left
    // and the next search from 5 ends the loop. Text joined across a cut is not matched again, and
    // a type named just "Variable" gives an empty string.
    for (std::size_t at = name.find(variable); at != std::string::npos; at = name.find(variable, at)) {
        name.erase(at, variable.size());
    }
    return name;
}

} // namespace

VariableItemCreatorView::VariableItemCreatorView() {
    baseType_ = &Platform::TypeOf<Common::Variable>();
    rules_.className = ShortVariableName;
}

std::string VariableItemCreatorView::FormatListItem(const Platform::Type* itemType) const {
    return TypeChoiceOrder::FormatListItem(itemType, rules_);
}

std::string VariableItemCreatorView::FormatSelectedItem(const Platform::Type* itemType) const {
    // Null means that no type is chosen yet; the category is left out here, unlike in the list
    // text.
    return itemType != nullptr ? ShortVariableName(*itemType) : std::string("None");
}

int VariableItemCreatorView::CompareChoices(const Platform::Type* choice1,
                                            const Platform::Type* choice2) const {
    return TypeChoiceOrder::Compare(choice1, choice2, rules_);
}

} // namespace Vantorel::Cognara::UI
