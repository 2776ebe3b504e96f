// The level on its two documents, headless: the game's own filter, input and action at work.
#include "game/ArenaTypes.h"
#include "game/Documents.h"
#include "game/GameRules.h"
#include "game/GameScene.h"
#include "game/Roles.h"

#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/platform/scene/Animator.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Arena {
namespace {

using namespace Vantorel;

// A file that cannot be read is recorded as a failure under its name and gives empty text, so the
// caller carries on and may report further failures.
std::string ReadGameDocument(const char* name) {
    const std::optional<std::string> text = ReadTextFile(std::filesystem::path(ARENA_DATA_DIR) / name);
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or("");
}

TEST(GameDocuments, LoadAndRefuseTypesThatAreNotRegistered) {
    RegisterArenaTypes();
    for (const char* name : {"guard.json", "thief.json"}) {
        const std::string text = ReadGameDocument(name);
        EXPECT_EQ(FindDocumentProblem(text), std::nullopt) << name;
    }
    std::string misspelt = ReadGameDocument("guard.json");
    // Both names have 12 characters and only the first occurrence changes, so the text stays
    // well-formed JSON and the unregistered type is its only new problem. Were the name absent,
    // replace would throw.
    misspelt.replace(misspelt.find("Arena.Strike"), 12, "Arena.Strick");
    EXPECT_NE(FindDocumentProblem(misspelt), std::nullopt);
    EXPECT_NE(FindDocumentProblem("null"), std::nullopt);
}

TEST(BareFloor, NothingMovesWhatNoActionMoves) {
    // Agents closer than two bodies, on a document whose actions only wait: no crowd, collider or
    // rule may shift anyone, by a single bit.
    RegisterArenaTypes();
    // The only decision has no target and its only action waits 0.5 s, so any movement must come
    // from something other than an action.
    const std::string waitOnly = R"({"$type":"Vantorel.Cognara.CognaraModel","DecisionMakers":[
        {"$type":"Vantorel.Cognara.DecisionMakerModel","Id":"m","Name":"Idle","Decisions":["Rest"]}],
        "Decisions":[{"$type":"Vantorel.Cognara.DecisionModel","Id":"d","Name":"Rest","Weight":1,
        "HasNoTarget":true,"Actions":[{"$type":"Vantorel.Cognara.Lib.Wait","WaitTime":
        {"$type":"Vantorel.Common.VariableReference`1[System.Single]","ReferenceType":0,
        "Value":0.5}}]}]})";
    const std::unique_ptr<GameScene> game = GameScene::MakeFloor(waitOnly, 400, 3);
    ASSERT_NE(game, nullptr);
    std::vector<Platform::Vector3> before;
    before.reserve(static_cast<std::size_t>(game->GetEntityCount()));
    // Ids run from 0 without gaps, so an entity's id is also its index in `before`.
    for (int id = 0; id < game->GetEntityCount(); ++id) {
        before.push_back(game->GetWorld()
                             .GetEntity(id)
                             ->GetEntityFacade()
                             ->GetSceneObject()
                             ->GetTransform()
                             .GetPosition());
    }
    // 30 frames of 1/60 s make half a second, as long as one wait.
    for (int frame = 0; frame < 30; ++frame) {
        game->Step(1.0f / 60);
    }
    for (int id = 0; id < game->GetEntityCount(); ++id) {
        // Compared for equality and not within a tolerance, since even the smallest push counts as
        // a failure.
        EXPECT_EQ(
            game->GetWorld().GetEntity(id)->GetEntityFacade()->GetSceneObject()->GetTransform().GetPosition(),
            before[static_cast<std::size_t>(id)])
            << "entity " << id;
    }
}

class Level : public ::testing::Test {
protected:
    // The types come first, because both documents name types of the game. Each test gets a newly
    // made level.
    void SetUp() override {
        RegisterArenaTypes();
        game_ = GameScene::MakeLevel(ReadGameDocument("guard.json"), ReadGameDocument("thief.json"));
    }

    // Expects an agent with a controller and an intelligence; neither pointer is checked, so do
    // not pass loot or a hideout.
    static Cognara::Cognara& IntelligenceOf(Platform::SceneObject& agent) {
        return *agent.GetComponent<Cognara::UtilityAgentController>()->GetIntelligence();
    }
    // May be null, so callers check before they read the name.
    static const Cognara::Decision* DecisionOf(Platform::SceneObject& agent) {
        return IntelligenceOf(agent).GetCurrentDecision();
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            game_->Step(1.0f / 60);
        }
    }

    std::unique_ptr<GameScene> game_;
};

TEST_F(Level, EveryDecisionTargetsWhatItsRoleFilterKeeps) {
    // What each decision may target, by role; none for the decisions without a target.
    const std::map<std::string, std::optional<Role>> targets{
        {"Patrol", std::nullopt},  {"Chase", Role::Thief}, {"Strike", Role::Thief}, {"Flee", Role::Guard},
        {"Escape", Role::Hideout}, {"Steal", Role::Loot},  {"Lurk", std::nullopt}};
    std::map<std::string, int> seen;
    // Locals go in reverse order, so the subscriptions are gone before the map their handlers
    // write to. The game is a member and outlives both.
    std::vector<Platform::Subscription> subscriptions;
    for (const auto& handle : game_->GetAgents()) {
        Cognara::UtilityAgentController* agent = handle.Get();
        ASSERT_NE(agent, nullptr);
        // Checking inside the event catches each decision as it is made, including one replaced
        // before a test could look at it. An ASSERT here leaves only the handler, not the test.
        subscriptions.push_back(
            agent->GetIntelligence()->DecisionChanged.Subscribe([&](Cognara::Decision* decision) {
                ASSERT_NE(decision, nullptr);
                // A decision missing from the table has to fail here; at() below would throw on
                // it.
                ASSERT_EQ(targets.count(decision->GetName()), 1u) << decision->GetName();
                const std::optional<Role> role = targets.at(decision->GetName());
                const Platform::SceneObject* target = SceneObjectOf(decision->GetContext().GetTarget());
                // Works both ways: a decision with a role must have a target, and one without must
                // have none.
                ASSERT_EQ(target != nullptr, role.has_value()) << decision->GetName();
                if (role) {
                    EXPECT_EQ(target->GetComponent<RoleTag>()->role, *role) << decision->GetName();
                }
                ++seen[decision->GetName()];
            }));
    }
    // 3600 frames of 1/60 s, a minute of game time.
    StepFrames(60 * 60);
    // Lurk is left out: the table allows it, but a minute without it is no failure.
    for (const char* name : {"Patrol", "Chase", "Strike", "Flee", "Escape", "Steal"}) {
        EXPECT_GT(seen[name], 0) << name << " never ran in a minute";
    }
    EXPECT_GT(game_->GetRules()->GetCaughtCount(), 0);
}

TEST_F(Level, AThiefThatCarriesLootMakesForAHideout) {
    StepFrames(1);
    Platform::SceneObject& thief = *game_->GetThieves()[1];
    Platform::SceneObject* loot = game_->GetScene().Find("Loot2"); // far from every guard
    ASSERT_NE(loot, nullptr);
    // Sets by hand the two things a pickup leaves behind, the thief's loot and the inactive loot
    // object. With only one of them the level would be in a state that the rules do not produce.
    thief.GetComponent<Thief>()->Carry(loot->GetComponent<Loot>());
    loot->SetActive(false);
    // A third of a second of game time.
    StepFrames(20); // past the next decision-making pass
    const Cognara::Decision* decision = DecisionOf(thief);
    ASSERT_NE(decision, nullptr);
    EXPECT_EQ(decision->GetName(), "Escape");
}

TEST_F(Level, AStrikeWaitsForTheAttackAnimationAndCatchesOnlyInReach) {
    int strikes = 0;
    std::vector<Platform::Subscription> subscriptions;
    for (Platform::SceneObject* thief : game_->GetThieves()) {
        // The handler runs inside the catch itself, so the distance, the guard's decision and its
        // animation are those of the moment of the strike and not of the end of the frame.
        subscriptions.push_back(
            thief->GetComponent<Thief>()->Caught.Subscribe([&](Thief& caught, Platform::SceneObject& guard) {
                ++strikes;
                constexpr float Reach = 1.8f; // the guards' document's
                EXPECT_LE(
                    FlatDistance(guard.GetTransform().GetPosition(), caught.GetTransform().GetPosition()),
                    Reach);
                const Cognara::Decision* decision = DecisionOf(guard);
                ASSERT_NE(decision, nullptr);
                EXPECT_EQ(decision->GetName(), "Strike");
                const Platform::AnimatorStateInfo state =
                    guard.GetComponent<Platform::Animator>()->GetCurrentStateInfo(0);
                EXPECT_EQ(state.name, "Attack");
                // The catch must not come before the attack has played to 0.6 of its length; one
                // made as soon as the decision starts would fail here.
                EXPECT_GE(state.normalizedTime, 0.6f);
            }));
    }
    StepFrames(60 * 60);
    // Without a single strike none of the handler's checks would have run and the test would prove
    // nothing.
    EXPECT_GT(strikes, 0);
    // Each event has to be counted by the rules exactly once.
    EXPECT_EQ(strikes, game_->GetRules()->GetCaughtCount());
}

} // namespace
} // namespace Arena
