/*
 * Drives a guard's animator through its parameters, triggers and direct Play calls, and checks
 * which state is current and how far it has run. Setting a parameter or trigger only records it; a
 * following Advance, or a step of the scene, takes the transition. Normalized time counts in
 * lengths of the state, so it passes 1 in a looping one.
 */
#include "game/StateAnimator.h"
#include "game/Spawn.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Arena {
namespace {

using Vantorel::Platform::AnimatorStateInfo;

class GuardAnimator : public ::testing::Test {
protected:
    AnimatorStateInfo State() const { return animator_.GetCurrentStateInfo(0); }

    Vantorel::Platform::Scene scene_;
    // Bound to a component inside scene_, so scene_ must stay declared first: members are built in
    // order.
    StateAnimator& animator_ = AddGuardAnimator(scene_.CreateObject("Guard"));
};

TEST_F(GuardAnimator, WalksByItsSpeedAndAdvancesNormalizedTime) {
    EXPECT_EQ(State().name, "Idle");
    animator_.Advance(0.25f);
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.25f); // Idle lasts 1 s
    EXPECT_TRUE(State().loop);

    animator_.SetFloat("Speed", 2.0f);
    animator_.Advance(0.1f);
    EXPECT_EQ(State().name, "Walk");
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.2f); // entered at 0, then 0.1 s of a 0.5 s walk
    animator_.Advance(0.5f);
    EXPECT_FLOAT_EQ(State().normalizedTime, 1.2f); // whole loops count

    animator_.SetFloat("Speed", 0.0f);
    // A step of zero length still takes transitions, so no time needs to pass to leave Walk.
    animator_.Advance(0.0f);
    EXPECT_EQ(State().name, "Idle");
}

TEST_F(GuardAnimator, AnAttackTriggerPlaysTheAttackOnceFromAnyState) {
    animator_.SetFloat("Speed", 2.0f);
    animator_.Advance(0.1f);
    animator_.SetTrigger("Attack");
    animator_.Advance(0.1f);
    EXPECT_EQ(State().name, "Attack");
    EXPECT_FALSE(State().loop);
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.25f); // 0.1 s of 0.4 s

    // The trigger was used up: the attack plays through, once, then ends in Idle.
    animator_.Advance(0.2f);
    EXPECT_EQ(State().name, "Attack");
    // That makes 0.4 s of 0.4 s, yet Attack stays current: the step that reaches the end does not
    // leave the state, the next one does.
    animator_.Advance(0.1f); // normalized time reaches 1
    EXPECT_EQ(State().name, "Attack");
    animator_.Advance(0.0f);
    EXPECT_EQ(State().name, "Idle");

    // A trigger reset before the next frame never fires.
    animator_.SetTrigger("Attack");
    animator_.ResetTrigger("Attack");
    animator_.Advance(0.1f);
    // Speed is still 2, so Walk may follow Idle here; only Attack is ruled out.
    EXPECT_NE(State().name, "Attack");
}

TEST_F(GuardAnimator, StepsWithTheSceneAndIgnoresWhatItDoesNotHave) {
    animator_.SetFloat("Speed", 1.0f);
    scene_.Step(0.1f);
    EXPECT_EQ(State().name, "Walk");

    std::vector<std::string> warnings;
    Vantorel::Platform::ScopedLogSink sink(
        [&](const Vantorel::Platform::LogEntry& entry) { warnings.emplace_back(entry.message); });
    animator_.SetBool("Speed", true); // a float, not a bool
    animator_.SetInteger("Health", 3);
    animator_.Play("Dance");
    animator_.Play("Idle", 1);
    // One warning for each of the four refused calls, counted before the reads below. Those show
    // that the float and the current state were left alone.
    EXPECT_EQ(warnings.size(), 4u);
    EXPECT_FLOAT_EQ(animator_.GetFloat("Speed"), 1.0f);
    EXPECT_EQ(animator_.GetInteger("Health"), 0);
    EXPECT_EQ(State().name, "Walk");
    EXPECT_TRUE(animator_.GetCurrentStateInfo(1).name.empty());

    // Play switches at once, with no Advance between, and starts the state from 0.
    animator_.Play("Attack");
    EXPECT_EQ(State().name, "Attack");
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.0f);
}

} // namespace
} // namespace Arena
