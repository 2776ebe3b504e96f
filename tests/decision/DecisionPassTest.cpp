// One intelligence built by hand, deciding over a small world: the scoring, the beat rule, the
// fallbacks, the discard test, the momentum bonus, filtering, the skip rule and the hand-over.
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/scoring/Normalizations.h"
#include "vantorel/decision/world/Brinmoor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantorel::Cognara {
namespace {

/// A raw value per target name (and one without a target); counts its evaluations.
class ValueInput final : public InputOf<float> {
public:
    // A name that is absent gives 0, so the agent itself, which is an enabled entity too, scores 0
    // unless a test lists it.
    std::map<std::string, float> byTarget;
    float withoutTarget = 0.0f;
    // Raised before the throw below, so failing calls count as well.
    int evaluations = 0;
    bool throws = false;

protected:
    float OnGetRawInput(const InputContext& context) override {
        ++evaluations;
        if (throws) {
            throw std::runtime_error("game input failed");
        }
        if (context.target == nullptr) {
            return withoutTarget;
        }
        auto found = byTarget.find(context.target->GetName());
        return found == byTarget.end() ? 0.0f : found->second;
    }
};

/// Accepts the targets named in its list, in the order offered.
class NamedFilter final : public TargetFilter {
public:
    std::set<std::string> accepted;

protected:
    bool OnFilterTarget(UtilityEntity* target) override {
        return target != nullptr && accepted.contains(target->GetName());
    }
};

/// An action that runs until it is aborted.
class Forever final : public Task {
protected:
    // The task has no end of its own, so its decision keeps running until something aborts it.
    UpdateStatus OnUpdate(float /*deltaTime*/) override { return UpdateStatus::Running; }
};

// Holds a world, a brain in runtime mode and the entities around it. A test adds considerations
// first, then makers and decisions that refer to them by name, calls Decide to score and choose,
// and calls ExecuteDecision to enter or advance what was chosen.
class DecisionPass : public ::testing::Test {
protected:
    void SetUp() override {
        brain_->SetIsRuntime(true);
        // A bonus of 1 leaves scores as they are, so momentum has no effect until a test sets
        // another value.
        brain_->SetMomentumBonus(1.0f);
        agent_ = std::make_shared<UtilityAgent>(brain_);
        // Admitted before the other entities, so the agent comes first among the enabled ones; the
        // fallback test relies on that.
        Admit(*agent_, "Agent");
        world_.Start();
    }

    // The reference stays valid when the vector grows, since the vector holds pointers. The agent
    // is not in entities_, so entities_[0] is the first entity a test added.
    UtilityEntity& AddEntity(const std::string& name) {
        auto& entity = entities_.emplace_back(std::make_shared<UtilityEntity>());
        Admit(*entity, name);
        return *entity;
    }

    /// A consideration whose score is its input's raw value (a linear curve of slope 1).
    ValueInput& AddConsideration(const std::string& name) {
        auto input = std::make_shared<ValueInput>();
        auto normalization = std::make_shared<BasicNormalizationFloat>();
        normalization->SetInput(input.get());
        auto consideration =
            std::make_shared<Consideration>(normalization.get(), Common::InfluenceCurve::BasicLinear());
        // Normalization and consideration refer to their sources by raw pointer, so all three
        // objects go into the brain's containers, which keep them alive once the local shared_ptrs
        // are gone.
        brain_->GetInputs().TryAddItem(name, input);
        brain_->GetInputNormalizations().TryAddItem(name, normalization);
        brain_->GetConsiderations().TryAddItem(name, consideration);
        return *input;
    }

    DecisionMaker& AddMaker(const std::string& name) {
        auto maker = std::make_shared<DecisionMaker>();
        brain_->GetDecisionMakers().TryAddItem(name, maker);
        return *maker;
    }

    // The considerations must have been added already, as they are looked up by name. The decision
    // goes into both the brain's container and the maker, and its task is a Forever, so it does
    // not finish by itself.
    Decision& AddDecision(DecisionMaker& maker, const std::string& name, float weight,
                          const std::vector<std::string>& considerations) {
        auto decision = std::make_shared<Decision>();
        decision->SetWeight(weight);
        for (const std::string& consideration : considerations) {
            auto found = std::dynamic_pointer_cast<Consideration>(FindConsideration(consideration));
            decision->TryAddConsideration(consideration, found);
        }
        decision->GetTask().SetChild(std::make_unique<Forever>());
        brain_->GetDecisions().TryAddItem(name, decision);
        maker.TryAddDecision(name, decision);
        return *decision;
    }

    // Registers the filter with the brain, which offers it targets during a pass, and with the
    // decision, whose targets it narrows. With several filters on a decision, a target must be
    // accepted by each of them.
    NamedFilter& AddFilter(Decision& decision, const std::string& name, std::set<std::string> accepted) {
        auto filter = std::make_shared<NamedFilter>();
        filter->accepted = std::move(accepted);
        brain_->GetTargetFilters().TryAddItem(name, filter);
        decision.TryAddTargetFilter(name, filter);
        return *filter;
    }

    void Decide() {
        TargetRange targets = world_.GetEnabledEntities();
        brain_->MakeDecision(&targets);
    }

    // Describes the choice of the last pass as "decision@target", with "-" for no target. It reads
    // the decision's next context, because the choice is not entered until ExecuteDecision runs.
    [[nodiscard]] std::string Winner() const {
        const Decision* best = brain_->GetContext().bestDecision.Get();
        if (best == nullptr) {
            return "none";
        }
        const UtilityEntity* target = best->GetNextContext().GetTarget();
        return best->GetName() + "@" + (target == nullptr ? std::string("-") : target->GetName());
    }

    std::shared_ptr<Cognara> brain_ = std::make_shared<Cognara>();
    // Members are destroyed from the last to the first, so the entities and the agent pointer go
    // before the world they are registered with.
    Brinmoor world_;
    std::shared_ptr<UtilityAgent> agent_;
    std::vector<std::shared_ptr<UtilityEntity>> entities_;

private:
    // The name is set first, then the entity is activated and registered at once, so a test can
    // decide over it without stepping the world.
    void Admit(UtilityEntity& entity, const std::string& name) {
        entity.SetName(name);
        entity.OnActivated();
        entity.RegisterImmediate(&world_);
    }

    std::shared_ptr<Consideration> FindConsideration(const std::string& name) {
        std::shared_ptr<Consideration> found;
        brain_->GetConsiderations().TryGetItem(name, found);
        return found;
    }
};

TEST_F(DecisionPass, ScoresMultiplyTheWeightWithAndWithoutCompensation) {
    AddConsideration("Half").withoutTarget = 0.5f;
    AddConsideration("AlsoHalf").withoutTarget = 0.5f;
    DecisionMaker& maker = AddMaker("Maker");
    Decision& decision = AddDecision(maker, "Rest", 2.0f, {"Half", "AlsoHalf"});
    decision.SetHasNoTarget(true);
    // Two considerations give a factor of 0.5. Without compensation the first pass scores 2 * 0.5
    // * 0.5 = 0.5.
    EXPECT_EQ(decision.GetCompensationFactor(), 0.5f);

    Decide();
    EXPECT_EQ(brain_->GetContext().score, 0.5f);

    brain_->SetEnableCompensationFactor(true);
    Decide();
    // Each score is lifted by itself times its distance to 1 times the factor: 0.5 + 0.5 * 0.25 =
    // 0.625. These values are exact in binary, so the comparison can be exact too.
    const float compensated = 0.5f + 0.5f * ((1.0f - 0.5f) * 0.5f);          // 0.625
    EXPECT_EQ(brain_->GetContext().score, 2.0f * compensated * compensated); // 25/32, to the bit
}

TEST_F(DecisionPass, StrictlyGreaterWinsAndTheFirstCandidateIsTheFallback) {
    ValueInput& value = AddConsideration("Value");
    AddEntity("A");
    AddEntity("B");
    // Early on A sets the bar to 0.4; B and then Late merely equal it, and equal does not win.
    value.byTarget = {{"A", 0.4f}, {"B", 0.4f}};
    DecisionMaker& first = AddMaker("First");
    AddDecision(first, "Early", 1.0f, {"Value"});
    AddDecision(first, "Late", 1.0f, {"Value"});
    Decide();
    EXPECT_EQ(Winner(), "Early@A"); // a tie keeps the earlier decision and target

    value.byTarget = {}; // everything scores 0: the first maker's first candidate wins
    DecisionMaker& second = AddMaker("Second");
    // Other scores 0 as well, which does not beat the first maker's result of 0.
    AddDecision(second, "Other", 1.0f, {"Value"});
    Decide();
    EXPECT_EQ(brain_->GetContext().bestDecisionMaker, &first);
    EXPECT_EQ(Winner(), "Early@Agent"); // the agent is the first enabled entity
}

TEST_F(DecisionPass, ADecisionThatCannotBeatTheBarIsDiscardedWithoutScoringFurther) {
    ValueInput& strong = AddConsideration("Strong");
    ValueInput& weak = AddConsideration("Weak");
    ValueInput& never = AddConsideration("Never");
    strong.withoutTarget = 0.6f;
    weak.withoutTarget = 0.3f;
    never.withoutTarget = 1.0f;
    DecisionMaker& maker = AddMaker("Maker");
    AddDecision(maker, "Best", 1.0f, {"Strong"}).SetHasNoTarget(true);
    // After Weak the product is 1.0 * 0.3 = 0.3. The scores here do not exceed 1, so Never could
    // not lift it over 0.6 and is skipped.
    AddDecision(maker, "Loser", 1.0f, {"Weak", "Never"}).SetHasNoTarget(true);
    Decide();
    EXPECT_EQ(Winner(), "Best@-");
    EXPECT_EQ(never.evaluations, 0); // 0.3 fell below the bar of 0.6 before "Never" was asked
}

TEST_F(DecisionPass, ANaNProductNeverDiscards) {
    AddConsideration("Zero").withoutTarget = 0.0f;
    ValueInput& next = AddConsideration("Next");
    DecisionMaker& maker = AddMaker("Maker");
    // An infinite weight times a score of 0 is NaN: unknown, so it scores on.
    Decision& decision = AddDecision(maker, "Odd", std::numeric_limits<float>::infinity(), {"Zero", "Next"});
    decision.SetHasNoTarget(true);
    // Records are kept while an editor is open, and the checks below read one.
    brain_->SetEditorOpeningCount(1);
    Decide();
    // Ordered comparisons with NaN are false, so a discard test phrased as "not above the bar"
    // would stop after Zero. Reaching Next shows that scoring went on.
    EXPECT_EQ(next.evaluations, 1);
    const DecisionPassRecord* kept = maker.FindDecisionRecord(decision);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->context.discarded);
    EXPECT_TRUE(std::isnan(kept->context.score));
}

// A target that the decision's filters accepted must still be scored after its identifier has
// become -1, so the intersection must not rest on an identifier read later in the pass.
TEST_F(DecisionPass, ATargetThatLeavesTheWorldDuringFilteringIsStillScored) {
    ValueInput& value = AddConsideration("Value");
    UtilityEntity& a = AddEntity("A");
    UtilityEntity& b = AddEntity("B");
    value.byTarget = {{"A", 0.25f}, {"B", 0.5f}};
    DecisionMaker& maker = AddMaker("Maker");
    Decision& decision = AddDecision(maker, "Pick", 1.0f, {"Value"});
    AddFilter(decision, "Both", {"A", "B"});
    AddFilter(decision, "AlsoBoth", {"B", "A"});
    // A game's filter that unregisters what it accepts: identifiers become -1 mid-pass.
    class Unregistering final : public TargetFilter {
    protected:
        // Returns false for each target, but no decision refers to this filter, so it takes
        // nothing away from Pick; its side effect on B is what counts.
        bool OnFilterTarget(UtilityEntity* target) override {
            if (target->GetName() == "B") {
                target->UnregisterImmediate();
            }
            return false;
        }
    };
    // Added to the container alone. The pass offers targets to it all the same, as the identifier
    // of -1 below shows.
    brain_->GetTargetFilters().TryAddItem("Leaving", std::make_shared<Unregistering>());
    Decide();
    EXPECT_EQ(b.GetId(), -1);
    EXPECT_NE(a.GetId(), -1);
    EXPECT_EQ(Winner(), "Pick@B");
}

TEST_F(DecisionPass, TheRunningDecisionKeepsAMomentumOnItsTarget) {
    brain_->SetMomentumBonus(1.1f);
    ValueInput& value = AddConsideration("Value");
    AddEntity("A");
    AddEntity("B");
    value.byTarget = {{"A", 0.5f}, {"B", 0.52f}};
    DecisionMaker& maker = AddMaker("Maker");
    AddDecision(maker, "Chase", 1.0f, {"Value"});
    // Nothing runs yet, so no bonus applies and 0.52 beats 0.5.
    Decide();
    EXPECT_EQ(Winner(), "Chase@B");
    brain_->ExecuteDecision(0.1f); // enters the maker and the decision on B
    value.byTarget = {{"A", 0.55f}, {"B", 0.52f}};
    Decide();
    EXPECT_EQ(Winner(), "Chase@B"); // 0.52 * 1.1 beats 0.55
    // B's 0.52 becomes about 0.572 and stays above A's 0.55; the reported score includes the
    // bonus.
    EXPECT_EQ(brain_->GetContext().score, 0.52f * 1.1f);
}

TEST_F(DecisionPass, FiltersPastTheSixtyFourthIntersectLikeTheFirst) {
    ValueInput& value = AddConsideration("Value");
    value.byTarget = {{"A", 0.9f}, {"B", 0.8f}, {"C", 0.5f}, {"D", 0.4f}};
    for (const char* name : {"A", "B", "C", "D"}) {
        AddEntity(name);
    }
    DecisionMaker& maker = AddMaker("Maker");
    Decision& early = AddDecision(maker, "Early", 1.0f, {"Value"});
    // The first filter of the container; the 64 fillers after it push NotB, NotAC and NotB2 past
    // position 64.
    AddFilter(early, "NotA", {"B", "C", "D"});
    for (int i = 0; i < 64; ++i) {
        auto filler = std::make_shared<NamedFilter>();
        brain_->GetTargetFilters().TryAddItem("Filler" + std::to_string(i), filler);
    }
    // The filters that come after the first 64 of the container, alone and with an early one.
    AddFilter(early, "NotB", {"A", "C", "D"});
    Decision& late = AddDecision(maker, "Late", 1.0f, {"Value"});
    AddFilter(late, "NotAC", {"B", "D"});
    AddFilter(late, "NotB2", {"A", "C", "D"});
    Decide();
    // Early is left with C and D, so C wins with 0.5. If NotA were ignored, A would win with 0.9;
    // if NotB were ignored, B would win with 0.8.
    EXPECT_EQ(Winner(), "Early@C");
    early.SetWeight(0.1f);
    Decide();
    // Early drops to 0.1 * 0.5 = 0.05. Late is left with D alone, at 0.4, the one target that both
    // of its filters accept.
    EXPECT_EQ(Winner(), "Late@D");
}

// A filter's bit stands for its cache only while that holds the kept offering's answers and nothing else.
TEST_F(DecisionPass, AFilterKeepsItsOfferingBitOnlyWhileItsCacheIsTheOfferings) {
    AddEntity("A");
    Decision& decision = AddDecision(AddMaker("Maker"), "Pick", 1.0f, {});
    NamedFilter& filter = AddFilter(decision, "All", {"A"});
    TargetFilterContainer& filters = brain_->GetTargetFilters();
    TargetRange targets = world_.GetEnabledEntities();
    // The second argument names the pass, and the bit is handed out when asked for with the same
    // number.
    filters.Offer(targets, 7);
    EXPECT_NE(filter.GetOfferingBit(7), 0U);
    EXPECT_EQ(filter.GetOfferingBit(8), 0U); // another pass
    // After the reset even the right pass number yields no bit.
    filters.ResetOffering();
    EXPECT_EQ(filter.GetOfferingBit(7), 0U);
    filters.Offer(targets, 9);
    // This answer did not come from the offering, so the cache and the offering no longer match
    // and the bit is withdrawn.
    filter.FilterTarget(entities_[0].get()); // asked on its own
    EXPECT_EQ(filter.GetOfferingBit(9), 0U);
    filters.Offer(targets, 10);
    filters.Offer(targets, 10); // offered twice: the cache holds repeats
    EXPECT_EQ(filter.GetOfferingBit(10), 0U);
    // Ends the pass and empties the cache; the next call then puts one answer in before pass 11 is
    // offered.
    brain_->OnAfterMakeDecision();
    filter.FilterTarget(entities_[0].get()); // asked between passes: its answer is in the cache
    filters.Offer(targets, 11);
    EXPECT_EQ(filter.GetOfferingBit(11), 0U);
    brain_->OnAfterMakeDecision();
}

TEST_F(DecisionPass, FiltersIntersectInTheLastFiltersOrder) {
    AddConsideration("Value");
    for (const char* name : {"A", "B", "C"}) {
        AddEntity(name);
    }
    DecisionMaker& maker = AddMaker("Maker");
    Decision& decision = AddDecision(maker, "Pick", 1.0f, {"Value"});
    AddFilter(decision, "First", {"A", "B", "C"});
    auto& second = AddFilter(decision, "Second", {"C", "A"});
    // Offer the second filter C before A.
    TargetRange targets = world_.GetEnabledEntities();
    for (UtilityEntity& target : targets) {
        brain_->GetTargetFilters().GetItem("First")->FilterTarget(&target);
    }
    // Asked for C and then A, the second filter's cache holds them in that order, while the first
    // filter's holds A, B, C.
    second.FilterTarget(entities_[2].get());
    second.FilterTarget(entities_[0].get());
    bool hasTargets = false;
    std::string order;
    // The caches were filled by hand, with no pass run. The result follows the second filter's
    // order and leaves out B, which is not in that filter's cache.
    for (UtilityEntity* target : decision.GetFilteredTargets(hasTargets)) {
        order += target->GetName();
    }
    EXPECT_TRUE(hasTargets);
    EXPECT_EQ(order, "CA");
    // Without this the answers would carry over into the next pass.
    brain_->OnAfterMakeDecision();
    EXPECT_TRUE(second.GetTargetCache().empty());
}

TEST_F(DecisionPass, ADecisionThatMustKeepRunningSkipsThePass) {
    AddConsideration("Value").withoutTarget = 0.5f;
    DecisionMaker& maker = AddMaker("Maker");
    Decision& decision = AddDecision(maker, "Dig", 1.0f, {"Value"});
    decision.SetHasNoTarget(true);
    decision.SetKeepRunningUntilFinished(true);
    int contexts = 0;
    auto subscription = brain_->ContextChanged.Subscribe([&](const CognaraContext&) { ++contexts; });
    Decide();
    brain_->ExecuteDecision(0.1f);
    EXPECT_EQ(brain_->GetCurrentDecision(), &decision);
    // Dig is running and must finish first, so this pass ends without raising the event a second
    // time.
    Decide();
    EXPECT_EQ(contexts, 1); // skipped: nothing scored, reset or raised
}

// Follows one decision through a change of target: the pass aborts it, the next step ends it, and
// the step after that enters it again on the new target. Three calls are needed, so a test that
// looks too early still sees the aborted run.
TEST_F(DecisionPass, ANewTargetAbortsTheRunningDecisionAndItIsEnteredAgain) {
    ValueInput& value = AddConsideration("Value");
    AddEntity("A");
    AddEntity("B");
    value.byTarget = {{"A", 0.9f}};
    DecisionMaker& maker = AddMaker("Maker");
    Decision& decision = AddDecision(maker, "Chase", 1.0f, {"Value"});
    std::vector<Decision*> changes;
    auto subscription =
        brain_->DecisionChanged.Subscribe([&](Decision* changed) { changes.push_back(changed); });
    Decide();
    brain_->ExecuteDecision(0.1f);
    ASSERT_TRUE(decision.IsRunning());
    // A now scores 0 and B 0.9, so the winner is the same decision on another target.
    value.byTarget = {{"B", 0.9f}};
    Decide(); // the same decision on another target: aborted at once
    EXPECT_EQ(decision.GetCurrentStatus(), Status::Aborted);
    brain_->ExecuteDecision(0.1f); // it ends Aborted; maker and intelligence end
    EXPECT_EQ(decision.GetEndStatus(), EndStatus::Aborted);
    brain_->ExecuteDecision(0.1f); // entered again, with the new target
    EXPECT_TRUE(decision.IsRunning());
    EXPECT_EQ(decision.GetContext().GetTarget(), entities_[1].get());
    // At least two, one for each entry; further events between them are allowed, but the last must
    // name the decision.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes.back(), &decision);
}

TEST_F(DecisionPass, AGameInputThatThrowsStillDropsThePassCaches) {
    ValueInput& value = AddConsideration("Value");
    // Turns on the input's own per-target cache, so a failed pass could leave something behind
    // there as well as in the filter's cache.
    value.SetEnableCachePerTarget(true);
    AddEntity("A");
    DecisionMaker& maker = AddMaker("Maker");
    Decision& decision = AddDecision(maker, "Pick", 1.0f, {"Value"});
    AddFilter(decision, "All", {"Agent", "A"});
    value.throws = true;
    EXPECT_THROW(Decide(), std::runtime_error);
    // The exception reaches the caller, but the filter's cache was emptied on the way out.
    EXPECT_TRUE(brain_->GetTargetFilters().GetItem("All")->GetTargetCache().empty());
    value.throws = false;
    value.byTarget = {{"A", 0.7f}};
    Decide();
    EXPECT_EQ(Winner(), "Pick@A");
}

TEST_F(DecisionPass, ThePreviewScoresOnceWithoutTargetsAndShowsTheMakersContextAtOnce) {
    brain_->SetIsRuntime(false);
    ValueInput& value = AddConsideration("Value");
    value.SetValue(0.25f); // the editor's value: the preview samples nothing
    AddEntity("A");
    DecisionMaker& maker = AddMaker("Maker");
    Decision& decision = AddDecision(maker, "Pick", 1.0f, {"Value"});
    AddFilter(decision, "All", {"A"});
    int makerContexts = 0;
    auto subscription = maker.ContextChanged.Subscribe([&](const DecisionMakerContext&) { ++makerContexts; });
    // No targets are offered, so the filter takes no part and the decision is scored once without
    // a target, although it is not marked as having none.
    brain_->MakeDecision(nullptr);
    EXPECT_EQ(value.evaluations, 0);
    // The maker's context is raised inside MakeDecision, with no ExecuteDecision to wait for.
    EXPECT_EQ(makerContexts, 1);
    EXPECT_EQ(brain_->GetContext().score, 0.25f);
    EXPECT_EQ(Winner(), "Pick@-");
}

TEST_F(DecisionPass, AnOpenEditorGetsEveryMakersDecisionsAndConsiderationsResult) {
    ValueInput& strong = AddConsideration("Strong");
    ValueInput& weak = AddConsideration("Weak");
    AddConsideration("Never").withoutTarget = 1.0f;
    AddEntity("A");
    AddEntity("B");
    strong.byTarget = {{"A", 0.5f}, {"B", 0.75f}};
    weak.withoutTarget = 0.25f;
    DecisionMaker& fight = AddMaker("Fight");
    Decision& attack = AddDecision(fight, "Attack", 1.0f, {"Strong"});
    DecisionMaker& idle = AddMaker("Idle");
    Decision& rest = AddDecision(idle, "Rest", 1.0f, {"Weak", "Never"});
    rest.SetHasNoTarget(true);

    Decide(); // no editor: nothing is recorded
    EXPECT_EQ(fight.GetPassRecord().decisionMaker, nullptr);
    EXPECT_EQ(fight.FindDecisionRecord(attack), nullptr);

    brain_->SetEditorOpeningCount(1);
    Decide();
    const DecisionMakerContext& winner = fight.GetPassRecord();
    EXPECT_EQ(winner.decisionMaker, &fight);
    EXPECT_EQ(winner.bestDecision, &attack);
    // Attack scores 0, 0.5 and 0.75 over the agent, A and B, so the scoring on B is the one
    // recorded.
    EXPECT_EQ(winner.score, 0.75f);
    EXPECT_TRUE(winner.isWinner);
    EXPECT_FALSE(idle.GetPassRecord().isWinner);
    // A maker that loses still records a best decision, here its fallback, since Rest was
    // discarded.
    EXPECT_EQ(idle.GetPassRecord().bestDecision, &rest);

    // A decision's record is its best target's; its considerations are those of that scoring.
    const DecisionPassRecord* attackRecord = fight.FindDecisionRecord(attack);
    ASSERT_NE(attackRecord, nullptr);
    EXPECT_EQ(attackRecord->context.GetTarget()->GetName(), "B");
    EXPECT_TRUE(attackRecord->context.isWinner);
    ASSERT_EQ(attackRecord->considerations.size(), 1U);
    EXPECT_EQ(attackRecord->considerations[0].score, 0.75f);
    EXPECT_EQ(attackRecord->considerations[0].status, ConsiderationStatus::Executed);
    EXPECT_EQ(idle.FindDecisionRecord(attack), nullptr);

    // "Rest" fell below the bar of 0.75 after its first consideration.
    const DecisionPassRecord* restRecord = idle.FindDecisionRecord(rest);
    ASSERT_NE(restRecord, nullptr);
    ASSERT_EQ(restRecord->considerations.size(), 2U);
    EXPECT_EQ(restRecord->considerations[0].status, ConsiderationStatus::Executed);
    EXPECT_EQ(restRecord->considerations[0].finalScore, 0.25f);
    // Never was not scored, but it still has an entry, marked Discarded, so the record lists both
    // considerations.
    EXPECT_EQ(restRecord->considerations[1].status, ConsiderationStatus::Discarded);
    EXPECT_TRUE(restRecord->context.discarded);
}

TEST_F(DecisionPass, ADecisionSharedByTwoMakersHasARecordUnderEach) {
    AddConsideration("Half").withoutTarget = 0.5f;
    AddConsideration("Full").withoutTarget = 1.0f;
    DecisionMaker& first = AddMaker("First");
    Decision& shared = AddDecision(first, "Shared", 1.0f, {"Half"});
    shared.SetHasNoTarget(true);
    DecisionMaker& second = AddMaker("Second");
    Decision& strong = AddDecision(second, "Strong", 1.0f, {"Full"});
    strong.SetHasNoTarget(true);
    std::shared_ptr<Decision> sharedPtr;
    ASSERT_TRUE(brain_->GetDecisions().TryGetItem("Shared", sharedPtr));
    // Added after Strong, so under the second maker the bar is already 1.0 when the shared 0.5
    // comes up.
    ASSERT_TRUE(second.TryAddDecision("Shared", sharedPtr));

    brain_->SetEditorOpeningCount(1);
    Decide();
    const DecisionPassRecord* underFirst = first.FindDecisionRecord(shared);
    const DecisionPassRecord* underSecond = second.FindDecisionRecord(shared);
    ASSERT_NE(underFirst, nullptr);
    ASSERT_NE(underSecond, nullptr);
    EXPECT_EQ(underFirst->context.decisionMaker, &first);
    EXPECT_EQ(underSecond->context.decisionMaker, &second);
    EXPECT_FALSE(underFirst->context.isWinner); // the best of its maker, but the pass chose "Strong"
    EXPECT_FALSE(underSecond->context.isWinner);
    EXPECT_TRUE(second.FindDecisionRecord(strong)->context.isWinner);
    // The second maker's call repeats the pass's first scoring: it shows as it counted.
    EXPECT_EQ(underSecond->context.finalScore, 0.5f);
    ASSERT_EQ(underSecond->considerations.size(), 1U);
    EXPECT_EQ(underSecond->considerations[0].finalScore, 0.5f);
}

TEST_F(DecisionPass, ContextsDoNotOutliveWhatAnEditRemoves) {
    AddConsideration("Value").withoutTarget = 1.0f;
    DecisionMaker& maker = AddMaker("Maker");
    AddDecision(maker, "Pick", 1.0f, {"Value"}).SetHasNoTarget(true);
    Decide();
    brain_->ExecuteDecision(0.0f); // enters the maker and its decision
    // The context now refers to the decision, which is what the removal below has to undo.
    ASSERT_NE(maker.GetContext().bestDecision, nullptr);

    // The maker's share goes first and the brain's second. With both gone the decision is
    // destroyed, and each context must then read null instead of pointing to it.
    ASSERT_TRUE(maker.TryRemoveDecision("Pick"));
    ASSERT_TRUE(brain_->GetDecisions().TryRemoveItem("Pick")); // the last owner lets it go
    EXPECT_EQ(maker.GetContext().bestDecision, nullptr);
    EXPECT_EQ(maker.GetNextContext().bestDecision, nullptr);
    EXPECT_EQ(brain_->GetContext().bestDecision, nullptr);
    // Nothing is asserted here: a step and a pass must simply run with no decision left.
    brain_->ExecuteDecision(0.0f);
    Decide();
}

TEST_F(DecisionPass, APerTargetCacheKeepsOnlyScoresThatWereNotDiscarded) {
    ValueInput& value = AddConsideration("Value");
    UtilityEntity& a = AddEntity("A");
    value.byTarget = {{"A", 0.5f}};
    value.withoutTarget = 0.25f;
    DecisionMaker& maker = AddMaker("Maker");
    Decision& decision = AddDecision(maker, "Pick", 1.0f, {"Value"});
    // The cache under test is the decision's, not the input's, so evaluations counts how often the
    // decision was scored down to its consideration.
    decision.SetEnableCachePerTarget(true);
    // Each row is one call. The evaluations are a running total, so a row that repeats the number
    // above it scored nothing new.
    struct Step {
        UtilityEntity* target;
        float bar;
        float score;
        bool discarded;
        int evaluations; // fresh scorings so far
    };
    // One pass, no reset between the calls.
    const Step steps[] = {
        {&a, 1.0f, 0.0f, true, 0},        // the weight cannot beat the bar: discarded, not kept
        {&a, 0.0f, 0.5f, false, 1},       // scored afresh and kept
        {&a, 0.9f, 0.5f, false, 1},       // the kept answer, whatever the bar
        {nullptr, 0.0f, 0.25f, false, 2}, // no target: never kept
        {nullptr, 0.0f, 0.25f, false, 3},
    };
    for (const Step& step : steps) {
        DecisionCandidate candidate{&decision, step.target, &maker};
        EXPECT_EQ(decision.CalculateScore(step.bar, candidate), step.score);
        EXPECT_EQ(candidate.discarded, step.discarded);
        EXPECT_EQ(value.evaluations, step.evaluations);
    }
    brain_->ResetDecisions(); // the end of the pass
    DecisionCandidate nextPass{&decision, &a, &maker};
    decision.CalculateScore(0.9f, nextPass);
    // Three fresh scorings so far and one more: the reset dropped the kept score of A. The weight
    // of 1.0 beats the bar of 0.9, so the consideration is reached.
    EXPECT_EQ(value.evaluations, 4);
}

TEST_F(DecisionPass, AMakerFallsBackToItsFirstCandidateUntilOneBeatsTheBar) {
    ValueInput& value = AddConsideration("Value");
    AddEntity("A");
    AddEntity("B");
    value.byTarget = {{"A", 0.3f}, {"B", 0.6f}};
    TargetRange targets = world_.GetEnabledEntities();

    DecisionMaker& empty = AddMaker("Empty");
    DecisionMakerContext emptyContext(&empty);
    // A maker without decisions gives the null result and leaves the context without a decision
    // and with a score of 0.
    EXPECT_TRUE(empty.MakeDecision(&targets, 0.0f, emptyContext).IsNull());
    EXPECT_EQ(emptyContext.bestDecision, nullptr);
    EXPECT_EQ(emptyContext.score, 0.0f);

    DecisionMaker& maker = AddMaker("Maker");
    Decision& nobody = AddDecision(maker, "Nobody", 1.0f, {"Value"});
    AddFilter(nobody, "NoneAccepted", {});
    Decision& pick = AddDecision(maker, "Pick", 1.0f, {"Value"});
    DecisionMakerContext context(&maker);
    // "Nobody" has no target left: an unscored candidate, the fallback. Over the targets of "Pick",
    // A (0.3) does not beat the bar of 0.5 and B (0.6) does.
    const DecisionCandidate best = maker.MakeDecision(&targets, 0.5f, context);
    EXPECT_EQ(best.decision, &pick);
    EXPECT_EQ(best.target, entities_[1].get());
    EXPECT_EQ(context.bestDecision, &pick);
    EXPECT_EQ(context.score, 0.6f);

    // The best score, 0.6, does not beat 0.7, so the first decision's unscored candidate comes
    // back. The context is reused, so it must be overwritten: from Pick and 0.6 to Nobody and 0.
    const DecisionCandidate fallback = maker.MakeDecision(&targets, 0.7f, context);
    EXPECT_EQ(fallback.decision, &nobody);
    EXPECT_EQ(fallback.target, nullptr);
    EXPECT_EQ(fallback.finalScore, 0.0f);
    EXPECT_FALSE(fallback.discarded);
    EXPECT_EQ(context.bestDecision, &nobody);
    EXPECT_EQ(context.score, 0.0f);
}

TEST_F(DecisionPass, ADifferentMakerAbortsAndEndsTheRunningOneInsideThePass) {
    AddConsideration("FightValue").withoutTarget = 0.8f;
    ValueInput& restValue = AddConsideration("RestValue");
    restValue.withoutTarget = 0.2f;
    DecisionMaker& fight = AddMaker("Fight");
    Decision& attack = AddDecision(fight, "Attack", 1.0f, {"FightValue"});
    attack.SetHasNoTarget(true);
    DecisionMaker& idle = AddMaker("Idle");
    Decision& rest = AddDecision(idle, "Rest", 1.0f, {"RestValue"});
    rest.SetHasNoTarget(true);
    // 0.8 beats 0.2, so the step below enters Fight and Attack runs.
    Decide();
    brain_->ExecuteDecision(0.1f);
    ASSERT_TRUE(attack.IsRunning());

    std::vector<Decision*> changes;
    auto subscription =
        brain_->DecisionChanged.Subscribe([&](Decision* changed) { changes.push_back(changed); });
    restValue.withoutTarget = 0.9f;
    // Idle now leads with 0.9. The pass itself aborts and ends Fight and Attack, but the current
    // decision changes with the next step.
    Decide();
    EXPECT_TRUE(fight.IsEnd());
    EXPECT_EQ(fight.GetEndStatus(), EndStatus::Aborted);
    EXPECT_TRUE(attack.IsEnd());
    EXPECT_EQ(attack.GetEndStatus(), EndStatus::Aborted);
    EXPECT_TRUE(changes.empty()); // nothing switches inside the pass

    brain_->ExecuteDecision(0.1f);
    EXPECT_EQ(brain_->GetState(), &idle);
    EXPECT_TRUE(rest.IsRunning());
    // The old maker's reset to no decision is not relayed.
    EXPECT_EQ(changes, std::vector<Decision*>{&rest});
    EXPECT_EQ(fight.GetState(), nullptr);
    EXPECT_EQ(fight.GetContext().decisionMaker, nullptr);
}

TEST_F(DecisionPass, WithoutDecisionMakersEachPassFailsTheNextStepAndTheStepsBetweenWait) {
    Decide();
    EXPECT_EQ(brain_->GetContext().bestDecisionMaker, nullptr);
    // The pass found no maker, and the first step after it reports that as a failure.
    brain_->ExecuteDecision(0.1f);
    EXPECT_TRUE(brain_->IsEnd());
    EXPECT_EQ(brain_->GetEndStatus(), EndStatus::Failure);
    // The failure was spent on the step before; without a new pass this one reports Running.
    brain_->ExecuteDecision(0.1f);
    EXPECT_TRUE(brain_->IsRunning()); // no pass since: it waits
    Decide();
    brain_->ExecuteDecision(0.1f);
    EXPECT_TRUE(brain_->IsEnd());
    EXPECT_EQ(brain_->GetEndStatus(), EndStatus::Failure);
}

TEST_F(DecisionPass, ADecisionWhoseTargetLeftAbortsItsTreeAndFails) {
    ValueInput& value = AddConsideration("Value");
    UtilityEntity& a = AddEntity("A");
    value.byTarget = {{"A", 0.9f}};
    DecisionMaker& maker = AddMaker("Maker");
    Decision& chase = AddDecision(maker, "Chase", 1.0f, {"Value"});
    Decide();
    brain_->ExecuteDecision(0.1f);
    ASSERT_TRUE(chase.IsRunning());
    ASSERT_EQ(chase.GetContext().GetTarget(), &a);
    // Its OnUpdate returns nothing but Running, so an Aborted end status has to come from an abort
    // by the decision.
    Task& action = *chase.GetTask().GetChild();

    // No pass runs after the target is disabled: the step itself has to notice, abort the action
    // and end Chase with Failure.
    a.DisableImmediate();
    brain_->ExecuteDecision(0.1f);
    EXPECT_EQ(chase.GetEndStatus(), EndStatus::Failure);
    EXPECT_EQ(action.GetEndStatus(), EndStatus::Aborted); // aborted by the decision, ended with it
    EXPECT_EQ(brain_->GetEndStatus(), EndStatus::Failure);
}

TEST_F(DecisionPass, RecordsAreEqualAndHashAlikeByWhatTheyNameNotByTheirScores) {
    DecisionMaker& maker = AddMaker("Maker");
    Decision& one = AddDecision(maker, "One", 1.0f, {});
    Decision& two = AddDecision(maker, "Two", 1.0f, {});
    UtilityEntity& a = AddEntity("A");
    // The parameter's type is a reference to const, and decay_t strips it to the plain record type
    // that std::hash is specialized for.
    const auto hash = [](const auto& record) { return std::hash<std::decay_t<decltype(record)>>{}(record); };

    // The same decision, target and maker as in the bare record, with scores and flags added.
    // Equal records must hash alike to work as keys in a hashed container.
    const DecisionContext scored(DecisionCandidate{&one, &a, &maker, 0.5f, 0.55f, true, true});
    const DecisionContext bare(&one, &a, &maker);
    EXPECT_EQ(scored, bare);
    EXPECT_EQ(hash(scored), hash(bare));
    // One differing reference, the decision here and the target on the next line, is enough to
    // make two records unequal.
    EXPECT_FALSE(scored == DecisionContext(&two, &a, &maker));
    EXPECT_FALSE(scored == DecisionContext(&one, nullptr, &maker));

    DecisionMakerContext makerScored(&maker);
    makerScored.score = 0.5f;
    makerScored.bestDecision = &one;
    DecisionMakerContext makerBare(&maker);
    makerBare.bestDecision = &one;
    EXPECT_EQ(makerScored, makerBare);
    EXPECT_EQ(hash(makerScored), hash(makerBare));

    const DecisionResult kept{&one, true, 0.5f};
    EXPECT_EQ(kept, (DecisionResult{&one, false, 0.0f}));
    EXPECT_EQ(hash(kept), hash(DecisionResult{&one, false, 0.0f}));
    EXPECT_TRUE(DecisionResult::Null().IsNull());

    const CognaraContext pass{brain_.get(), &maker, &one, 0.5f};
    EXPECT_EQ(pass, (CognaraContext{brain_.get(), &maker, &one, 0.0f}));
    EXPECT_EQ(hash(pass), hash(CognaraContext{brain_.get(), &maker, &one, 0.0f}));
    EXPECT_FALSE(pass == CognaraContext::Null());
}

TEST(CognaraUtils, GeometricMean) {
    const float scores[] = {0.25f, 1.0f};
    // The square root of 0.25 * 1.0 is 0.5; an empty list has no mean and throws.
    EXPECT_EQ(Cognara::CalculateGeometricMean(scores), 0.5f);
    EXPECT_THROW((void)Cognara::CalculateGeometricMean({}), std::invalid_argument);
}

} // namespace
} // namespace Vantorel::Cognara
