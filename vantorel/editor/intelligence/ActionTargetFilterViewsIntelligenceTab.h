#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"
#include "vantorel/editor/intelligence/ActionViewModelsIntelligenceTab.h"
#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/status/StatusNameItemViews.h"
#include "vantorel/editor/status/TargetScoreListViews.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// What a decision of the Intelligence tab shows of its actions and target filters, read-only: the
// lists follow the Decision tab, where the changes are made.

namespace Vantorel::Cognara::UI {

class DecisionItemViewModel;
class DecisionSubViewIntelligenceTab;

/// An action's type with its task's live status.
class ActionNameItemViewIntelligenceTab final
    : public StatusTypeNameItemView<ActionItemViewModelIntelligenceTab> {
public:
    ActionNameItemViewIntelligenceTab()
        : StatusTypeNameItemView(true, false) {}
};

/// A decision's actions: Type, Target (the decision's), Controls (empty). The selected one shows,
/// disabled, in the decision's sub view.
class ActionListViewIntelligenceTab final
    : public MainTypeTargetScoreListView<ActionListViewModelIntelligenceTab,
                                         ActionItemViewModelIntelligenceTab, DecisionSubViewIntelligenceTab> {
public:
    ActionListViewIntelligenceTab();

protected:
    void RegisterColumns(Platform::Toolkit::MultiColumnListControl& listView) override;
    std::unique_ptr<NameCell> MakeCellName() override;
    std::unique_ptr<Platform::Toolkit::Element> MakeCellControls() override;
    void BindCellTarget(Platform::Toolkit::Element& element, std::int32_t index) override;
    void OnInitSubView(DecisionSubViewIntelligenceTab* subView) override;
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;

private:
    Platform::Subscription detailHidden_;
};

/// The foldout "Actions": the decision's repeat settings and live repeat count, its actions and its
/// execution mode, all disabled.
class ActionContainerViewIntelligenceTab final
    : public CognaraViewMemberOf<DecisionItemViewModelIntelligenceTab> {
public:
    ActionContainerViewIntelligenceTab();

    void InitSubView(DecisionSubViewIntelligenceTab* subView);

    [[nodiscard]] Platform::Toolkit::Toggle* GetKeepRunningUntilFinishedToggle() const {
        return keepRunningUntilFinishedToggle_.Get();
    }
    [[nodiscard]] Platform::Toolkit::IntegerField* GetMaxRepeatCountField() const {
        return maxRepeatCountField_.Get();
    }
    [[nodiscard]] Platform::Toolkit::IntegerField* GetCurrentRepeatCountField() const {
        return currentRepeatCountField_.Get();
    }
    [[nodiscard]] ActionListViewIntelligenceTab* GetListView() const { return listView_.Get(); }
    [[nodiscard]] Platform::Toolkit::EnumField* GetExecutionModeField() const {
        return executionModeField_.Get();
    }

protected:
    void OnRefreshView(DecisionItemViewModelIntelligenceTab* viewModel) override;
    void OnResetView() override;
    void OnRootViewChanged(CognaraView* rootView) override;
    void OnRegisterViewModelEvents(DecisionItemViewModelIntelligenceTab* viewModel) override;
    void OnUnregisterViewModelEvents(DecisionItemViewModelIntelligenceTab* viewModel) override;

private:
    void UpdateCurrentRepeatCountField(DecisionItemViewModelIntelligenceTab& viewModel);
    void UpdateExecutionModeField(DecisionItemViewModelIntelligenceTab& viewModel);
    /// Shown only while the maximum is above 0 (0 or less repeats for ever).
    void UpdateCurrentRepeatCountFieldDisplay();
    /// Shown only while the decision has more than one action.
    void UpdateExecutionModeFieldDisplay();

    Platform::Handle<Platform::Toolkit::Toggle> keepRunningUntilFinishedToggle_;
    Platform::Handle<Platform::Toolkit::IntegerField> maxRepeatCountField_;
    Platform::Handle<Platform::Toolkit::IntegerField> currentRepeatCountField_;
    Platform::Handle<ActionListViewIntelligenceTab> listView_;
    Platform::Handle<Platform::Toolkit::EnumField> executionModeField_;
    Platform::Subscription maxRepeatCountChanged_;
    Platform::Subscription listItemAdded_;
    Platform::Subscription listItemRemoved_;
    Platform::Subscription actionMirrored_;
};

/// A referenced target filter's name, without rename or remove.
class TargetFilterNameItemViewIntelligenceTab final
    : public BasicNameItemView<TargetFilterItemViewModelDecisionTab> {
public:
    TargetFilterNameItemViewIntelligenceTab()
        : BasicNameItemView(false, false) {}
};

/// The Decision tab's own target-filter references of the decision. The selected one shows in the
/// decision's sub view.
class TargetFilterListViewIntelligenceTab final
    : public MainBasicListView<TargetFilterListViewModelDecisionTab, TargetFilterItemViewModelDecisionTab,
                               DecisionSubViewIntelligenceTab> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override;
    std::unique_ptr<Platform::Toolkit::Element> MakeCellControls() override;
    void OnInitSubView(DecisionSubViewIntelligenceTab* subView) override;
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;

private:
    Platform::Subscription detailHidden_;
};

/// The foldout "Target Filters": the decision's disabled "Has No Target" toggle, and the list, shown
/// only while the decision has targets.
class TargetFilterContainerViewIntelligenceTab final : public CognaraViewMemberOf<DecisionItemViewModel> {
public:
    TargetFilterContainerViewIntelligenceTab();

    void InitSubView(DecisionSubViewIntelligenceTab* subView);

    [[nodiscard]] Platform::Toolkit::Toggle* GetHasNoTargetToggle() const { return hasNoTargetToggle_.Get(); }
    [[nodiscard]] Platform::Toolkit::Element* GetListContainer() const { return container_.Get(); }
    [[nodiscard]] TargetFilterListViewIntelligenceTab* GetListView() const { return listView_.Get(); }

protected:
    void OnUpdateView(DecisionItemViewModel* viewModel) override;
    void OnRefreshView(DecisionItemViewModel* viewModel) override;
    void OnResetView() override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<Platform::Toolkit::Toggle> hasNoTargetToggle_;
    Platform::Handle<Platform::Toolkit::Element> container_;
    Platform::Handle<TargetFilterListViewIntelligenceTab> listView_;
    Platform::Subscription hasNoTargetChanged_;
};

} // namespace Vantorel::Cognara::UI
