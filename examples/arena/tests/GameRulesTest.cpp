/*
 * Checks the rules of stealing and catching on a scene of four objects, without agents deciding
 * anything. A test puts the thief somewhere by hand, steps the scene so that the rules see the new
 * position, and then reads the result from the thief, the loot and the counters. Picking up,
 * scoring and dropping show only after a step, while a catch raises its event at once. Delays are
 * passed by stepping in frames of 0.1 s, not by waiting.
 */
#include "game/GameRules.h"
#include "game/Roles.h"

#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace Arena {
namespace {

using Vantorel::Platform::SceneObject;
using Vantorel::Platform::Vector3;

/// One thief, one piece of loot in the middle and a hideout to the left; the thief is moved by hand.
class Rules : public ::testing::Test {
protected:
    void SetUp() override {
        rules_ = &scene_.CreateObject("Rules").AddComponent<GameRules>();
        SceneObject& thief = scene_.CreateObject("Thief");
        thief.GetTransform().SetPosition(home_);
        thief_ = &thief.AddComponent<Thief>(home_);
        rules_->AddThief(*thief_);
        SceneObject& loot = scene_.CreateObject("Loot");
        loot.GetTransform().SetPosition(place_);
        loot_ = &loot.AddComponent<Loot>(place_);
        rules_->AddLoot(*loot_);
        // The hideout is given no position, so it stays where a new object starts; the scoring
        // test relies on that being the origin.
        rules_->AddHideout(scene_.CreateObject("Hideout").GetTransform());
    }

    void MoveThiefTo(Vector3 position) { thief_->GetTransform().SetPosition(position); }
    /// Frames of 0.1 s until `seconds` have passed.
    void StepSeconds(double seconds) {
        // The extra frame makes up for the fraction lost in the cast: 0.55 s gives 5 + 1 = 6
        // frames, or 0.6 s, where 5 would stop short.
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0) + 1; ++frame) {
            scene_.Step(0.1f);
        }
    }
    // Loot that is carried or waiting to return has its object inactive, so this flag tells
    // whether it can be seen, not where it is; the position is checked apart.
    bool LootLiesAtItsPlace() const { return loot_->GetSceneObject().IsActiveSelf(); }

    Vantorel::Platform::Scene scene_;
    const Vector3 home_{-5.0f, 0.0f, 0.0f};
    const Vector3 place_{5.0f, 0.0f, 0.0f};
    GameRules* rules_ = nullptr;
    Thief* thief_ = nullptr;
    Loot* loot_ = nullptr;
};

TEST_F(Rules, AThiefPicksUpLootAndScoresAtAHideoutAfterWhichTheLootReturns) {
    MoveThiefTo({3.5f, 0.0f, 0.0f}); // 1.5 away: out of reach
    scene_.Step(0.1f);
    EXPECT_FALSE(thief_->IsCarrying());

    MoveThiefTo({4.4f, 0.0f, 0.5f}); // 0.78 away
    scene_.Step(0.1f);
    EXPECT_EQ(thief_->GetLoot(), loot_);
    EXPECT_FALSE(LootLiesAtItsPlace());

    MoveThiefTo({1.0f, 0.0f, 1.0f}); // within the hideout's radius of the origin
    scene_.Step(0.1f);
    EXPECT_FALSE(thief_->IsCarrying());
    EXPECT_EQ(rules_->GetStolenCount(), 1);
    // Stolen loot stays away for LootReturnSeconds after the score, unlike dropped loot, which is
    // back in the same step.
    EXPECT_FALSE(LootLiesAtItsPlace());

    StepSeconds(GameRules::LootReturnSeconds + 0.1);
    EXPECT_TRUE(LootLiesAtItsPlace());
    EXPECT_EQ(loot_->GetTransform().GetPosition(), place_);
}

TEST_F(Rules, ACaughtThiefDropsItsLootLeavesAndComesBackHome) {
    MoveThiefTo(place_);
    scene_.Step(0.1f);
    ASSERT_TRUE(thief_->IsCarrying());

    SceneObject& guard = scene_.CreateObject("Guard");
    int caughtEvents = 0;
    const auto subscription = thief_->Caught.Subscribe([&](Thief& caught, SceneObject& by) {
        EXPECT_EQ(&caught, thief_);
        EXPECT_EQ(&by, &guard);
        ++caughtEvents;
    });
    thief_->Catch(guard);
    thief_->Catch(guard); // once caught, not again before it is back
    // Read before any step: Catch raises the event within the call, and the second call raises
    // none.
    EXPECT_EQ(caughtEvents, 1);
    // This spot is about 4.2 from the loot and 3.6 from the origin, so the thief neither takes the
    // loot again nor scores. It is also away from home, so the last check proves that the thief
    // was moved back.
    MoveThiefTo({2.0f, 0.0f, 3.0f});
    scene_.Step(0.1f);
    EXPECT_FALSE(thief_->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(thief_->IsCarrying());
    EXPECT_TRUE(LootLiesAtItsPlace()); // dropped: back at once
    EXPECT_EQ(rules_->GetCaughtCount(), 1);

    StepSeconds(GameRules::CaughtSeconds + 0.1);
    EXPECT_TRUE(thief_->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(thief_->IsCaught());
    EXPECT_EQ(thief_->GetTransform().GetPosition(), home_);
}

} // namespace
} // namespace Arena
