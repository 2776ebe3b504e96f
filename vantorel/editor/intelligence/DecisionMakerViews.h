#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/intelligence/DecisionMakerViewModels.h"
#include "vantorel/editor/intelligence/DecisionViewsIntelligenceTab.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/status/StatusNameItemViews.h"
#include "vantorel/editor/status/TargetScoreListViews.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class IntelligenceTabSubView;

/// A decision maker's name cell: renamed and removed in edit mode, marked as the winner of the last
/// pass in edit mode.
class DecisionMakerNameItemView final : public WinnerStatusNameItemView<DecisionMakerItemViewModel> {
public:
    DecisionMakerNameItemView()
        : WinnerStatusNameItemView(true, true, true) {}

protected:
    void OnRegisterViewModelEvents(DecisionMakerItemViewModel* viewModel) override;
    void OnUnregisterViewModelEvents(DecisionMakerItemViewModel* viewModel) override;

private:
    /// Edit mode only: the base clears the mark when runtime mode is entered.
    void OnContextChanged(const DecisionMakerContext& context);

    Platform::Subscription contextChanged_;
};

/// The name of a decision maker's best decision in the last pass.
class DecisionMakerBestDecisionItemView final : public BaseNameItemView<DecisionMakerItemViewModel> {
public:
    DecisionMakerBestDecisionItemView()
        : BaseNameItemView(false, true) {}

protected:
    void OnRefreshView(DecisionMakerItemViewModel* viewModel) override;
    void OnResetView() override;
};

/// The decision makers: Name, Best Decision, Score, Controls. The selected one shows in the sub view.
class DecisionMakerListView final
    : public MainTargetScoreListView<DecisionMakerListViewModel, DecisionMakerItemViewModel,
                                     IntelligenceTabSubView> {
public:
    static constexpr std::string_view DecisionColumnName = "Decision";
    static constexpr std::string_view DecisionColumnTitle = "Best Decision";

    DecisionMakerListView();

protected:
    void RegisterColumns(Platform::Toolkit::MultiColumnListControl& listView) override;
    std::unique_ptr<Platform::Toolkit::Element> OnMakeCell(std::string_view columnName) override;
    void OnBindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                    std::int32_t index) override;
    void OnUnbindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                      std::int32_t index) override;
    std::unique_ptr<NameCell> MakeCellName() override;
    /// The score is the decision maker's pass result.
    void BindCellScore(Platform::Toolkit::Element& element, std::int32_t index) override;
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;
};

/// Creates a decision maker by name. The first one made, and every removal that leaves some, ask
/// for a decision pass (edit mode).
class DecisionMakerItemCreatorView final
    : public NameItemCreatorView<DecisionMakerListViewModel, DecisionMakerItemViewModel> {
protected:
    void OnItemAdded(DecisionMakerItemViewModel* item) override;
    void OnItemRemoved(DecisionMakerItemViewModel* item) override;
};

/// The foldout "Decision Makers": the reorder toggle, the list and the creator.
class DecisionMakerContainerView final : public CognaraViewMemberOf<DecisionMakerListViewModel> {
public:
    DecisionMakerContainerView();

    [[nodiscard]] IntelligenceTabSubView* GetSubView() const { return subView_.Get(); }
    void InitSubView(IntelligenceTabSubView* subView);

    [[nodiscard]] Platform::Toolkit::Toggle* GetReorderableToggle() const { return reorderableToggle_.Get(); }
    [[nodiscard]] DecisionMakerListView* GetListView() const { return listView_.Get(); }
    [[nodiscard]] DecisionMakerItemCreatorView* GetCreatorView() const { return creatorView_.Get(); }

protected:
    void OnUpdateView(DecisionMakerListViewModel* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<IntelligenceTabSubView> subView_;
    Platform::Handle<Platform::Toolkit::Toggle> reorderableToggle_;
    Platform::Handle<DecisionMakerListView> listView_;
    Platform::Handle<DecisionMakerItemCreatorView> creatorView_;
    Platform::Subscription reorderableChanged_;
};

/// The right pane of a decision maker's split view: the selected decision's pane.
class DecisionMakerSubView final : public CognaraViewMember {
public:
    DecisionMakerSubView();

    void ShowDecisionView(DecisionItemViewModelIntelligenceTab* viewModel);
    void HideDecisionView();
    [[nodiscard]] DecisionSplitViewIntelligenceTab* GetDecisionView() const { return decisionView_.Get(); }

protected:
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<DecisionSplitViewIntelligenceTab> decisionView_;
};

/// The selected decision maker: its name and the decisions it references.
class DecisionMakerMainView final : public NameMainView<DecisionMakerItemViewModel, DecisionMakerSubView> {
public:
    DecisionMakerMainView();

    [[nodiscard]] DecisionContainerViewIntelligenceTab* GetContainerView() const {
        return containerView_.Get();
    }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnInitSubView(DecisionMakerSubView* subView) override;
    void OnUpdateView(DecisionMakerItemViewModel* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<DecisionContainerViewIntelligenceTab> containerView_;
};

/// A decision maker's pane: its decisions beside the selected decision. Its fixed pane opens at the
/// stored width and stores every new width while the Intelligence tab is shown.
class DecisionMakerSplitView final : public SplitView<DecisionMakerMainView, DecisionMakerSubView> {
public:
    DecisionMakerSplitView();

protected:
    void FixedPane_OnGeometryChanged(const Platform::Toolkit::GeometryChangedEvent& event) override;
};

} // namespace Vantorel::Cognara::UI
