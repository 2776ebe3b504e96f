// Decision and decision-maker models over the skirmish document: settings and reference lists reach
// the runtime objects at once, renames re-key them in place, and actions follow the execution mode.
#include "ModelFixture.h"

#include "vantorel/decision/tasks/Composite.h"
#include "vantorel/decision/tasks/Parallel.h"
#include "vantorel/decision/tasks/Sequencer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

using Testing::NamesOf;

using Names = std::vector<std::string>;

class DecisionModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModelFixtureTypes();
        Load(Testing::ReadTestData("skirmish.json"));
    }

    // Builds the model from text and points chase_ into it. A second call replaces both, so
    // references taken from the earlier model must not be used after it. A failed ASSERT returns
    // from Load, not from its caller.
    void Load(const std::string& text) {
        model_ = Testing::ReadModel(text);
        ASSERT_NE(model_, nullptr);
        (void)model_->GetRuntime();
        chase_ = model_->GetDecisions().GetItemByName("Chase");
        ASSERT_NE(chase_, nullptr);
    }

    std::shared_ptr<ConsiderationModel> Consideration(const std::string& name) const {
        std::shared_ptr<ConsiderationModel> found;
        model_->GetConsiderations().TryGetItem(name, found);
        return found;
    }

    // The action belongs to no decision yet. Its type is found by name at run time, and an Init
    // that fails is reported without stopping the test.
    std::shared_ptr<ActionModel> NewWait() const {
        auto action = std::make_shared<ActionModel>();
        EXPECT_TRUE(action->Init(Common::TypeUtils::GetType("Vantorel.Cognara.Lib.Wait")));
        return action;
    }

    std::shared_ptr<CognaraModel> model_;
    DecisionModel* chase_ = nullptr;
};

TEST_F(DecisionModelTest, ANewDecisionRepeatsAnEmptySequenceForEver) {
    DecisionModel decision;
    EXPECT_FLOAT_EQ(decision.GetWeight(), 1.0f);
    EXPECT_EQ(decision.GetActionExecutionMode(), ActionExecutionMode::Sequence);
    // A maximum of 0 means no limit, which the runtime shows as RepeatForever.
    EXPECT_EQ(decision.GetMaxRepeatCount(), 0);
    EXPECT_TRUE(decision.GetConsiderationNames().empty());
    const Decision& runtime = *decision.GetRuntime();
    EXPECT_FLOAT_EQ(runtime.GetWeight(), 1.0f);
    EXPECT_TRUE(runtime.GetTask().RepeatForever());
    EXPECT_NE(dynamic_cast<const Sequencer*>(runtime.GetTask().GetChild()), nullptr);
    EXPECT_EQ(decision.GetCurrentRepeatCount(), 0);
}

TEST_F(DecisionModelTest, SettingsReachTheRuntimeDecision) {
    // Taken before the setters run, so the checks show the same runtime object being changed
    // rather than a new one.
    Decision& runtime = *chase_->GetRuntime();
    chase_->SetWeight(2.5f);
    chase_->SetHasNoTarget(true);
    chase_->SetKeepRunningUntilFinished(true);
    chase_->SetCategory("Combat");
    EXPECT_FLOAT_EQ(runtime.GetWeight(), 2.5f);
    EXPECT_TRUE(runtime.HasNoTarget());
    EXPECT_TRUE(runtime.GetKeepRunningUntilFinished());
    EXPECT_EQ(runtime.GetCategory(), "Combat");

    // The maximum changes; the count the repeater reached stays.
    runtime.GetTask().SetCurrentRepeatCount(3);
    // A maximum of 2, below the reached count of 3, must not pull the count back.
    chase_->SetMaxRepeatCount(2);
    EXPECT_EQ(runtime.GetTask().GetMaxRepeatCount(), 2);
    EXPECT_EQ(chase_->GetCurrentRepeatCount(), 3);
}

TEST_F(DecisionModelTest, RenamedReferencesAreReKeyedInPlaceAndCanBeRemoved) {
    Decision& runtime = *chase_->GetRuntime();
    auto isNear = Consideration("IsNear");

    // The entry keeps its place: index 0 changes from IsNear to Close in the model's names and in
    // the runtime list, while IsHealthy stays at index 1.
    EXPECT_TRUE(chase_->TryChangeConsiderationName("IsNear", "Close"));
    EXPECT_EQ(chase_->GetConsiderationNames(), (Names{"Close", "IsHealthy"}));
    EXPECT_EQ(NamesOf(runtime.GetConsiderations()), (Names{"Close", "IsHealthy"}));
    EXPECT_TRUE(chase_->HasConsideration("Close"));
    EXPECT_FALSE(chase_->HasConsideration("IsNear"));
    // Neither a second entry under the new name nor a name that is taken.
    EXPECT_FALSE(chase_->TryAddConsideration(0, "Close", isNear));
    EXPECT_FALSE(chase_->TryChangeConsiderationName("Close", "IsHealthy"));
    EXPECT_FALSE(chase_->TryChangeConsiderationName("Ghost", "Other"));
    // Removal goes by the reference's present name, Close, paired with the same model object as
    // before the rename.
    EXPECT_TRUE(chase_->TryRemoveConsideration("Close", isNear.get()));
    EXPECT_EQ(chase_->GetConsiderationNames(), (Names{"IsHealthy"}));
    EXPECT_EQ(chase_->GetConsiderations().size(), 1u);
    EXPECT_EQ(NamesOf(runtime.GetConsiderations()), (Names{"IsHealthy"}));

    EXPECT_TRUE(chase_->TryChangeTargetFilterName("Agents", "Rivals"));
    EXPECT_EQ(chase_->GetTargetFilterNames(), (Names{"Rivals", "Others"}));
    EXPECT_EQ(NamesOf(runtime.GetTargetFilters()), (Names{"Rivals", "Others"}));
    // The rename left the filter at index 0, so this fetches the model that belongs to Rivals.
    EXPECT_TRUE(chase_->TryRemoveTargetFilter("Rivals", chase_->GetTargetFilters()[0].get()));
    EXPECT_EQ(NamesOf(runtime.GetTargetFilters()), (Names{"Others"}));

    DecisionMakerModel& fight = *model_->GetDecisionMakers().GetItemByName("Fight");
    // The maker's list of decisions obeys the same rules: rename in place, no second entry,
    // removal under the new name.
    EXPECT_TRUE(fight.TryChangeDecisionName("Chase", "Pursue"));
    EXPECT_EQ(NamesOf(fight.GetRuntime()->GetDecisions()), (Names{"Pursue", "Attack"}));
    EXPECT_FALSE(fight.TryAddDecision(0, "Pursue", fight.GetDecisions()[0]));
    EXPECT_TRUE(fight.TryRemoveDecision("Pursue", chase_));
    EXPECT_EQ(fight.GetDecisionNames(), (Names{"Attack"}));
    EXPECT_FALSE(fight.HasDecision("Pursue"));
}

TEST_F(DecisionModelTest, AddingAndMovingReferencesUpdatesNamesModelsAndRuntime) {
    Decision& runtime = *chase_->GetRuntime();
    // Kept from before the third consideration is added; the factor depends on how many there are,
    // so it must differ afterwards.
    const float twoConsiderations = runtime.GetCompensationFactor();

    // Index 0 is a valid place, so the refusal comes from the name that is already listed.
    EXPECT_FALSE(chase_->TryAddConsideration(0, "IsNear", Consideration("IsNear")));
    EXPECT_EQ(chase_->GetConsiderationNames(), (Names{"IsNear", "IsHealthy"}));

    // Inserting at 1 pushes IsHealthy to index 2; names, models and the runtime list must agree on
    // the order.
    EXPECT_TRUE(chase_->TryAddConsideration(1, "IsHurt", Consideration("IsHurt")));
    EXPECT_EQ(chase_->GetConsiderationNames(), (Names{"IsNear", "IsHurt", "IsHealthy"}));
    EXPECT_EQ(chase_->GetConsiderations()[1], Consideration("IsHurt"));
    EXPECT_EQ(NamesOf(runtime.GetConsiderations()), (Names{"IsNear", "IsHurt", "IsHealthy"}));
    EXPECT_NE(runtime.GetCompensationFactor(), twoConsiderations);

    // The second index is the place after the move: IsNear leaves 0, the other two slide down, and
    // it ends at 2.
    chase_->MoveConsideration(0, 2);
    EXPECT_EQ(chase_->GetConsiderationNames(), (Names{"IsHurt", "IsHealthy", "IsNear"}));
    EXPECT_EQ(NamesOf(runtime.GetConsiderations()), (Names{"IsHurt", "IsHealthy", "IsNear"}));
    // With three entries the last place to move to is 2, and on the next line inserting at 4 would
    // leave a gap.
    EXPECT_THROW(chase_->MoveConsideration(0, 3), std::out_of_range);
    EXPECT_THROW(chase_->TryAddConsideration(4, "IsHandy", Consideration("IsHandy")), std::out_of_range);
}

TEST_F(DecisionModelTest, NamesThatMatchNothingAreSkipped) {
    std::string text = Testing::ReadTestData("skirmish.json");
    const std::string names = R"("IsNear",)";
    // Puts a name with no matching consideration into the text after the first "IsNear". The check
    // of Chase's names below confirms that it landed in the right list.
    text.replace(text.find(names), names.size(), R"("IsNear", "Ghost",)");
    Load(text);

    // The model still lists the unmatched name; the runtime decision leaves it out.
    EXPECT_EQ(chase_->GetConsiderationNames(), (Names{"IsNear", "Ghost", "IsHealthy"}));
    const Decision& chase = *chase_->GetRuntime();
    EXPECT_EQ(NamesOf(chase.GetConsiderations()), (Names{"IsNear", "IsHealthy"}));
    // The compensation counts the two found, as for the attack's two.
    const Decision& attack = *model_->GetDecisions().GetItemByName("Attack")->GetRuntime();
    EXPECT_FLOAT_EQ(chase.GetCompensationFactor(), attack.GetCompensationFactor());
}

TEST_F(DecisionModelTest, SwitchingTheExecutionModeMovesTheActionsIntoANewComposite) {
    Decision& runtime = *chase_->GetRuntime();
    // A copy, so it does not depend on the list that the switch works on. The same pointers in the
    // same order afterwards show that the tasks were moved, not created again.
    const std::vector<ActionTask*> tasks(chase_->GetRuntimeActions().begin(),
                                         chase_->GetRuntimeActions().end());
    ASSERT_EQ(tasks.size(), 3u);
    const Task* sequencer = runtime.GetTask().GetChild();

    chase_->SetActionsExecutionMode(ActionExecutionMode::Parallel, true);
    const auto* parallel = dynamic_cast<const Parallel*>(runtime.GetTask().GetChild());
    ASSERT_NE(parallel, nullptr);
    EXPECT_NE(static_cast<const Task*>(parallel), sequencer);
    EXPECT_EQ(
        std::vector<ActionTask*>(chase_->GetRuntimeActions().begin(), chase_->GetRuntimeActions().end()),
        tasks);
    // Moving a task must update its parent link and keep its link to the intelligence.
    for (ActionTask* task : tasks) {
        EXPECT_EQ(task->GetParent(), parallel);
        EXPECT_EQ(task->GetIntelligence(), model_->GetRuntime().get());
    }
    EXPECT_EQ(chase_->GetActionExecutionMode(), ActionExecutionMode::Parallel);
    EXPECT_THROW(chase_->SetActionsExecutionMode(static_cast<ActionExecutionMode>(3), false),
                 std::out_of_range);
}

TEST_F(DecisionModelTest, ActionsAreAddedMovedAndRemovedInTheCurrentComposite) {
    // Borrowed from the runtime and used through the whole test, which relies on adding, moving
    // and removing actions without replacing the composite.
    const auto* composite = dynamic_cast<const Composite*>(chase_->GetRuntime()->GetTask().GetChild());
    ASSERT_NE(composite, nullptr);
    auto wait = NewWait();
    chase_->AddAction(1, wait, false);
    // Borrowed; the wait model holds the task as well, so the pointer stays valid after the action
    // is removed from the decision.
    ActionTask* added = wait->GetRuntime().get();
    ASSERT_EQ(composite->GetChildCount(), 4u);
    EXPECT_EQ(composite->GetChildren()[1].get(), added);
    EXPECT_EQ(chase_->GetRuntimeActions()[1], added);
    EXPECT_EQ(added->GetParent(), composite);

    // With four actions, index 3 is the last place. The model's list, the composite's children and
    // the runtime list must all show the move.
    chase_->MoveAction(1, 3);
    EXPECT_EQ(chase_->GetActions()[3], wait);
    EXPECT_EQ(composite->GetChildren()[3].get(), added);
    EXPECT_EQ(chase_->GetRuntimeActions()[3], added);

    EXPECT_TRUE(chase_->RemoveAction(wait.get()));
    EXPECT_FALSE(chase_->RemoveAction(wait.get()));
    EXPECT_EQ(composite->GetChildCount(), 3u);
    EXPECT_EQ(chase_->GetRuntimeActions().size(), 3u);
    // The model keeps its task, detached.
    ASSERT_EQ(wait->GetRuntime().get(), added);
    EXPECT_EQ(added->GetParent(), nullptr);
}

} // namespace
} // namespace Vantorel::Cognara
