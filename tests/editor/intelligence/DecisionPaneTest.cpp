// A decision's pane in the Intelligence tab: its actions mirrored from the Decision tab, its
// repeat and execution-mode fields, and its target filters.
#include "editor/intelligence/IntelligenceTabFixture.h"

#include "vantorel/decision/library/WaitActions.h"
#include "vantorel/editor/decisions/ActionViewModels.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/intelligence/ActionViewModelsIntelligenceTab.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

using Common::UI::Extensions::ElementExtension;

// Shows a decision in the Intelligence tab by clicking its maker and then its row, and checks that
// pane against the Decision tab's list and the runtime. The actions under a maker's row are a
// mirror: edits go through SourceActions, the model takes them, and the mirrors of the makers
// listing the decision must then hold the same models in the same order. Selecting is what binds
// the pane, so a change the pane is not told of is seen when the decision is shown again. The last
// test ticks the runtime of a running copy and compares the rows of two makers that share a
// decision.
class DecisionPane : public Fixtures::IntelligenceTabFixture {
protected:
    /// Opens the editor and selects `decision` in the pane of `maker`.
    void ShowDecision(const std::string& maker, const std::string& decision) {
        // The maker goes first because its selection puts its own decisions into the container.
        // The row index below is the one in that maker's list, which need not be the decision's
        // place in the Decision tab.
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
            // A maker that does not list the decision adds no entry, so the size of the result is
            // the number of makers that do.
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
        // Read from the model afresh at each call. The comparison is by address, so a mirror must
        // hold the model's own actions, in the same order.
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
    // Chase is back at three actions, 3 + 1 - 1, so index 2 is the last place and the first action
    // moves there.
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
    // Leaves one of the three actions, so the field starts hidden and the add below crosses from
    // one to two.
    SourceActions("Chase").RemoveItemAt(0);
    SourceActions("Chase").RemoveItemAt(0);
    ShowDecision("Fight", "Chase");
    EXPECT_FALSE(ElementExtension::IsDisplaying(*Actions().GetExecutionModeField()));
    ASSERT_NE(SourceActions("Chase").CreateItem(&Platform::TypeOf<Lib::Wait>()), nullptr);
    // No frame is run between the add and this check, so the field has to react to the add itself.
    EXPECT_TRUE(ElementExtension::IsDisplaying(*Actions().GetExecutionModeField()));
}

TEST_F(DecisionPane, ADecisionWithoutTargetsHidesItsTargetFilters) {
    OpenSkirmish();
    ShowDecision("Survive", "Rest");
    // Taken once and used again after Hide is shown, so the pane is expected to rebind this view,
    // not to replace it.
    TargetFilterContainerViewIntelligenceTab& filters = *Decision().GetTargetFilterContainerView();
    EXPECT_TRUE(filters.GetHasNoTargetToggle()->GetValue());
    EXPECT_FALSE(ElementExtension::IsDisplaying(*filters.GetListContainer()));
    ShowDecision("Survive", "Hide");
    EXPECT_TRUE(ElementExtension::IsDisplaying(*filters.GetListContainer()));
    // Unlike the actions, the filters are not mirrored: the pane shows the Decision tab's own list
    // view model, compared here by address.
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
    // Showing the filter's detail must also drop the action list's selection, or a row would stay
    // selected without its detail.
    EXPECT_EQ(actions.GetSelectedItem(), nullptr);
}

// A decision that two makers list runs as the state of one of them: only that maker's row, and its
// actions, follow the running decision; the other row shows Start and a repeat count of 0.
TEST_F(DecisionPane, ASharedDecisionShowsItsLiveStateOnlyInTheRowOfTheMakerThatRunsIt) {
    std::string document = Fixtures::ReadEditorTestData("skirmish.json");
    // The text is edited before it is opened. The 8 is the length of the word with both quotes, 6
    // + 2, so the list entry is replaced whole and gets Rest behind it.
    document.replace(document.find("\"Attack\""), 8, R"("Attack", "Rest")"); // Fight lists Rest too
    const std::string forEver = R"("MaxRepeatCount": 0)";                    // counts no repeat
    // The search starts at Rest's name, so the limit that changes is the first one of 0 after it
    // and not that of a decision further up.
    document.replace(document.find(forEver, document.find(R"("Name": "Rest")")), forEver.size(),
                     R"("MaxRepeatCount": 9)");
    Open(document, true);
    std::vector<DecisionItemViewModelIntelligenceTab*> rows;
    for (const auto& maker : Makers().GetItems()) {
        rows.push_back(maker->GetDecisionListViewModel()->GetItemByName("Rest"));
        ASSERT_NE(rows.back(), nullptr);
    }
    // Both vectors get their full size before the handlers are made; a handler keeps its row's
    // index by value and writes to that place.
    std::vector<std::vector<Status>> raised(rows.size());
    std::vector<int> repeatNotes(rows.size(), 0);
    std::vector<Platform::Subscription> watches;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        watches.push_back(
            rows[i]->StatusChanged().Subscribe([&raised, i](Status status) { raised[i].push_back(status); }));
        watches.push_back(rows[i]->PropertyChanged().Subscribe(
            [&repeatNotes, i](Platform::Object&,
                              const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
                repeatNotes[i] += args.propertyName == "CurrentRepeatCount" ? 1 : 0;
            }));
    }

    const std::shared_ptr<Cognara>& intelligence = asset_.GetRuntime();
    intelligence->MakeDecision(nullptr); // no entities: only Rest, which wants no target, can win
    // 40 ticks of 0.1 are about 4 seconds against about 3 for one round, so Rest is in its second
    // round: the repeat count is above 0 and still far below the limit of 9.
    for (int step = 0; step < 40; ++step) {
        intelligence->ExecuteDecision(0.1f); // three waits of a second each: Rest repeats
    }
    const Vantorel::Cognara::Decision& rest = *rows.front()->GetModel()->GetRuntime();
    ASSERT_EQ(intelligence->GetCurrentDecision(), &rest);
    ASSERT_GT(rest.GetTask().GetCurrentRepeatCount(), 0);
    const DecisionMaker* running = rest.GetContext().decisionMaker.Get();
    int runningRows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DecisionItemViewModelIntelligenceTab& row = *rows[i];
        SCOPED_TRACE(row.GetDecisionMakerViewModel()->GetName());
        const bool runs = row.GetDecisionMakerViewModel()->GetModel()->GetRuntime().get() == running;
        runningRows += runs ? 1 : 0;
        EXPECT_EQ(row.GetContextViewModel()->IsMatchContext(), runs);
        EXPECT_EQ(row.GetCurrentStatus(), runs ? rest.GetCurrentStatus() : Status::Start);
        EXPECT_EQ(row.GetCurrentRepeatCount(), runs ? rest.GetTask().GetCurrentRepeatCount() : 0);
        EXPECT_EQ(repeatNotes[i] > 0, runs);
        // The other row is notified too, but with Start alone. A row that raised nothing would
        // satisfy the checks on its values without having been told anything.
        ASSERT_FALSE(raised[i].empty());
        EXPECT_EQ(std::count(raised[i].begin(), raised[i].end(), Status::Running) > 0, runs);
        if (!runs) {
            EXPECT_EQ(std::count(raised[i].begin(), raised[i].end(), Status::Start),
                      static_cast<std::ptrdiff_t>(raised[i].size()));
        }
        // The rows share the actions' runtime objects as well, so an action in the other row must
        // show Start even while that object is running.
        for (const auto& action : row.GetActionListViewModel()->GetItems()) {
            EXPECT_EQ(action->GetCurrentStatus(),
                      runs ? action->GetModel()->GetRuntime()->GetCurrentStatus() : Status::Start);
        }
    }
    // Without this the loop could also pass if no maker matched the running one and all rows
    // showed Start.
    EXPECT_EQ(runningRows, 1);
}

} // namespace
} // namespace Vantorel::Cognara::UI
