/*
 * Builds and wires the panes of the Decision tab: a list pane with its creator beside a detail
 * pane that holds the selected decision's editor. Root view, sub pane and view model travel
 * downwards by hand, since each parent overrides the matching hook and passes the value on to the
 * children it remembers in handles. A selection in the list goes to the tab's sub pane, which
 * shows or hides the editor for that decision. In the editor, bindings carry values to the fields,
 * while ValueChanged handlers carry edits back to the decision. Children must be built or queried
 * before a value is passed on, because an empty handle is silently skipped.
 */
#include "vantorel/editor/decisions/DecisionTabViews.h"

#include "vantorel/editor/common/DetailPanes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/ElementExtension.h"
#include "vantorel/ui/views/ElementFactory.h"

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::BindingMode;

namespace {

// Shared by both split views: the tab's list pane and, nested in the tab's detail pane, the
// decision editor.
constexpr float MainPaneMinWidth = 256.0f;
// Applies to the outer split only; DecisionSplitView sets no initial dimension.
constexpr float TabFixedPaneInitialWidth = 400.0f;

// Binds in one direction, towards the field; what the user enters returns through the ValueChanged
// handlers set up in OnLoadVisualAssetSuccess. A null field, as when the layout has no element of
// that name, is left out.
template <class TField>
void BindValue(TField* field, std::string_view property) {
    if (field != nullptr) {
        ElementExtension::SetDataBinding(*field, "value", property, BindingMode::ToTarget);
    }
}

// Takes the base element type so that text, float and toggle fields can all be passed.
void ClearFieldBindings(Platform::Toolkit::Element* element) {
    if (element != nullptr) {
        element->ClearBindings();
    }
}

} // namespace

// ---- The decision editor

DecisionMainView::DecisionMainView()
    : NameMainView(std::string(LoomworkResourcePaths::DecisionMainView)) {
}

// The fields exist only once the layout has loaded, so they are looked up and subscribed to here.
// The handlers capture this view and ask for its view model at the time of each change, so one
// subscription serves whichever decision is being shown and does nothing when there is none.
void DecisionMainView::OnLoadVisualAssetSuccess() {
    NameMainView::OnLoadVisualAssetSuccess();
    using Platform::Toolkit::ChangeEvent;
    if (auto* category = Query<Platform::Toolkit::TextField>("CategoryField")) {
        category->SetDelayed(true);
        categoryField_ = category;
        subscriptions_.push_back(
            category->ValueChanged().Subscribe([this](const ChangeEvent<std::string>& change) {
                if (DecisionItemViewModel* item = GetViewModel()) {
                    item->SetCategory(change.newValue);
                }
            }));
    }
    if (auto* weight = Query<Platform::Toolkit::FloatField>("WeightField")) {
        weight->SetDelayed(true);
        weightField_ = weight;
        subscriptions_.push_back(weight->ValueChanged().Subscribe([this](const ChangeEvent<float>& change) {
            DecisionItemViewModel* item = GetViewModel();
            if (item == nullptr) {
                return;
            }
            // A weight below zero would turn a decision's scores upside down: the edit is refused.
            if (change.newValue < 0.0f) {
                // The old value is put back without raising ValueChanged, which would otherwise
                // run this handler again. Changing 1.5 to -2 shows 1.5 again and never reaches
                // SetWeight; 0 is accepted.
                if (auto* field = weightField_.Get()) {
                    field->SetValueWithoutNotify(change.previousValue);
                }
                return;
            }
            item->SetWeight(change.newValue);
        }));
    }
    if (auto* hasNoTarget = Query<Platform::Toolkit::Toggle>("HasNoTargetToggle")) {
        hasNoTargetToggle_ = hasNoTarget;
        subscriptions_.push_back(
            hasNoTarget->ValueChanged().Subscribe([this](const ChangeEvent<bool>& change) {
                if (DecisionItemViewModel* item = GetViewModel()) {
                    item->SetHasNoTarget(change.newValue);
                    // OnUpdateView sets this visibility only when a view model is handed over, so
                    // a change made on the same decision has to refresh it here.
                    ShowTargetSettings(!change.newValue);
                }
            }));
    }
    if (auto* cache = Query<Platform::Toolkit::Toggle>("EnableCachePerTargetToggle")) {
        enableCachePerTargetToggle_ = cache;
        subscriptions_.push_back(cache->ValueChanged().Subscribe([this](const ChangeEvent<bool>& change) {
            if (DecisionItemViewModel* item = GetViewModel()) {
                item->SetEnableCachePerTarget(change.newValue);
            }
        }));
    }
    // Found by type rather than by name. The handle stays empty if the layout lacks one, hence the
    // checks wherever these views are used.
    considerationContainerView_ = Query<ConsiderationContainerViewDecisionTab>();
    actionContainerView_ = Query<ActionContainerViewDecisionTab>();
    targetFilterContainerView_ = Query<TargetFilterContainerViewDecisionTab>();
}

// All three containers receive the same sub pane, so they share one place for the detail of what
// is selected in them.
void DecisionMainView::OnInitSubView(DecisionSubView* subView) {
    NameMainView::OnInitSubView(subView);
    if (auto* view = considerationContainerView_.Get()) {
        view->InitSubView(subView);
    }
    if (auto* view = actionContainerView_.Get()) {
        view->InitSubView(subView);
    }
    if (auto* view = targetFilterContainerView_.Get()) {
        view->InitSubView(subView);
    }
}

void DecisionMainView::OnUpdateView(DecisionItemViewModel* item) {
    NameMainView::OnUpdateView(item);
    if (auto* view = actionContainerView_.Get()) {
        view->UpdateView(item);
    }
    if (auto* view = targetFilterContainerView_.Get()) {
        view->UpdateView(item);
    }
    if (auto* view = considerationContainerView_.Get()) {
        // This container works on the decision's list of considerations, whereas the other two
        // take the decision itself; without a decision it is given null, so that it drops the
        // previous list.
        view->UpdateView(item != nullptr ? &item->GetConsiderationListViewModel() : nullptr);
    }
    // Without a decision the target settings stay visible; they are hidden only for a decision
    // whose HasNoTarget is true.
    ShowTargetSettings(item == nullptr || !item->HasNoTarget());
}

void DecisionMainView::OnRootViewChanged(CognaraView* root) {
    NameMainView::OnRootViewChanged(root);
    if (auto* view = actionContainerView_.Get()) {
        view->SetRootView(root);
    }
    if (auto* view = targetFilterContainerView_.Get()) {
        view->SetRootView(root);
    }
    if (auto* view = considerationContainerView_.Get()) {
        view->SetRootView(root);
    }
}

void DecisionMainView::OnRefreshView(DecisionItemViewModel* item) {
    NameMainView::OnRefreshView(item);
    BindValue(weightField_.Get(), "Weight");
    BindValue(categoryField_.Get(), "Category");
    BindValue(hasNoTargetToggle_.Get(), "HasNoTarget");
    BindValue(enableCachePerTargetToggle_.Get(), "EnableCachePerTarget");
}

// Releases the same four fields that OnRefreshView binds; a field added to one belongs in the
// other as well.
void DecisionMainView::OnResetView() {
    NameMainView::OnResetView();
    ClearFieldBindings(weightField_.Get());
    ClearFieldBindings(categoryField_.Get());
    ClearFieldBindings(hasNoTargetToggle_.Get());
    ClearFieldBindings(enableCachePerTargetToggle_.Get());
}

// Changes display only and writes nothing to the decision.
void DecisionMainView::ShowTargetSettings(bool show) {
    if (auto* cache = enableCachePerTargetToggle_.Get()) {
        ElementExtension::SetDisplay(*cache, show);
    }
    if (auto* filters = targetFilterContainerView_.Get()) {
        ElementExtension::SetDisplay(*filters, show);
    }
}

DecisionSplitView::DecisionSplitView() {
    if (DecisionMainView* main = GetMainView()) {
        main->GetStyle().minWidth = MainPaneMinWidth;
    }
}

// ---- The tab's detail pane

void DecisionTabSubView::OnLoadVisualAssetFailed() {
    CognaraViewMember::OnLoadVisualAssetFailed();
    auto& decision = Add(std::make_unique<DecisionSplitView>());
    // Hidden from the start, as nothing is selected yet; ShowDecisionView brings it up.
    decision.Show(false);
    decisionView_ = &decision;
}

void DecisionTabSubView::OnRootViewChanged(CognaraView* root) {
    CognaraViewMember::OnRootViewChanged(root);
    if (auto* view = decisionView_.Get()) {
        view->SetRootView(root);
    }
}

void DecisionTabSubView::ShowDecisionView(DecisionItemViewModel* item) {
    ShowSplitDetail(decisionView_.Get(), item);
}

void DecisionTabSubView::HideDecisionView() {
    HideDetail(decisionView_.Get());
}

// ---- The decision list

std::unique_ptr<DecisionListView::NameCell> DecisionListView::MakeCellName() {
    return Common::UI::CreateView<DecisionNameItemView>();
}

// The detail follows GetSelectedItem(), not the span passed in.
void DecisionListView::OnSelectionChanged(std::span<Platform::Object* const> items) {
    MainBasicListView::OnSelectionChanged(items);
    ShowSelectedDetail(GetSubView(), GetSelectedItem(), &DecisionTabSubView::ShowDecisionView,
                       &DecisionTabSubView::HideDecisionView);
}

void DecisionItemCreatorView::OnItemAdded(DecisionItemViewModel* item) {
    NameItemCreatorView::OnItemAdded(item);
    const DecisionListViewModel* list = GetViewModel();
    // The count already includes the new item, so 1 means the list was empty before. Adding a
    // second decision gives 2 and triggers nothing; emptying the list and adding again does
    // trigger.
    if (list != nullptr && list->GetItems().size() == 1) {
        MakeDecision();
    }
}

// Unlike adding, this has no count check: removing any decision, even the last, asks for a new
// choice.
void DecisionItemCreatorView::OnItemRemoved(DecisionItemViewModel* item) {
    NameItemCreatorView::OnItemRemoved(item);
    MakeDecision();
}

void DecisionItemCreatorView::MakeDecision() {
    const DecisionListViewModel* list = GetViewModel();
    // The root is reached through the list, so without either one nothing happens.
    if (CognaraViewModel* root = list != nullptr ? list->GetRootViewModel() : nullptr) {
        root->MakeDecision();
    }
}

// ---- The list pane

void DecisionContainerView::OnLoadVisualAssetFailed() {
    CognaraViewMemberOf::OnLoadVisualAssetFailed();
    GetStyle().marginLeft = 10.0f;
    auto& toggle = Add(CreateReorderableToggle());
    reorderableToggle_ = &toggle;
    reorderableChanged_ =
        toggle.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
            // The list is created after this subscription, so the handler reads the handle at the
            // time of the change.
            if (DecisionListView* list = listView_.Get()) {
                list->SetReorderable(change.newValue);
            }
        });
    auto& list = Add(Common::UI::CreateView<DecisionListView>());
    list.GetStyle().marginTop = 5.0f;
    listView_ = &list;
    auto& creator = Add(Common::UI::CreateView<DecisionItemCreatorView>());
    creator.GetStyle().marginTop = 10.0f;
    creatorView_ = &creator;
}

void DecisionContainerView::InitSubView(DecisionTabSubView* subView) {
    subView_ = subView;
    if (DecisionListView* list = listView_.Get()) {
        list->InitSubView(subView);
    }
}

void DecisionContainerView::OnUpdateView(DecisionListViewModel* list) {
    CognaraViewMemberOf::OnUpdateView(list);
    if (DecisionListView* view = listView_.Get()) {
        view->UpdateView(list);
    }
    if (DecisionItemCreatorView* creator = creatorView_.Get()) {
        creator->UpdateView(list);
    }
}

void DecisionContainerView::OnRootViewChanged(CognaraView* root) {
    CognaraViewMemberOf::OnRootViewChanged(root);
    if (DecisionListView* list = listView_.Get()) {
        list->SetRootView(root);
    }
    if (DecisionItemCreatorView* creator = creatorView_.Get()) {
        creator->SetRootView(root);
    }
}

void DecisionTabMainView::OnLoadVisualAssetFailed() {
    MainView::OnLoadVisualAssetFailed();
    Add(Common::UI::ElementFactory::CreateTitleLabel("Decisions"));
    auto& scrollView = Add(std::make_unique<Platform::Toolkit::ScrollView>());
    scrollView.GetStyle().flexGrow = 1.0f;
    // The container sits inside the scroll view, so the title above it does not scroll away.
    containerView_ = &scrollView.Add(Common::UI::CreateView<DecisionContainerView>());
}

void DecisionTabMainView::OnInitSubView(DecisionTabSubView* subView) {
    MainView::OnInitSubView(subView);
    if (DecisionContainerView* container = containerView_.Get()) {
        container->InitSubView(subView);
    }
}

void DecisionTabMainView::OnUpdateView(DecisionListViewModel* list) {
    MainView::OnUpdateView(list);
    if (DecisionContainerView* container = containerView_.Get()) {
        container->UpdateView(list);
    }
}

void DecisionTabMainView::OnRootViewChanged(CognaraView* root) {
    MainView::OnRootViewChanged(root);
    if (DecisionContainerView* container = containerView_.Get()) {
        container->SetRootView(root);
    }
}

DecisionTabSplitView::DecisionTabSplitView() {
    if (DecisionTabMainView* main = GetMainView()) {
        main->GetStyle().minWidth = MainPaneMinWidth;
    }
    SetFixedPaneInitialDimension(TabFixedPaneInitialWidth);
}

} // namespace Vantorel::Cognara::UI
