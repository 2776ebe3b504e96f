/*
 * Connects the list of considerations with the pane that edits the selected one. A selection
 * becomes a show or hide call on the sub view, which creates one ConsiderationView at load and
 * reuses it for whichever consideration is selected.
 */
#include "vantorel/editor/considerations/ConsiderationTabViews.h"

#include "vantorel/editor/common/DetailPanes.h"
namespace Vantorel::Cognara::UI {

std::unique_ptr<ConsiderationListView::NameCell> ConsiderationListView::MakeCellName() {
    return Common::UI::CreateView<ConsiderationNameItemView>();
}

void ConsiderationListView::OnSelectionChanged(std::span<Platform::Object* const> items) {
    // Only the first selected item counts. An empty selection, or an item that is not a
    // consideration, yields null.
    ShowSelectedDetail(GetSubView(),
                       items.empty() ? nullptr : dynamic_cast<ConsiderationItemViewModel*>(items.front()),
                       &ConsiderationTabSubView::ShowEditorView, &ConsiderationTabSubView::HideEditorView);
}

void ConsiderationTabSubView::OnLoadVisualAssetFailed() {
    CognaraViewMember::OnLoadVisualAssetFailed();
    auto view = Common::UI::CreateView<ConsiderationView>();
    // Starts hidden, as nothing has been selected yet.
    view->Show(false);
    considerationView_ = &Add(std::move(view));
}

void ConsiderationTabSubView::ShowEditorView(ConsiderationItemViewModel* viewModel) {
    ShowDetail(considerationView_.Get(), viewModel);
}

void ConsiderationTabSubView::HideEditorView() {
    HideDetail(considerationView_.Get());
}

// The editor is nested, so it gets its root from here.
void ConsiderationTabSubView::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMember::OnRootViewChanged(rootView);
    if (ConsiderationView* view = considerationView_.Get()) {
        view->SetRootView(rootView);
    }
}

ConsiderationTabSplitView::ConsiderationTabSplitView() {
    if (ConsiderationTabMainView* mainView = GetMainView()) {
        mainView->GetStyle().minWidth = 256.0f;
    }
    SetFixedPaneInitialDimension(400.0f);
}

} // namespace Vantorel::Cognara::UI
