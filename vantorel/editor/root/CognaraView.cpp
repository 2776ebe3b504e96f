/*
 * Binds the tabs of the editor's template to the parts of one root view model and lets other views
 * jump to a tab or a row in it. Loading the template fills the handles to the tab host and its
 * tabs, which stay for the view's lifetime. Each opening then runs InitView to fill the tabs and
 * OnUpdateView to hand out the view models, in that order; ClearView removes the content again.
 * The tabs and main views are reached through handles that may read null, so the methods check
 * them before use.
 */
#include "vantorel/editor/root/CognaraView.h"

#include "vantorel/editor/blackboard/BlackboardTabViews.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/considerations/ConsiderationTabViews.h"
#include "vantorel/editor/decisions/DecisionTabViews.h"
#include "vantorel/editor/inputs/InputTabViews.h"
#include "vantorel/editor/intelligence/IntelligenceTabViews.h"
#include "vantorel/editor/normalizations/InputNormalizationTabViews.h"
#include "vantorel/editor/root/EditorElementTypes.h"
#include "vantorel/editor/targetfilters/TargetFilterTabViews.h"
#include "vantorel/ui/views/BaseView.h"

#include <string>

namespace Vantorel::Cognara::UI {

using Platform::Toolkit::Tab;

CognaraView::CognaraView()
    : CognaraView(false) {
}

// The comma expression calls EnsureEditorElementTypes before RootView's constructor receives the
// template path. The call cannot move into the body, which runs only after the base is built.
CognaraView::CognaraView(bool isRuntimeUI)
    : RootView(isRuntimeUI,
               (EnsureEditorElementTypes(), std::string(LoomworkResourcePaths::IntelligenceView))) {
    GetStyle().flexGrow = 1.0f;
    LoadStyleSheets(false);
}

void CognaraView::LoadStyleSheets(bool /*isRuntimeUI*/) {
    // The constructor already makes the first call, so a later one returns here instead of adding
    // the same sheet again.
    if (styleSheetsLoaded_) {
        return;
    }
    LoadStyleSheet(LoomworkResourcePaths::IntelligenceView_Light);
    styleSheetsLoaded_ = true;
}

void CognaraView::OnLoadVisualAssetSuccess() {
    RootView::OnLoadVisualAssetSuccess();
    tabView_ = Query<Platform::Toolkit::TabView>();
    Platform::Toolkit::TabView* tabView = tabView_.Get();
    // Without a tab host the tab handles stay empty, and the Select methods then switch nothing.
    if (tabView == nullptr) {
        return;
    }
    intelligenceTab_ = tabView->Query<Tab>("IntelligenceTab");
    decisionTab_ = tabView->Query<Tab>("DecisionTab");
    targetFilterTab_ = tabView->Query<Tab>("TargetFilterTab");
    considerationTab_ = tabView->Query<Tab>("ConsiderationTab");
    inputTab_ = tabView->Query<Tab>("InputTab");
    inputNormalizationTab_ = tabView->Query<Tab>("InputNormalizationTab");
    blackboardTab_ = tabView->Query<Tab>("BlackboardTab");
}

template <class TSplitView>
auto* CognaraView::AddSplitView(Tab* tab) {
    auto splitView = Common::UI::CreateView<TSplitView>();
    splitView->SetRootView(this);
    // Fetched before the move below, because splitView is null once the tab has taken it. The tab
    // owns the split view from then on, and this class only keeps a handle to its main view.
    auto* mainView = splitView->GetMainView();
    if (tab != nullptr) {
        tab->Add(std::move(splitView));
    }
    return mainView;
}

// Expects empty tabs: a second call without ClearView between would add another split view to each
// tab and leave the handles pointing at the newer ones. The controller keeps to this by closing
// the shown editor before it opens the next.
void CognaraView::InitView() {
    intelligenceTabMainView_ = AddSplitView<IntelligenceTabSplitView>(intelligenceTab_.Get());
    decisionTabMainView_ = AddSplitView<DecisionTabSplitView>(decisionTab_.Get());
    targetFilterTabMainView_ = AddSplitView<TargetFilterTabSplitView>(targetFilterTab_.Get());
    considerationTabMainView_ = AddSplitView<ConsiderationTabSplitView>(considerationTab_.Get());
    inputTabMainView_ = AddSplitView<InputTabSplitView>(inputTab_.Get());
    inputNormalizationTabMainView_ =
        AddSplitView<InputNormalizationTabSplitView>(inputNormalizationTab_.Get());
    blackboardTabMainView_ = AddSplitView<BlackboardTabSplitView>(blackboardTab_.Get());
}

// Only the content goes; the tab elements and their handles remain, so InitView can fill the same
// tabs again. The main view handles are not reset here but read null because their views are gone.
void CognaraView::ClearView() {
    for (Tab* tab :
         {intelligenceTab_.Get(), decisionTab_.Get(), targetFilterTab_.Get(), considerationTab_.Get(),
          inputTab_.Get(), inputNormalizationTab_.Get(), blackboardTab_.Get()}) {
        if (tab != nullptr) {
            tab->Clear();
        }
    }
}

void CognaraView::ClearViewModel() {
    SetViewModel(nullptr);
}

// The Intelligence tab gets the whole root view model, while each other tab gets the child view
// model for its own part. A null root reaches the main views as null. A main view that does not
// exist yet is skipped and not caught up later, which is why InitView has to run first.
void CognaraView::OnUpdateView(CognaraViewModel* viewModel) {
    RootView::OnUpdateView(viewModel);
    if (auto* view = intelligenceTabMainView_.Get()) {
        view->UpdateView(viewModel);
    }
    if (auto* view = decisionTabMainView_.Get()) {
        view->UpdateView(viewModel != nullptr ? &viewModel->GetDecisionListViewModel() : nullptr);
    }
    if (auto* view = targetFilterTabMainView_.Get()) {
        view->UpdateView(viewModel != nullptr ? &viewModel->GetTargetFilterListViewModel() : nullptr);
    }
    if (auto* view = considerationTabMainView_.Get()) {
        view->UpdateView(viewModel != nullptr ? &viewModel->GetConsiderationListViewModel() : nullptr);
    }
    if (auto* view = inputTabMainView_.Get()) {
        view->UpdateView(viewModel != nullptr ? &viewModel->GetInputListViewModel() : nullptr);
    }
    if (auto* view = inputNormalizationTabMainView_.Get()) {
        view->UpdateView(viewModel != nullptr ? &viewModel->GetInputNormalizationListViewModel() : nullptr);
    }
    if (auto* view = blackboardTabMainView_.Get()) {
        view->UpdateView(viewModel != nullptr ? &viewModel->GetBlackboardViewModel() : nullptr);
    }
}

// The list's own selection rules apply to an index outside it.
void CognaraView::SelectRow(Common::UI::IListView* listView, std::int32_t itemIndex) {
    if (listView != nullptr) {
        listView->SetSelectedIndex(itemIndex);
    }
}

void CognaraView::Activate(Tab* tab) {
    Platform::Toolkit::TabView* tabView = tabView_.Get();
    if (tabView != nullptr && tab != nullptr) {
        tabView->Activate(*tab);
    }
}

void CognaraView::SelectDecisionTab() {
    Activate(decisionTab_.Get());
}
// The tab is activated even when its list is missing; only the row selection is then dropped.
void CognaraView::SelectDecisionTab(std::int32_t itemIndex) {
    Activate(decisionTab_.Get());
    SelectRow(GetDecisionListView(), itemIndex);
}
void CognaraView::SelectTargetFilterTab() {
    Activate(targetFilterTab_.Get());
}
void CognaraView::SelectTargetFilterTab(std::int32_t itemIndex) {
    Activate(targetFilterTab_.Get());
    SelectRow(GetTargetFilterListView(), itemIndex);
}
void CognaraView::SelectConsiderationTab() {
    Activate(considerationTab_.Get());
}
void CognaraView::SelectConsiderationTab(std::int32_t itemIndex) {
    Activate(considerationTab_.Get());
    SelectRow(GetConsiderationListView(), itemIndex);
}
void CognaraView::SelectInputTab() {
    Activate(inputTab_.Get());
}
void CognaraView::SelectInputNormalizationTab() {
    Activate(inputNormalizationTab_.Get());
}
void CognaraView::SelectBlackboardTab() {
    Activate(blackboardTab_.Get());
}

// The Decision tab holds its list one level deeper than the other two, inside a container view, so
// both steps are checked for null.
DecisionListView* CognaraView::GetDecisionListView() const {
    const DecisionTabMainView* mainView = decisionTabMainView_.Get();
    const DecisionContainerView* container = mainView != nullptr ? mainView->GetContainerView() : nullptr;
    return container != nullptr ? container->GetListView() : nullptr;
}

TargetFilterListView* CognaraView::GetTargetFilterListView() const {
    const TargetFilterTabMainView* mainView = targetFilterTabMainView_.Get();
    return mainView != nullptr ? mainView->GetListView() : nullptr;
}

ConsiderationListView* CognaraView::GetConsiderationListView() const {
    const ConsiderationTabMainView* mainView = considerationTabMainView_.Get();
    return mainView != nullptr ? mainView->GetListView() : nullptr;
}

bool CognaraView::IsIntelligenceTabActive() const {
    const Platform::Toolkit::TabView* tabView = tabView_.Get();
    // The null check on the active tab matters when the template lacks an Intelligence tab: with
    // no tab active, null would equal the empty handle and the answer would wrongly be true.
    return tabView != nullptr && tabView->GetActiveTab() != nullptr &&
           tabView->GetActiveTab() == intelligenceTab_.Get();
}

} // namespace Vantorel::Cognara::UI
