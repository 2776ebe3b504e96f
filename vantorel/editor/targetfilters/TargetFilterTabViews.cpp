/*
 * Builds the Target Filter tab's list rows, class choices and filter editor from shared views. A
 * selection change in the list goes to the sub view. The filter editor adds its category field and
 * object editor once the visual asset has loaded; later calls run the base's handling first and
 * then reach the parts concerned.
 */
#include "vantorel/editor/targetfilters/TargetFilterTabViews.h"

#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/common/TypeChoiceOrder.h"
#include "vantorel/platform/reflection/TypeOf.h"

namespace Vantorel::Cognara::UI {

namespace {
// A blank category sorts with the uncategorised classes; the list text still shows it.
const TypeChoiceRules& FilterChoiceRules() {
    // Built on the first call and then shared, so the text of a choice and its place in the order
    // follow the same rules.
    static const TypeChoiceRules rules{TypeChoiceRules::CategoryRule::NonBlank, {}, {}};
    return rules;
}
} // namespace

std::unique_ptr<TargetFilterListView::NameCell> TargetFilterListView::MakeCellName() {
    return Common::UI::CreateView<TargetFilterNameItemView>();
}

void TargetFilterListView::OnSelectionChanged(std::span<Platform::Object* const> items) {
    // Without a sub view the selection change is dropped.
    if (TargetFilterTabSubView* subView = GetSubView()) {
        subView->ShowSelection(items);
    }
}

TargetFilterItemCreatorView::TargetFilterItemCreatorView() {
    baseType_ = &Platform::TypeOf<TargetFilter>();
}

std::string TargetFilterItemCreatorView::FormatListItem(const Platform::Type* itemType) const {
    return TypeChoiceOrder::FormatListItem(itemType, FilterChoiceRules());
}

int TargetFilterItemCreatorView::CompareChoices(const Platform::Type* choice1,
                                                const Platform::Type* choice2) const {
    return TypeChoiceOrder::Compare(choice1, choice2, FilterChoiceRules());
}

TargetFilterView::TargetFilterView()
    : NameView(std::string(LoomworkResourcePaths::NameView)) {
}

void TargetFilterView::OnLoadVisualAssetSuccess() {
    NameView::OnLoadVisualAssetSuccess();
    Platform::Toolkit::Element* container = GetContainer();
    // Without a container neither part is built, and editorView_ stays null, which is why the
    // methods below test it.
    if (container == nullptr) {
        return;
    }
    category_.Build(*container, CategoryField::SetterOf(*this));
    // The container takes ownership of the view. The handle kept here merely watches it and reads
    // as null once the view is destroyed.
    editorView_ = &container->Add(Common::UI::CreateView<ObjectEditorView<TargetFilterItemViewModel>>());
}

void TargetFilterView::OnUpdateView(TargetFilterItemViewModel* viewModel) {
    NameView::OnUpdateView(viewModel);
    if (auto* editorView = editorView_.Get()) {
        editorView->UpdateView(viewModel);
    }
}

void TargetFilterView::OnRefreshView(TargetFilterItemViewModel* viewModel) {
    NameView::OnRefreshView(viewModel);
    if (Platform::Toolkit::Label* title = GetTitleLabel()) {
        // A refresh needs a view model, as the pointer is used untested here and below. One
        // without a model still gives a title, "None".
        title->SetText(viewModel->GetTypeName());
    }
    category_.Refresh(*viewModel);
}

void TargetFilterView::OnResetView() {
    NameView::OnResetView();
    category_.ClearBindings();
}

void TargetFilterView::OnRootViewChanged(CognaraView* rootView) {
    NameView::OnRootViewChanged(rootView);
    if (auto* editorView = editorView_.Get()) {
        editorView->SetRootView(rootView);
    }
}

void TargetFilterView::OnEnableRuntimeMode() {
    NameView::OnEnableRuntimeMode();
    category_.Disable();
}

} // namespace Vantorel::Cognara::UI
