// A decision's considerations in the Intelligence tab: the mirror of the Decision tab's references,
// each one's record of the last pass, and the read-only detail with its raw input field.
#include "editor/intelligence/IntelligenceTabFixture.h"

#include "vantorel/common/curves/InfluenceCurveUtils.h"
#include "vantorel/editor/considerations/ConsiderationTabViews.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/intelligence/ConsiderationContextViewModel.h"
#include "vantorel/editor/intelligence/ConsiderationViewModelsIntelligenceTab.h"
#include "vantorel/editor/intelligence/ConsiderationViewsIntelligenceTab.h"
#include "vantorel/editor/status/ScoreTargetItemViews.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

using Common::UI::Extensions::ElementExtension;

// Opens one consideration's detail through the panes and checks the numbers shown there against
// the decision's score. The accessors walk from the view models or the maker pane on each call and
// keep nothing, so they give what is there at that moment, also after a selection has changed. The
// state kept here is the pair of counters at the end.
class ConsiderationPane : public Fixtures::IntelligenceTabFixture {
protected:
    // The name must be in the maker's list, since the result is dereferenced unchecked. One
    // decision may stand under several makers, which is why the maker is part of the lookup.
    [[nodiscard]] DecisionItemViewModelIntelligenceTab& Row(const std::string& maker,
                                                            const std::string& decision) {
        return *Maker(maker).GetDecisionListViewModel()->GetItemByName(decision);
    }
    // The decision's own list of references as the Decision tab edits it; the mirrors in the
    // Intelligence tab are expected to follow this one.
    [[nodiscard]] ConsiderationListViewModelDecisionTab& References(const std::string& decision) {
        return ViewModel()
            .GetDecisionListViewModel()
            .GetItemByName(decision)
            ->GetConsiderationListViewModel();
    }
    [[nodiscard]] ConsiderationItemViewModel& Consideration(const std::string& name) {
        return *ViewModel().GetConsiderationListViewModel().GetItemByName(name);
    }
    /// Selects `decision` in the pane of `maker`, then its consideration `name`, as clicks would.
    void ShowConsideration(const std::string& maker, const std::string& decision, const std::string& name) {
        // The order matters: the decision's row belongs to the maker's pane, and List() reaches
        // the consideration list through the decision view. The maker and the decision are
        // therefore selected, and the panel updated, before the consideration's row is clicked.
        SelectMaker(maker);
        DecisionContainer().GetListView()->GetListView()->ClickRow(Row(maker, decision).GetIndex());
        panel_.Update();
        auto* mirrored = Row(maker, decision).GetConsiderationListViewModel()->GetItemByName(name);
        List().ClickRow(mirrored->GetIndex());
        panel_.Update();
    }
    [[nodiscard]] DecisionMainViewIntelligenceTab& Decision() {
        return *MakerPane().GetSubView()->GetDecisionView()->GetMainView();
    }
    [[nodiscard]] Platform::Toolkit::MultiColumnListControl& List() {
        return *Decision().GetConsiderationContainerView()->GetListView()->GetListView();
    }
    [[nodiscard]] ConsiderationViewIntelligenceTab& Detail() {
        return *MakerPane().GetSubView()->GetDecisionView()->GetSubView()->GetConsiderationView();
    }
    [[nodiscard]] InputNormalizationViewIntelligenceTab& NormalizationPart() {
        return *Detail().GetInputNormalizationView();
    }
    // Returned as a pointer because there is no field when the consideration has no normalization;
    // tests assert on it before using it.
    [[nodiscard]] Common::UI::ValueField* ValueField() {
        return NormalizationPart().GetInputView()->GetInputValueView()->GetValueField();
    }
    [[nodiscard]] Platform::Toolkit::Element& Cell(std::size_t row, std::string_view column) {
        return *List().GetCell(*List().GetRow(row), column);
    }
    [[nodiscard]] std::string CellText(std::size_t row, std::string_view column) {
        return Cell(row, column).Query<Platform::Toolkit::Label>()->GetText();
    }
    // Keeps the list's order, so comparing the result checks the sequence as well as the
    // membership.
    [[nodiscard]] static std::vector<std::string>
    Names(const ConsiderationListViewModelIntelligenceTab& list) {
        std::vector<std::string> names;
        for (const auto& item : list.GetItems()) {
            names.push_back(item->GetName());
        }
        return names;
    }

    /// The decision's weight times its considerations' compensated scores, times the momentum bonus
    /// for the decision that runs, is the decision's own score: the rows show the pass's very numbers.
    /// A decision the pass did not score (targets wanted, none there) leaves every row the empty record.
    void ExpectRowsMakeTheDecisionsScore(DecisionItemViewModelIntelligenceTab& row) {
        // With a weight of 2 and two considerations scoring 0.5 and 0.8, the product is 0.8; if
        // the decision is the running one with a bonus of 1.25, the expected score is 1.0.
        const std::shared_ptr<Vantorel::Cognara::Decision>& decision = row.GetModel()->GetRuntime();
        // One flag for the whole decision: either each of its rows has a record or none has, so a
        // partly filled list fails in the loop.
        const bool scored = !row.GetContextViewModel()->GetConsiderationRecords().empty();
        float product = decision->GetWeight();
        for (const auto& consideration : row.GetConsiderationListViewModel()->GetItems()) {
            EXPECT_EQ(consideration->GetContextViewModel()->HasRecord(), scored) << consideration->GetName();
            product *= consideration->GetContextViewModel()->GetScore();
        }
        // Left only after the loop, so that the missing records of an unscored decision are
        // checked too, while its product is compared with nothing.
        if (!scored) {
            return;
        }
        ++scored_;
        // The decision held in the context being this very decision marks the one that was running
        // when the pass scored it; the bonus is multiplied in for that one alone.
        if (decision->GetContext().decision.Get() == decision.get()) {
            product *= decision->GetMomentumBonus();
            ++running_;
        }
        // Compared with a float's tolerance, since multiplying in another order may round the last
        // bits differently.
        EXPECT_FLOAT_EQ(product, row.GetContextViewModel()->GetScore()) << row.GetName();
    }
    // Goes through the makers' rows and not the document's decisions, so a decision listed by two
    // makers is checked, and counted, once for each.
    void ExpectEveryRowMakesItsDecisionsScore() {
        for (const auto& maker : Makers().GetItems()) {
            for (const auto& row : maker->GetDecisionListViewModel()->GetItems()) {
                ExpectRowsMakeTheDecisionsScore(*row);
            }
        }
    }

    // Count the rows compared and those that earned the bonus, so a test can tell that the checks
    // above did not pass for want of scored rows.
    int scored_ = 0;
    int running_ = 0;
};

TEST_F(ConsiderationPane, EveryMakersMirrorFollowsTheDecisionTabSilentlyAndNeverWritesTheModel) {
    OpenSkirmish();
    DecisionItemViewModelIntelligenceTab* shared = nullptr;
    // Puts the existing Chase model under a second maker, so one decision's references have two
    // mirrors to keep in step.
    ASSERT_TRUE(Maker("Survive").GetDecisionListViewModel()->TryCreateItem(
        ViewModel().GetDecisionListViewModel().GetItemByName("Chase")->GetModel(), shared));
    std::vector<ConsiderationListViewModelIntelligenceTab*> mirrors{
        Row("Fight", "Chase").GetConsiderationListViewModel(),
        Row("Survive", "Chase").GetConsiderationListViewModel()};
    int added = 0;
    // Counts what the second mirror announces as added; the count has to stay zero while the
    // mirror's content changes.
    const auto watch =
        mirrors[1]->ItemAdded().Subscribe([&](ConsiderationItemViewModelIntelligenceTab*) { ++added; });
    // The expected names come from the document's model and not from another view model, so both
    // mirrors are held against the source itself, order included.
    const auto expectMirrorsFollow = [&] {
        for (const ConsiderationListViewModelIntelligenceTab* mirror : mirrors) {
            EXPECT_EQ(Names(*mirror), Model().GetDecisions().GetItemByName("Chase")->GetConsiderationNames());
        }
    };
    expectMirrorsFollow();

    // The new reference is appended, which is why the mirror's last item is looked at below. That
    // item must lead to the very view model of the Consideration tab, not to a copy.
    ConsiderationItemViewModelDecisionTab* hurt = nullptr;
    ASSERT_TRUE(References("Chase").TryCreateItem(Consideration("IsHurt").GetModel(), hurt));
    expectMirrorsFollow();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(mirrors[0]->GetItems().back()->GetConsiderationViewModel(), &Consideration("IsHurt"));

    EXPECT_TRUE(References("Chase").TryRemoveItem(std::string("IsNear"))); // in the Decision tab
    expectMirrorsFollow();
    // In its own tab: the reference goes, and the mirrors with it.
    ViewModel().GetConsiderationListViewModel().TryRemoveItem(&Consideration("IsHealthy"));
    expectMirrorsFollow();
    // Chase began with IsNear and IsHealthy, gained IsHurt and lost the first two, one by each way
    // of removal, so one name is left.
    EXPECT_EQ(Names(*mirrors[0]), std::vector<std::string>{"IsHurt"});

    // The document's text is taken before the refused calls: a false result alone would not show
    // that nothing was written. The remaining item is what index 0 stands for.
    const std::string stored = StoredText();
    EXPECT_FALSE(mirrors[0]->TryRemoveItem(mirrors[0]->GetItems()[0].get()));
    EXPECT_FALSE(mirrors[0]->TryRenameItem(mirrors[0]->GetItems()[0].get(), std::string("Renamed")));
    EXPECT_EQ(StoredText(), stored);
    expectMirrorsFollow();
}

// Both modes: in edit mode the editor's pass; on a running copy the agent's passes, the second with the
// decision chosen by the first running and earning its momentum bonus.
TEST_F(ConsiderationPane, AfterEveryPassTheRowsMultiplyToTheDecisionsScore) {
    for (const bool runtime : {false, true}) {
        SCOPED_TRACE(runtime ? "runtime" : "edit");
        OpenSkirmish(runtime);
        // Reset for each mode; otherwise rows counted in the edit turn would satisfy the check of
        // the runtime turn.
        scored_ = 0;
        running_ = 0;
        if (runtime) {
            const std::shared_ptr<Cognara>& intelligence = asset_.GetRuntime();
            intelligence->MakeDecision(nullptr);
            // Executing between the two passes makes the first one's choice the running decision,
            // which the second pass then scores with the bonus.
            intelligence->ExecuteDecision(0.1f);
            intelligence->MakeDecision(nullptr);
        }
        ExpectEveryRowMakesItsDecisionsScore();
        EXPECT_GT(scored_, 0);
        // The records read the mode through the root: a discarded one shows the input's value in edit
        // mode only.
        EXPECT_EQ(Row("Survive", "Rest")
                      .GetConsiderationListViewModel()
                      ->GetItems()
                      .front()
                      ->GetContextViewModel()
                      ->IsRuntime(),
                  runtime);
        // Holds in both directions: at runtime at least one row earned the bonus, and in edit mode
        // none did.
        EXPECT_EQ(running_ > 0, runtime);

        ShowConsideration("Survive", "Rest", "IsHurt"); // no target: scored in both modes
        const auto* row = Row("Survive", "Rest").GetConsiderationListViewModel()->GetItemByName("IsHurt");
        const auto index = static_cast<std::size_t>(row->GetIndex());
        // The editor's pass discards it (its weight cannot beat the bar); on the agent it wins.
        EXPECT_EQ(row->GetContextViewModel()->GetCurrentStatus(),
                  runtime ? ConsiderationStatus::Executed : ConsiderationStatus::Discarded);
        // The one outcome is followed through its three forms: the record's status, the row's
        // status and the style class on the list's row.
        EXPECT_EQ(row->GetCurrentStatus(), runtime ? Status::Success : Status::Aborted);
        EXPECT_TRUE(List().GetRow(index)->HasClass(runtime ? "success" : "aborted"));
        EXPECT_EQ(CellText(index, "Score"), FormatScore(row->GetContextViewModel()->GetScore()));
        EXPECT_EQ(CellText(index, "Target"), "None");
        // The value field shows what was scored, and is for typing in edit mode only.
        ASSERT_NE(ValueField(), nullptr);
        EXPECT_TRUE(ValueField()->GetValue().Equals(row->GetContextViewModel()->GetRawInput()));
        EXPECT_EQ(ValueField()->IsEnabledSelf(), !runtime);
        // Closed at the end of each turn, so the next one opens the skirmish anew in the other
        // mode.
        controller_.CloseEditor();
    }
}

TEST_F(ConsiderationPane, TypingARawInputInEditModeMovesTheRecordAndDecidesOnce) {
    OpenSkirmish();
    ShowConsideration("Fight", "Chase", "IsHealthy");
    // A reference to the record's view model, which is expected to show the new numbers after the
    // pass without being fetched again. The score below is copied instead, because it serves as
    // the old value.
    const ConsiderationContextViewModel& record = *Row("Fight", "Chase")
                                                       .GetConsiderationListViewModel()
                                                       ->GetItemByName("IsHealthy")
                                                       ->GetContextViewModel();
    const float before = Row("Fight", "Chase").GetContextViewModel()->GetScore();
    // Counting starts after the selection, so the count covers the typing and nothing before it.
    CountPasses();

    // The number is followed from here to the screen: 45 / 60 = 0.75 must appear in the record, in
    // the normalized input field and as the input of the curve's graph.
    ValueField()->SetValue(Platform::Value::From(45.0f)); // HealthOverFull divides by 60
    panel_.Update();
    // Exactly one: the value comes back to the bound field after the pass, and that must not set
    // off a second.
    EXPECT_EQ(passes_, 1);
    EXPECT_FLOAT_EQ(
        ViewModel().GetInputListViewModel().GetItemByName("MyHealth")->GetValueObject().Get<float>(), 45.0f);
    EXPECT_FLOAT_EQ(record.GetNormalizedInput(), 0.75f);
    EXPECT_FLOAT_EQ(record.GetRawInput().Get<float>(), 45.0f);
    EXPECT_FLOAT_EQ(NormalizationPart().GetNormalizedInputField()->GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(Detail().GetResponseCurveView()->GetGraph()->GetInput(), 0.75f);
    EXPECT_NE(Row("Fight", "Chase").GetContextViewModel()->GetScore(), before);
    // The input belongs to the document's inputs and not to this row, so the rows of the other
    // decisions are checked as well.
    ExpectEveryRowMakesItsDecisionsScore();
    EXPECT_TRUE(asset_.records.empty()); // a raw input is no part of the document
}

TEST_F(ConsiderationPane, TheEmptyRecordShowsTheCurveAtZeroNoTargetAndTheAbortedStatus) {
    OpenSkirmish();
    ShowConsideration("Fight", "Chase", "IsNear");
    ConsiderationItemViewModelIntelligenceTab& item =
        *Row("Fight", "Chase").GetConsiderationListViewModel()->GetItemByName("IsNear");
    ConsiderationContextViewModel& context = *item.GetContextViewModel();
    ASSERT_TRUE(context.HasRecord());
    // Held in a local, so the same model can be given back after the null. Getting it back does
    // not bring the record back, which is what the checks below rely on.
    const auto model = item.GetModel();
    context.SetModel(nullptr); // as an undo that replaces the model does
    context.SetModel(model);
    panel_.Update();

    EXPECT_FALSE(context.HasRecord());
    // An empty record counts as a normalized input of 0, so the score shown is the curve's value
    // there, which need not be 0.
    const float atZero = Common::InfluenceCurveUtils::Evaluate(0.0f, model->GetResponseCurve());
    const auto index = static_cast<std::size_t>(item.GetIndex());
    EXPECT_EQ(CellText(index, "Score"), FormatScore(atZero));
    EXPECT_EQ(CellText(index, "Target"), "None");
    EXPECT_TRUE(List().GetRow(index)->HasClass("aborted"));
    EXPECT_FLOAT_EQ(NormalizationPart().GetNormalizedInputField()->GetValue(), 0.0f);
    EXPECT_EQ(NormalizationPart().GetTargetField()->GetValue(), "None");
    ASSERT_NE(ValueField(), nullptr);
    EXPECT_TRUE(ValueField()->GetValue().Equals(Platform::Value::From(0.0f))); // the default of a float

    // A new pass fills the same record again, and the row's class goes from aborted to success
    // with it.
    ViewModel().MakeDecision();
    panel_.Update();
    EXPECT_TRUE(context.HasRecord());
    EXPECT_TRUE(List().GetRow(index)->HasClass("success"));
}

TEST_F(ConsiderationPane, WithoutANormalizationTheNormalizedInputAndTheValueFieldGo) {
    OpenSkirmish();
    ShowConsideration("Fight", "Chase", "IsNear");
    EXPECT_EQ(NormalizationPart().GetTypeField()->GetValue(), "DistanceOverSight");
    EXPECT_TRUE(ElementExtension::IsDisplaying(*NormalizationPart().GetNormalizedInputField()));
    ASSERT_NE(ValueField(), nullptr);

    Consideration("IsNear").SetInputNormalizationName(std::string()); // in the Consideration tab
    panel_.Update();
    // The two fields go in different ways: the normalized input field stays in the tree and is not
    // displayed, while the value field no longer exists. The input is reached through the
    // normalization, so its name turns to "None" as well.
    EXPECT_FALSE(ElementExtension::IsDisplaying(*NormalizationPart().GetNormalizedInputField()));
    EXPECT_EQ(ValueField(), nullptr);
    EXPECT_EQ(NormalizationPart().GetInputView()->GetNameField()->GetValue(), "None");

    // Another normalization brings its own input: the detail moves on to MyHealth, and a value
    // field is there again, open for typing as it is edit mode.
    Consideration("IsNear").SetInputNormalizationName("HealthOverFull");
    panel_.Update();
    EXPECT_TRUE(ElementExtension::IsDisplaying(*NormalizationPart().GetNormalizedInputField()));
    EXPECT_EQ(NormalizationPart().GetTypeField()->GetValue(), "HealthOverFull");
    EXPECT_EQ(NormalizationPart().GetInputView()->GetNameField()->GetValue(), "MyHealth");
    ASSERT_NE(ValueField(), nullptr);
    EXPECT_TRUE(ValueField()->IsEnabledSelf());
}

TEST_F(ConsiderationPane, EditSelectsTheConsiderationInItsTabAndHidingTheDetailClearsTheList) {
    OpenSkirmish();
    // Counting starts before the selection here, because the selection itself is under test: it
    // must cause no pass, no record and no change of the stored text.
    CountPasses();
    const std::string stored = StoredText();
    ShowConsideration("Fight", "Chase", "IsHealthy");
    // Looking changes nothing: the bound value field writes nothing back.
    EXPECT_EQ(passes_, 0);
    EXPECT_TRUE(asset_.records.empty());
    EXPECT_EQ(StoredText(), stored);
    EXPECT_TRUE(ElementExtension::IsDisplaying(Detail()));
    DecisionSubViewIntelligenceTab& details = *MakerPane().GetSubView()->GetDecisionView()->GetSubView();
    EXPECT_FALSE(ElementExtension::IsDisplaying(*details.GetActionView()));

    // The button must do two things: bring the Consideration tab to the front and select there the
    // item whose index matches this consideration's.
    Detail().GetEditButton()->Press();
    EXPECT_EQ(View().GetTabView()->GetActiveTab(), View().GetConsiderationTab());
    EXPECT_EQ(View().GetConsiderationTabMainView()->GetListView()->GetSelectedIndex(),
              Consideration("IsHealthy").GetIndex());

    // An action's detail takes the place, and the consideration list lets go of its row.
    Decision().GetActionContainerView()->GetListView()->GetListView()->ClickRow(0);
    EXPECT_FALSE(ElementExtension::IsDisplaying(Detail()));
    // A negative index means that no row is selected.
    EXPECT_LT(Decision().GetConsiderationContainerView()->GetListView()->GetSelectedIndex(), 0);
}

TEST_F(ConsiderationPane, TheDetailSurvivesItsConsiderationRemovedAndTheModelCleared) {
    OpenSkirmish();
    ShowConsideration("Fight", "Chase", "IsHealthy");
    // Removed while its detail is open, so the detail has to let go of the item it was showing.
    ViewModel().GetConsiderationListViewModel().TryRemoveItem(&Consideration("IsHealthy"));
    panel_.Update();
    // The list, left with one row, selects it: the detail shows a consideration that is there.
    EXPECT_EQ(Names(*Row("Fight", "Chase").GetConsiderationListViewModel()),
              std::vector<std::string>{"IsNear"});
    // Compares the pointers, so the detail must hold the remaining row's own view model and not
    // merely show the same name.
    EXPECT_EQ(Detail().GetViewModel(),
              Row("Fight", "Chase").GetConsiderationListViewModel()->GetItemByName("IsNear"));

    ShowConsideration("Fight", "Chase", "IsNear");
    // From here on no expectation follows: the test holds if the open detail gets through the
    // cleared model, two panel updates, a call to decide and the closing of the editor without
    // failing.
    ViewModel().ClearModel();
    panel_.Update();
    ViewModel().MakeDecision(); // no model: nothing to decide
    panel_.Update();
    controller_.CloseEditor();
}

} // namespace
} // namespace Vantorel::Cognara::UI
