#include "vantorel/editor/intelligence/DecisionMakerViews.h"

#include "vantorel/editor/common/DetailPanes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"
#include "vantorel/editor/intelligence/IntelligenceTabViews.h"
#include "vantorel/editor/prefs/FrameworkEditorPrefs.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <string>

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Editor::FrameworkEditorPrefs;
using Platform::Toolkit::BindingMode;

void DecisionMakerNameItemView::OnRegisterViewModelEvents(DecisionMakerItemViewModel* viewModel) {
    WinnerStatusNameItemView::OnRegisterViewModelEvents(viewModel);
    if (const DecisionMakerContextViewModel* context = viewModel->GetContextViewModel()) {
        OnContextChanged(context->GetContext());
    }
    contextChanged_ = viewModel->ContextChanged().Subscribe(
        [this](const DecisionMakerContext& context) { OnContextChanged(context); });
}

void DecisionMakerNameItemView::OnUnregisterViewModelEvents(DecisionMakerItemViewModel* viewModel) {
    WinnerStatusNameItemView::OnUnregisterViewModelEvents(viewModel);
    contextChanged_.Reset();
}

void DecisionMakerNameItemView::OnContextChanged(const DecisionMakerContext& context) {
    if (!IsRuntime()) {
        SetIsWinner(context.isWinner);
    }
}

void DecisionMakerBestDecisionItemView::OnRefreshView(DecisionMakerItemViewModel* viewModel) {
    BaseNameItemView::OnRefreshView(viewModel);
    Platform::Toolkit::Label* label = GetNameLabel();
    if (label == nullptr) {
        return;
    }
    label->SetDataSource(viewModel->GetContextViewModel());
    ElementExtension::SetDataBinding(*label, "text", "BestDecisionName", BindingMode::ToTarget);
}

void DecisionMakerBestDecisionItemView::OnResetView() {
    BaseNameItemView::OnResetView();
    if (Platform::Toolkit::Label* label = GetNameLabel()) {
        label->ClearBindings();
    }
}

DecisionMakerListView::DecisionMakerListView() {
    LoadStyleSheet(LoomworkResourcePaths::StatusListView);
}

void DecisionMakerListView::RegisterColumns(Platform::Toolkit::MultiColumnListControl& listView) {
    RegisterNameColumn(listView);
    RegisterColumn(listView, DecisionColumnName, DecisionColumnTitle, 1).stretchable = true;
    RegisterScoreColumn(listView);
    RegisterControlsColumn(listView);
}

std::unique_ptr<Platform::Toolkit::Element> DecisionMakerListView::OnMakeCell(std::string_view columnName) {
    if (columnName == DecisionColumnName) {
        return Common::UI::CreateView<DecisionMakerBestDecisionItemView>();
    }
    return MainTargetScoreListView::OnMakeCell(columnName);
}

void DecisionMakerListView::OnBindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                                       std::int32_t index) {
    if (columnName != DecisionColumnName) {
        MainTargetScoreListView::OnBindCell(columnName, element, index);
        return;
    }
    if (DecisionMakerItemViewModel* item = GetItemAt(index)) {
        Common::UI::Detail::UpdateCell<DecisionMakerBestDecisionItemView>(element, item);
    }
}

void DecisionMakerListView::OnUnbindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                                         std::int32_t index) {
    if (columnName != DecisionColumnName) {
        MainTargetScoreListView::OnUnbindCell(columnName, element, index);
        return;
    }
    Common::UI::Detail::UpdateCell<DecisionMakerBestDecisionItemView>(
        element, static_cast<DecisionMakerItemViewModel*>(nullptr));
}

std::unique_ptr<DecisionMakerListView::NameCell> DecisionMakerListView::MakeCellName() {
    return Common::UI::CreateView<DecisionMakerNameItemView>();
}

void DecisionMakerListView::BindCellScore(Platform::Toolkit::Element& element, std::int32_t index) {
    MainTargetScoreListView::BindCellScore(element, index);
    if (DecisionMakerItemViewModel* item = GetItemAt(index)) {
        element.SetDataSource(item->GetContextViewModel());
    }
}

void DecisionMakerListView::OnSelectionChanged(std::span<Platform::Object* const> /*items*/) {
    ShowSelectedDetail(GetSubView(), GetSelectedItem(), &IntelligenceTabSubView::ShowDecisionMakerView,
                       &IntelligenceTabSubView::HideDecisionMakerView);
}

namespace {
CognaraViewModel* RootOf(const DecisionMakerListViewModel* list) {
    return list != nullptr ? list->GetRootViewModel() : nullptr;
}
} // namespace

void DecisionMakerItemCreatorView::OnItemAdded(DecisionMakerItemViewModel* item) {
    NameItemCreatorView::OnItemAdded(item);
    const DecisionMakerListViewModel* list = GetViewModel();
    if (CognaraViewModel* root = RootOf(list); root != nullptr && list->GetItems().size() == 1) {
        root->MakeDecision();
    }
}

void DecisionMakerItemCreatorView::OnItemRemoved(DecisionMakerItemViewModel* item) {
    NameItemCreatorView::OnItemRemoved(item);
    const DecisionMakerListViewModel* list = GetViewModel();
    if (CognaraViewModel* root = RootOf(list); root != nullptr && !list->GetItems().empty()) {
        root->MakeDecision();
    }
}

DecisionMakerContainerView::DecisionMakerContainerView() {
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Decision Makers"));
    auto& toggle = foldout.Add(CreateReorderableToggle());
    reorderableToggle_ = &toggle;
    reorderableChanged_ =
        toggle.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
            if (DecisionMakerListView* list = listView_.Get()) {
                list->SetReorderable(change.newValue);
            }
        });
    auto& list = foldout.Add(Common::UI::CreateView<DecisionMakerListView>());
    list.GetStyle().marginTop = 5.0f;
    listView_ = &list;
    auto& creator = foldout.Add(Common::UI::CreateView<DecisionMakerItemCreatorView>());
    creator.GetStyle().marginTop = 10.0f;
    creatorView_ = &creator;
}

void DecisionMakerContainerView::InitSubView(IntelligenceTabSubView* subView) {
    subView_ = subView;
    if (DecisionMakerListView* list = listView_.Get()) {
        list->InitSubView(subView);
    }
}

void DecisionMakerContainerView::OnUpdateView(DecisionMakerListViewModel* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    if (DecisionMakerListView* list = listView_.Get()) {
        list->UpdateView(viewModel);
    }
    if (DecisionMakerItemCreatorView* creator = creatorView_.Get()) {
        creator->UpdateView(viewModel);
    }
}

void DecisionMakerContainerView::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (DecisionMakerListView* list = listView_.Get()) {
        list->SetRootView(rootView);
    }
    if (DecisionMakerItemCreatorView* creator = creatorView_.Get()) {
        creator->SetRootView(rootView);
    }
}

DecisionMakerSubView::DecisionMakerSubView() {
    auto splitView = Common::UI::CreateView<DecisionSplitViewIntelligenceTab>();
    splitView->Show(false);
    decisionView_ = &Add(std::move(splitView));
}

void DecisionMakerSubView::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMember::OnRootViewChanged(rootView);
    if (DecisionSplitViewIntelligenceTab* view = decisionView_.Get()) {
        view->SetRootView(rootView);
    }
}

void DecisionMakerSubView::ShowDecisionView(DecisionItemViewModelIntelligenceTab* viewModel) {
    ShowSplitDetail(decisionView_.Get(), viewModel);
}

void DecisionMakerSubView::HideDecisionView() {
    HideDetail(decisionView_.Get());
}

DecisionMakerMainView::DecisionMakerMainView()
    : NameMainView(std::string(LoomworkResourcePaths::DecisionMakerMainView)) {
}

void DecisionMakerMainView::OnLoadVisualAssetSuccess() {
    NameMainView::OnLoadVisualAssetSuccess();
    containerView_ = Query<DecisionContainerViewIntelligenceTab>();
}

void DecisionMakerMainView::OnInitSubView(DecisionMakerSubView* subView) {
    NameMainView::OnInitSubView(subView);
    if (DecisionContainerViewIntelligenceTab* container = containerView_.Get()) {
        container->InitSubView(subView);
    }
}

void DecisionMakerMainView::OnUpdateView(DecisionMakerItemViewModel* viewModel) {
    NameMainView::OnUpdateView(viewModel);
    if (DecisionContainerViewIntelligenceTab* container = containerView_.Get()) {
        container->UpdateView(viewModel);
    }
}

void DecisionMakerMainView::OnRootViewChanged(CognaraView* rootView) {
    NameMainView::OnRootViewChanged(rootView);
    if (DecisionContainerViewIntelligenceTab* container = containerView_.Get()) {
        container->SetRootView(rootView);
    }
}

DecisionMakerSplitView::DecisionMakerSplitView() {
    SetFixedPaneInitialDimension(FrameworkEditorPrefs::GetDecisionMakerSplitView_FixedPaneWidth());
}

void DecisionMakerSplitView::FixedPane_OnGeometryChanged(
    const Platform::Toolkit::GeometryChangedEvent& event) {
    const CognaraView* rootView = GetRootView();
    if (rootView != nullptr && rootView->IsIntelligenceTabActive()) {
        FrameworkEditorPrefs::SetDecisionMakerSplitView_FixedPaneWidth(event.newRect.width);
    }
}

} // namespace Vantorel::Cognara::UI
