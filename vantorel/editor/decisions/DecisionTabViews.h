#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/decisions/DecisionDetailViews.h"
#include "vantorel/editor/decisions/DecisionEditorViews.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <span>
#include <string>

// The Decision tab: the intelligence's decisions on the left; for the selected one, its editor beside
// the detail of its selected action, consideration or target filter.

namespace Vantorel::Cognara::UI {

/// The editor of one decision: its settings, then its considerations, actions and target filters.
/// No field is disabled on a live agent: the edits reach the running decision at once.
class DecisionMainView final : public NameMainView<DecisionItemViewModel, DecisionSubView> {
public:
    DecisionMainView();

    [[nodiscard]] Platform::Toolkit::TextField* GetCategoryField() const { return categoryField_.Get(); }
    [[nodiscard]] Platform::Toolkit::FloatField* GetWeightField() const { return weightField_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetHasNoTargetToggle() const { return hasNoTargetToggle_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetEnableCachePerTargetToggle() const {
        return enableCachePerTargetToggle_.Get();
    }
    [[nodiscard]] ConsiderationContainerViewDecisionTab* GetConsiderationContainerView() const {
        return considerationContainerView_.Get();
    }
    [[nodiscard]] ActionContainerViewDecisionTab* GetActionContainerView() const {
        return actionContainerView_.Get();
    }
    [[nodiscard]] TargetFilterContainerViewDecisionTab* GetTargetFilterContainerView() const {
        return targetFilterContainerView_.Get();
    }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnInitSubView(DecisionSubView* subView) override;
    void OnUpdateView(DecisionItemViewModel* item) override;
    void OnRootViewChanged(CognaraView* root) override;
    void OnRefreshView(DecisionItemViewModel* item) override;
    void OnResetView() override;

private:
    /// Without a target there is nothing to cache per target nor to filter.
    void ShowTargetSettings(bool show);

    Platform::Handle<Platform::Toolkit::TextField> categoryField_;
    Platform::Handle<Platform::Toolkit::FloatField> weightField_;
    Platform::Handle<Platform::Toolkit::Toggle> hasNoTargetToggle_;
    Platform::Handle<Platform::Toolkit::Toggle> enableCachePerTargetToggle_;
    Platform::Handle<ConsiderationContainerViewDecisionTab> considerationContainerView_;
    Platform::Handle<ActionContainerViewDecisionTab> actionContainerView_;
    Platform::Handle<TargetFilterContainerViewDecisionTab> targetFilterContainerView_;
    std::vector<Platform::Subscription> subscriptions_;
};

/// A decision's editor beside the detail of what is selected in it.
class DecisionSplitView final : public SplitView<DecisionMainView, DecisionSubView> {
public:
    DecisionSplitView();
};

/// The detail pane of the Decision tab: the selected decision's split view, hidden without one.
class DecisionTabSubView final : public CognaraViewMember {
public:
    [[nodiscard]] DecisionSplitView* GetDecisionView() const { return decisionView_.Get(); }

    void ShowDecisionView(DecisionItemViewModel* item);
    void HideDecisionView();

protected:
    void OnLoadVisualAssetFailed() override;
    void OnRootViewChanged(CognaraView* root) override;

private:
    Platform::Handle<DecisionSplitView> decisionView_;
};

/// A decision's name; renamed and removed in edit mode.
class DecisionNameItemView final : public BasicNameItemView<DecisionItemViewModel> {
public:
    DecisionNameItemView()
        : BasicNameItemView(true, true) {}
};

/// The intelligence's decisions; the selected one is edited in the sub pane.
class DecisionListView final
    : public MainBasicListView<DecisionListViewModel, DecisionItemViewModel, DecisionTabSubView> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override;
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;
};

/// Creates a decision by name. The first decision, and the loss of any, change what the intelligence
/// decides: it decides again then (in edit mode).
class DecisionItemCreatorView final
    : public NameItemCreatorView<DecisionListViewModel, DecisionItemViewModel> {
protected:
    void OnItemAdded(DecisionItemViewModel* item) override;
    void OnItemRemoved(DecisionItemViewModel* item) override;

private:
    void MakeDecision();
};

/// The "Reorderable" toggle, the decision list and its creator.
class DecisionContainerView final : public CognaraViewMemberOf<DecisionListViewModel> {
public:
    [[nodiscard]] DecisionListView* GetListView() const { return listView_.Get(); }
    [[nodiscard]] DecisionItemCreatorView* GetCreatorView() const { return creatorView_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetReorderableToggle() const { return reorderableToggle_.Get(); }
    [[nodiscard]] DecisionTabSubView* GetSubView() const { return subView_.Get(); }

    void InitSubView(DecisionTabSubView* subView);

protected:
    void OnLoadVisualAssetFailed() override;
    void OnUpdateView(DecisionListViewModel* list) override;
    void OnRootViewChanged(CognaraView* root) override;

private:
    Platform::Handle<Platform::Toolkit::Toggle> reorderableToggle_;
    Platform::Handle<DecisionListView> listView_;
    Platform::Handle<DecisionItemCreatorView> creatorView_;
    Platform::Handle<DecisionTabSubView> subView_;
    Platform::Subscription reorderableChanged_;
};

/// The list pane of the Decision tab: the title "Decisions" over the decisions' container.
class DecisionTabMainView final : public MainView<DecisionListViewModel, DecisionTabSubView> {
public:
    DecisionTabMainView()
        : MainView(std::string()) {}

    /// Null before the pane is built.
    [[nodiscard]] DecisionContainerView* GetContainerView() const { return containerView_.Get(); }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnInitSubView(DecisionTabSubView* subView) override;
    void OnUpdateView(DecisionListViewModel* list) override;
    void OnRootViewChanged(CognaraView* root) override;

private:
    Platform::Handle<DecisionContainerView> containerView_;
};

/// The Decision tab: its list beside the selected decision.
class DecisionTabSplitView final : public SplitView<DecisionTabMainView, DecisionTabSubView> {
public:
    DecisionTabSplitView();
};

} // namespace Vantorel::Cognara::UI
