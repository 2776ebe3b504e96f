// A decision's pane in the Intelligence tab: its actions mirrored from the Decision tab, its
// repeat and execution-mode fields, and its target filters.
#include "editor/intelligence/IntelligenceTabFixture.h"

#include "vantorel/decision/library/WaitActions.h"
#include "vantorel/editor/decisions/ActionViewModels.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/intelligence/ActionViewModelsIntelligenceTab.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

using Common::UI::Extensions::ElementExtension;

class DecisionPane : public Fixtures::IntelligenceTabFixture {
protected:
    /// Opens the editor and selects `decision` in the pane of `maker`.
    void ShowDecision(const std::string& maker, const std::string& decision) {
        SelectMaker(maker);
        DecisionListViewModelIntelligenceTab& decisions = *Maker(maker).GetDecisionListViewModel();
        DecisionContainer().GetListView()->GetListView()->ClickRow(
            decisions.GetItemByName(decision)->GetIndex());
        panel_.Update();
    }
    [[nodiscard]] DecisionMainViewIntelligenceTab& Decision() {
        return *MakerPane().GetSubView()->GetDecisionView()->GetMainView();
    }
    [[nodiscard]] ActionContainerViewIntelligenceTab& Actions() {
        return *Decision().GetActionContainerView();
    }
    [[nodiscard]] ActionListViewModel& SourceActions(const std::string& decision) {
        return ViewModel().GetDecisionListViewModel().GetItemByName(decision)->GetActionListViewModel();
    }
    /// The models of every decision maker's mirror of `decision`, in order.
    [[nodiscard]] std::vector<std::vector<const ActionModel*>> Mirrors(const std::string& decision) {
        std::vector<std::vector<const ActionModel*>> mirrors;
        for (const auto& maker : Makers().GetItems()) {
            if (auto* row = maker->GetDecisionListViewModel()->GetItemByName(decision)) {
                std::vector<const ActionModel*> models;
                for (const auto& action : row->GetActionListViewModel()->GetItems()) {
                    models.push_back(action->GetModel().get());
                }
                mirrors.push_back(models);
            }
        }
        return mirrors;
    }
};

TEST_F(DecisionPane, EveryMirrorFollowsTheDecisionTabsAddsRemovesAndMovesSilently) {
    OpenSkirmish();
    DecisionItemViewModelIntelligenceTab* second = nullptr;
    ASSERT_TRUE(Maker("Survive").GetDecisionListViewModel()->TryCreateItem(
        ViewModel().GetDecisionListViewModel().GetItemByName("Chase")->GetModel(), second));
    int added = 0;
    const auto watch = second->GetActionListViewModel()->ItemAdded().Subscribe(
        [&](ActionItemViewModelIntelligenceTab*) { ++added; });
    const auto expectMirrorsFollow = [&] {
        std::vector<const ActionModel*> models;
        for (const auto& action : Model().GetDecisions().GetItemByName("Chase")->GetActionList()) {
            models.push_back(action.get());
        }
        const auto mirrors = Mirrors("Chase");
        ASSERT_EQ(mirrors.size(), 2u);
        EXPECT_EQ(mirrors[0], models);
        EXPECT_EQ(mirrors[1], models);
    };

    ASSERT_NE(SourceActions("Chase").CreateItem(&Platform::TypeOf<Lib::Wait>()), nullptr);
    expectMirrorsFollow();
    EXPECT_EQ(added, 0);
    SourceActions("Chase").RemoveItemAt(0);
    expectMirrorsFollow();
    SourceActions("Chase").NotifyItemIndexChanged(0, 2); // as a drag in the Decision tab reports it
    expectMirrorsFollow();
    // The mirror itself never writes the model.
    EXPECT_FALSE(second->GetActionListViewModel()->TryRemoveItem(
        second->GetActionListViewModel()->GetItems()[0].get()));
    expectMirrorsFollow();
}

TEST_F(DecisionPane, TheRepeatCountAndTheExecutionModeShowOnlyWhereTheyMatter) {
    OpenSkirmish();
    ShowDecision("Fight", "Chase");
    EXPECT_FALSE(ElementExtension::IsDisplaying(*Actions().GetCurrentRepeatCountField())); // 0: for ever
    EXPECT_TRUE(ElementExtension::IsDisplaying(*Actions().GetExecutionModeField()));       // three actions
    EXPECT_FALSE(Actions().GetMaxRepeatCountField()->IsEnabledSelf());

    ViewModel().GetDecisionListViewModel().GetItemByName("Chase")->SetMaxRepeatCount(3);
    SourceActions("Chase").RemoveItemAt(0);
    SourceActions("Chase").RemoveItemAt(0);
    EXPECT_FALSE(ElementExtension::IsDisplaying(*Actions().GetExecutionModeField()));
    ShowDecision("Fight", "Attack");
    ShowDecision("Fight", "Chase"); // the max count notifies nothing: the next showing reads it
    EXPECT_TRUE(ElementExtension::IsDisplaying(*Actions().GetCurrentRepeatCountField()));
}

// The mirror takes a new action without ItemAdded: the field must follow all the same.
TEST_F(DecisionPane, TheExecutionModeShowsOnceASecondActionIsAddedInTheDecisionTab) {
    OpenSkirmish();
    SourceActions("Chase").RemoveItemAt(0);
    SourceActions("Chase").RemoveItemAt(0);
    ShowDecision("Fight", "Chase");
    EXPECT_FALSE(ElementExtension::IsDisplaying(*Actions().GetExecutionModeField()));
    ASSERT_NE(SourceActions("Chase").CreateItem(&Platform::TypeOf<Lib::Wait>()), nullptr);
    EXPECT_TRUE(ElementExtension::IsDisplaying(*Actions().GetExecutionModeField()));
}

TEST_F(DecisionPane, ADecisionWithoutTargetsHidesItsTargetFilters) {
    OpenSkirmish();
    ShowDecision("Survive", "Rest");
    TargetFilterContainerViewIntelligenceTab& filters = *Decision().GetTargetFilterContainerView();
    EXPECT_TRUE(filters.GetHasNoTargetToggle()->GetValue());
    EXPECT_FALSE(ElementExtension::IsDisplaying(*filters.GetListContainer()));
    ShowDecision("Survive", "Hide");
    EXPECT_TRUE(ElementExtension::IsDisplaying(*filters.GetListContainer()));
    EXPECT_EQ(filters.GetListView()->GetViewModel(),
              &ViewModel().GetDecisionListViewModel().GetItemByName("Hide")->GetTargetFilterListViewModel());
}

TEST_F(DecisionPane, OneDetailAtATimeAndHidingADetailClearsItsList) {
    OpenSkirmish();
    ShowDecision("Fight", "Chase");
    DecisionSubViewIntelligenceTab& detail = *MakerPane().GetSubView()->GetDecisionView()->GetSubView();
    ActionListViewIntelligenceTab& actions = *Actions().GetListView();
    actions.GetListView()->ClickRow(1);
    EXPECT_TRUE(ElementExtension::IsDisplaying(*detail.GetActionView()));
    EXPECT_FALSE(detail.GetActionView()->IsEnabledSelf());
    EXPECT_EQ(actions.GetSelectedItem()->GetCurrentStatus(), Status::Start); // edit mode: nothing runs

    Decision().GetTargetFilterContainerView()->GetListView()->GetListView()->ClickRow(0);
    EXPECT_TRUE(ElementExtension::IsDisplaying(*detail.GetTargetFilterView()));
    EXPECT_FALSE(ElementExtension::IsDisplaying(*detail.GetActionView()));
    EXPECT_EQ(actions.GetSelectedItem(), nullptr);
}

} // namespace
} // namespace Vantorel::Cognara::UI
