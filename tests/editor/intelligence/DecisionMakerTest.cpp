// The Intelligence tab's decision makers: their rows, their pass results, adding, removing and
// renaming them, and when the intelligence decides again.
#include "editor/intelligence/IntelligenceTabFixture.h"

#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

// Opens the skirmish intelligence in the editor, changes it through the tab's controls and view
// models, and compares the rows on screen, the models behind them and the runtime objects that
// decide. A pass writes its results into the context view models of the makers and their
// decisions, and the list cells take them over when panel_.Update() runs a frame, so tests that
// read cells or row classes update the panel first. Edits are checked through asset_.records and
// passes through the runtime's ContextChanged. Tests that open with true work on a running copy
// and call MakeDecision on the runtime themselves where they need a pass.
class DecisionMakers : public Fixtures::IntelligenceTabFixture {
protected:
    /// Types `name` into the decision maker creator and presses its button.
    void CreateMaker(const std::string& name) {
        DecisionMakerItemCreatorView& creator = *MakerContainer().GetCreatorView();
        creator.GetNameField()->GetTextInput().EditText(name);
        creator.GetCreateButton()->Press();
    }
    [[nodiscard]] bool CanCreate() {
        return MakerContainer().GetCreatorView()->GetCreateButton()->IsEnabledSelf();
    }
};

TEST_F(DecisionMakers, EachRowMirrorsItsMakerAndItsDecisions) {
    OpenSkirmish();
    // The loop below visits rows alone, so a maker left without a row would go unnoticed if the
    // two counts were not compared first.
    ASSERT_EQ(Makers().GetItems().size(), Model().GetDecisionMakers().GetItems().size());
    for (const auto& maker : Makers().GetItems()) {
        std::vector<std::string> rows;
        for (const auto& decision : maker->GetDecisionListViewModel()->GetItems()) {
            rows.push_back(decision->GetName());
            EXPECT_EQ(decision->GetDecisionMakerViewModel(), maker.get());
            ASSERT_NE(decision->GetDecisionViewModel(), nullptr);
            EXPECT_EQ(decision->GetDecisionViewModel()->GetModel(), decision->GetModel());
        }
        // Comparing whole vectors checks the order as well: rows Chase, Attack against names
        // Attack, Chase fail though both hold the same two.
        EXPECT_EQ(rows, maker->GetModel()->GetDecisionNames());
    }
}

TEST_F(DecisionMakers, EveryPassRefreshesEachMakerAndEachOfItsDecisions) {
    OpenSkirmish(); // the opening's pass
    int winners = 0;
    int winningDecisions = 0;
    for (const auto& maker : Makers().GetItems()) {
        const DecisionMakerContext record = maker->GetContextViewModel()->GetContext();
        EXPECT_EQ(record.decisionMaker.Get(), maker->GetModel()->GetRuntime().get());
        EXPECT_FALSE(record.GetBestDecisionName().empty());
        winners += record.isWinner ? 1 : 0;
        for (const auto& decision : maker->GetDecisionListViewModel()->GetItems()) {
            const Decision& runtime = *decision->GetModel()->GetRuntime();
            // The record is looked up in this maker and not in the runtime decision, because a
            // decision listed by two makers is one runtime object but can have a record under each
            // of them.
            const DecisionPassRecord* kept = record.decisionMaker->FindDecisionRecord(runtime);
            ASSERT_NE(kept, nullptr); // also when another maker lists the decision too
            const DecisionContextViewModel& context = *decision->GetContextViewModel();
            EXPECT_EQ(context.GetContext().decisionMaker.Get(), record.decisionMaker.Get());
            EXPECT_FLOAT_EQ(context.GetScore(), kept->context.finalScore);
            EXPECT_EQ(context.GetConsiderationRecords().size(), runtime.GetConsiderations().size());
            EXPECT_EQ(context.GetTargetName(), "None"); // the editor's pass has no targets
            if (context.GetContext().isWinner) {
                ++winningDecisions;
                EXPECT_TRUE(record.isWinner); // under the winning maker only
            }
        }
    }
    // Both totals are taken over all makers. Together with the check in the loop that a winning
    // decision lies under the winning maker, one and one leave a single winning pair; 0 would mean
    // that no record is marked, 2 that two records carry the mark.
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(winningDecisions, 1);
    EXPECT_EQ(Makers()
                  .GetItemByName(ViewModel().GetContextViewModel().GetContext().bestDecisionMaker->GetName())
                  ->GetContextViewModel()
                  ->GetContext()
                  .isWinner,
              true);
}

TEST_F(DecisionMakers, ARecordIsEmptyAfterAModelChangeUntilTheNextPass) {
    OpenSkirmish();
    DecisionMakerItemViewModel& fight = Maker("Fight");
    auto model = fight.GetModel();
    fight.GetContextViewModel()->SetModel(nullptr);
    fight.GetContextViewModel()->SetModel(model);
    EXPECT_FLOAT_EQ(fight.GetContextViewModel()->GetScore(), 0.0f);
    EXPECT_EQ(fight.GetContextViewModel()->GetBestDecisionName(), "");
    // The cells follow at the next frame.
    panel_.Update();
    const Platform::Toolkit::MultiColumnListControl& list = *MakerContainer().GetListView()->GetListView();
    const auto cellText = [&](std::string_view column) {
        const auto row = static_cast<std::size_t>(fight.GetIndex());
        return list.GetCell(*list.GetRow(row), column)->Query<Platform::Toolkit::Label>()->GetText();
    };
    EXPECT_EQ(cellText("Score"), "0.000");
    EXPECT_EQ(cellText(DecisionMakerListView::DecisionColumnName), "");
    // The pass fills the record at once, but the cell needs another frame, so the name is checked
    // before the update and the cell after it.
    ViewModel().MakeDecision();
    EXPECT_FALSE(fight.GetContextViewModel()->GetBestDecisionName().empty());
    panel_.Update();
    EXPECT_EQ(cellText(DecisionMakerListView::DecisionColumnName),
              fight.GetContextViewModel()->GetBestDecisionName());
}

TEST_F(DecisionMakers, OnlyTheFirstAddAndTheRemovesThatLeaveSomeDecide) {
    OpenSkirmish();
    // Counting starts after the opening, so that the opening's own pass is not part of the numbers
    // below.
    CountPasses();
    // The expected count runs 0, 1, 1, 2, 2: removing Fight leaves Survive to choose from and
    // decides, removing Survive leaves nothing to decide, Roam is the first maker in an empty list
    // and decides, Guard joins an existing one and does not.
    Makers().TryRemoveItem(&Maker("Fight"));
    EXPECT_EQ(passes_, 1);
    Makers().TryRemoveItem(&Maker("Survive"));
    EXPECT_EQ(passes_, 1);

    CreateMaker("Roam");
    EXPECT_EQ(passes_, 2);
    CreateMaker("Guard");
    EXPECT_EQ(passes_, 2);
    EXPECT_EQ(Model().GetDecisionMakers().GetItems().size(), 2u);
    EXPECT_EQ(asset_.records,
              (std::vector<std::string>{"Remove Item: DecisionMakerModel", "Remove Item: DecisionMakerModel",
                                        "Add Item: DecisionMakerModel", "Add Item: DecisionMakerModel"}));
    // A new maker resolves decision names in the intelligence's decisions.
    EXPECT_EQ(Maker("Roam").GetModel()->GetDecisionContainer(), &Model().GetDecisions());
}

// Every maker lets go of a decision removed in the Decision tab before the one pass that follows.
TEST_F(DecisionMakers, RemovingASharedDecisionDecidesOnceWhenNoMakerListsItAnyMore) {
    OpenSkirmish();
    DecisionListViewModel& decisions = ViewModel().GetDecisionListViewModel();
    DecisionItemViewModelIntelligenceTab* shared = nullptr;
    ASSERT_TRUE(Maker("Survive").GetDecisionListViewModel()->TryCreateItem(
        decisions.GetItemByName("Chase")->GetModel(), shared));
    SelectMaker("Fight"); // its creator follows the rows that go
    // Counts a maker twice while it has Chase both as a row and as a name in its model, so two
    // makers listing it fully give 4, and the sum is 0 once both layers of both makers are clear.
    const auto makersListing = [&] {
        std::size_t listing = 0;
        for (const auto& maker : Makers().GetItems()) {
            listing += maker->GetDecisionListViewModel()->GetItemByName("Chase") != nullptr ? 1 : 0;
            listing += maker->GetModel()->HasDecision("Chase") ? 1 : 0;
        }
        return listing;
    };
    // One entry per pass, holding the sum at that moment. The single expected 0 thus checks two
    // things: {0, 0} would be a second pass, and {2} a pass made while one maker still listed
    // Chase.
    std::vector<std::size_t> listingAtPasses;
    const auto watch = asset_.GetRuntime()->ContextChanged.Subscribe(
        [&](const CognaraContext&) { listingAtPasses.push_back(makersListing()); });

    ASSERT_TRUE(decisions.TryRemoveItem(decisions.GetItemByName("Chase")));
    EXPECT_EQ(listingAtPasses, std::vector<std::size_t>{0});
    for (const auto& maker : Makers().GetItems()) {
        EXPECT_NE(maker->GetContextViewModel()->GetBestDecisionName(), "Chase");
        for (const auto& row : maker->GetDecisionListViewModel()->GetItems()) {
            // A row may be without a record, but one it has must be for its own decision, so a
            // record that stayed at its old position while the rows moved up is caught.
            const Decision* recorded = row->GetContextViewModel()->GetContext().decision.Get();
            EXPECT_TRUE(recorded == nullptr || recorded == row->GetModel()->GetRuntime().get());
        }
    }
}

TEST_F(DecisionMakers, RenamingRecordsOnlyARealChange) {
    OpenSkirmish();
    DecisionMakerItemViewModel& fight = Maker("Fight");
    int notified = 0;
    const auto watch = fight.PropertyChanged().Subscribe([&](auto&, const auto&) { ++notified; });
    fight.SetName("Fight");
    EXPECT_TRUE(asset_.records.empty());
    EXPECT_EQ(notified, 0);
    // Goes through the list, which must pass the change on once: one edit record with the new
    // name, one notification, and a model that is found under Brawl.
    EXPECT_TRUE(Makers().TryRenameItem(&fight, "Brawl"));
    EXPECT_EQ(asset_.records, std::vector<std::string>{"DecisionMakerViewModel Name Changed: Brawl"});
    EXPECT_EQ(notified, 1);
    EXPECT_NE(Model().GetDecisionMakers().GetItemByName("Brawl"), nullptr);
}

TEST_F(DecisionMakers, ARunningCopyNeitherCreatesNorDecides) {
    OpenSkirmish(true);
    CountPasses();
    // A name is typed first, so the disabled button is due to the running copy and not to an empty
    // field.
    MakerContainer().GetCreatorView()->GetNameField()->GetTextInput().EditText("Roam");
    EXPECT_FALSE(CanCreate());
    Makers().TryRemoveItem(&Maker("Fight"));
    EXPECT_EQ(passes_, 0);
}

// The running agent drives the intelligence: its maker's status reaches the row only on a running copy.
TEST_F(DecisionMakers, TheLiveStatusIsFollowedOnARunningCopyOnly) {
    for (const bool runtime : {false, true}) {
        OpenSkirmish(runtime);
        int changes = 0;
        std::vector<Platform::Subscription> watches;
        for (const auto& maker : Makers().GetItems()) {
            watches.push_back(maker->StatusChanged().Subscribe([&](Status) { ++changes; }));
        }
        const std::shared_ptr<Cognara>& intelligence = asset_.GetRuntime();
        // Both turns take the same two steps, a decision and one tick of 0.1, so the way the
        // editor was opened is what accounts for a status change reaching the rows.
        intelligence->MakeDecision(nullptr);
        intelligence->ExecuteDecision(0.1f);
        EXPECT_EQ(changes > 0, runtime);
        controller_.CloseEditor();
    }
}

TEST_F(DecisionMakers, SelectingARowShowsItsPaneAndAnEmptySelectionHidesIt) {
    OpenSkirmish();
    // The list selects its first row when it fills.
    EXPECT_TRUE(Common::UI::Extensions::ElementExtension::IsDisplaying(MakerPane()));
    SelectMaker("Survive");
    EXPECT_EQ(MakerPane().GetMainView()->GetViewModel(), &Maker("Survive"));
    EXPECT_EQ(DecisionContainer().GetListView()->GetViewModel(), Maker("Survive").GetDecisionListViewModel());
    MakerContainer().GetListView()->ClearSelection();
    EXPECT_FALSE(Common::UI::Extensions::ElementExtension::IsDisplaying(MakerPane()));
}

// The records are those of the running copy's own passes, as the game makes them, and the cells
// show them at the next frame.
TEST_F(DecisionMakers, ARunningCopysPassesRefreshEveryRow) {
    OpenSkirmish(true);
    asset_.GetRuntime()->MakeDecision(nullptr);
    panel_.Update();
    std::vector<std::string> shown;
    for (const Platform::Toolkit::Label* label : MakerContainer().QueryAll<Platform::Toolkit::Label>()) {
        shown.push_back(label->GetText());
    }
    float best = 0.0f;
    for (const auto& maker : Makers().GetItems()) {
        const DecisionMakerContextViewModel& context = *maker->GetContextViewModel();
        best = std::max(best, context.GetScore());
        EXPECT_NE(std::find(shown.begin(), shown.end(), context.GetBestDecisionName()), shown.end());
        char score[16];
        // Formats the score with three decimals as the cell does, so 0.5 is looked for as 0.500;
        // snprintf cuts the text at the buffer's size instead of writing past it.
        std::snprintf(score, sizeof score, "%.3f", static_cast<double>(context.GetScore()));
        EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(score)), shown.end()) << score;
    }
    // Guards the loop above against passing on cleared rows: with scores of 0, cells still at
    // 0.000 would match without the pass having reached them.
    EXPECT_GT(best, 0.0f);
}

// A rename runs no pass; the best decision's cell still shows the new name at the next frame.
TEST_F(DecisionMakers, TheBestDecisionsCellFollowsARename) {
    OpenSkirmish();
    panel_.Update();
    const std::string best = Maker("Fight").GetContextViewModel()->GetBestDecisionName();
    DecisionListViewModel& decisions = ViewModel().GetDecisionListViewModel();
    ASSERT_TRUE(decisions.TryRenameItem(decisions.GetItemByName(best), "Pounce"));
    panel_.Update();
    std::vector<std::string> shown;
    for (const Platform::Toolkit::Label* label : MakerContainer().QueryAll<Platform::Toolkit::Label>()) {
        shown.push_back(label->GetText());
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Pounce"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), best), shown.end());
}

// The mark follows each row's record in edit mode; on a running copy no row carries it, though the
// records still name the winners.
TEST_F(DecisionMakers, OnlyEditModeMarksTheRowsOfTheWinningMakerAndDecision) {
    const auto markedRows = [](const Platform::Toolkit::MultiColumnListControl& list, std::size_t count) {
        std::vector<std::size_t> marked;
        for (std::size_t row = 0; row < count; ++row) {
            if (list.GetRow(row)->HasClass("winner")) {
                marked.push_back(row);
            }
        }
        return marked;
    };
    for (const bool runtime : {false, true}) {
        SCOPED_TRACE(runtime ? "runtime" : "edit");
        OpenSkirmish(runtime);
        if (runtime) {
            // Edit mode already has its records from the opening's pass; the running copy gets
            // them from this call.
            asset_.GetRuntime()->MakeDecision(nullptr);
        }
        panel_.Update();
        std::vector<std::size_t> winningMakers;
        for (const auto& maker : Makers().GetItems()) {
            if (maker->GetContextViewModel()->GetContext().isWinner) {
                winningMakers.push_back(static_cast<std::size_t>(maker->GetIndex()));
            }
        }
        // Needed before front() below. It also shows that the running copy does have a winner, so
        // its empty list of marked rows is not due to missing records.
        ASSERT_EQ(winningMakers.size(), 1U);
        EXPECT_EQ(markedRows(*MakerContainer().GetListView()->GetListView(), Makers().GetItems().size()),
                  runtime ? std::vector<std::size_t>{} : winningMakers);

        DecisionMakerItemViewModel& winner = *Makers().GetItems()[winningMakers.front()];
        // The decision list shows the selected maker's decisions, so the winner must be selected
        // before its rows are read; SelectMaker also runs the frame that updates them.
        SelectMaker(winner.GetName());
        std::vector<std::size_t> winningDecisions;
        for (const auto& decision : winner.GetDecisionListViewModel()->GetItems()) {
            if (decision->GetContextViewModel()->GetContext().isWinner) {
                winningDecisions.push_back(static_cast<std::size_t>(decision->GetIndex()));
            }
        }
        ASSERT_EQ(winningDecisions.size(), 1U);
        EXPECT_EQ(markedRows(*DecisionContainer().GetListView()->GetListView(),
                             winner.GetDecisionListViewModel()->GetItems().size()),
                  runtime ? std::vector<std::size_t>{} : winningDecisions);
        controller_.CloseEditor();
    }
}

} // namespace
} // namespace Vantorel::Cognara::UI
