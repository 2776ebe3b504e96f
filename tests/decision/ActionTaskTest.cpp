/*
 * Checks when an ActionTask lets forwarded callbacks through to its protected hooks, and what it
 * binds to with and without an agent. The first three tests drive a ListeningAction by hand with
 * no scene: SendEverything calls the public forwarders, and the action's list of heard names shows
 * which hooks were reached. The scene tests use the fixture instead, where the agent is made
 * before Prepare is called on an action. They compare addresses, so a binding has to be the
 * agent's or target's own object.
 */
#include "decision/library/LibraryFixture.h"

#include "vantorel/decision/actions/ActionTask.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

/// Logs every hook that the forwarders reach.
class ListeningAction final : public ActionTask {
public:
    // Must not be empty, as each update reads the front. The last entry is kept, so the default
    // runs for ever.
    std::deque<UpdateStatus> script{UpdateStatus::Running};
    std::vector<std::string> heard;
    int wakes = 0;

protected:
    UpdateStatus OnUpdate(float) override {
        // Copied before the pop destroys the entry. With {Running, Success} the first update
        // returns Running, and all later ones return Success.
        const UpdateStatus result = script.front();
        if (script.size() > 1) {
            script.pop_front();
        }
        return result;
    }
    void OnWake() override { ++wakes; }
    void OnLateTick(float) override { heard.emplace_back("late"); }
    void OnFixedTick(float) override { heard.emplace_back("fixed"); }
    void OnContactBegan(const Platform::Collision&) override { heard.emplace_back("contact"); }
    void OnControllerHit(const Platform::ControllerColliderHit&) override { heard.emplace_back("hit"); }
    void OnOverlapEnded(Platform::Collider&) override { heard.emplace_back("overlap"); }
    void OnContactStayed2D(const Platform::Collision2D&) override { heard.emplace_back("contact2D"); }
    void OnOverlapBegan2D(Platform::Collider2D&) override { heard.emplace_back("overlap2D"); }
    void OnAnimationMove() override { heard.emplace_back("move"); }
    // The layer goes into the entry to show that the argument arrives: AnimationIK(2) logs "ik2".
    void OnAnimationIK(int layer) override { heard.push_back("ik" + std::to_string(layer)); }
};

// The order of these calls is the order of the expected list in the test below, so the two have to
// change together.
void SendEverything(ListeningAction& action) {
    // Named objects, because the overlap callbacks take non-const references, which cannot bind to
    // temporaries.
    Platform::Collider collider;
    Platform::Collider2D collider2D;
    action.LateTick(0.1f);
    action.FixedTick(0.02f);
    action.ContactBegan(Platform::Collision{});
    action.ControllerHit(Platform::ControllerColliderHit{});
    action.OverlapEnded(collider);
    action.ContactStayed2D(Platform::Collision2D{});
    action.OverlapBegan2D(collider2D);
    action.AnimationMove();
    action.AnimationIK(2);
}

TEST(ActionTask, ReceivesForwardedCallbacksOnlyWhileRunning) {
    ListeningAction action;
    action.script = {UpdateStatus::Running, UpdateStatus::Success};

    SendEverything(action); // Start
    EXPECT_TRUE(action.heard.empty());

    action.Execute(0.1f);
    SendEverything(action); // Running
    EXPECT_EQ(action.heard, (std::vector<std::string>{"late", "fixed", "contact", "hit", "overlap",
                                                      "contact2D", "overlap2D", "move", "ik2"}));

    action.heard.clear();
    action.Execute(0.1f);
    // The list is not cleared between this round and the next, so the single check at the end
    // covers both the ended and the aborted state.
    SendEverything(action); // End
    action.Execute(0.1f);
    action.Abort();
    SendEverything(action); // Aborted
    EXPECT_TRUE(action.heard.empty());
}

TEST(ActionTask, WakesOnceAndWithoutAnAgentBindsNothing) {
    ListeningAction action;
    action.Wake();
    action.Wake();

    EXPECT_EQ(action.wakes, 1);
    EXPECT_EQ(action.GetTransform(), nullptr);
    EXPECT_EQ(action.GetAgentController(), nullptr);
    // The lambda captures nothing, so its coroutine does not depend on the closure, which is gone
    // after this statement.
    EXPECT_FALSE(action.StartRoutine("Blink", Platform::Routine{[]() -> Platform::Routine { co_return; }()})
                     .IsValid());
}

TEST(ActionTask, ContextWithoutTargetClearsEveryTargetProperty) {
    ListeningAction action;
    action.SetContext(DecisionContext{});

    EXPECT_EQ(action.GetTargetEntity(), nullptr);
    EXPECT_EQ(action.GetTargetAgent(), nullptr);
    EXPECT_EQ(action.GetTargetFacade(), nullptr);
    EXPECT_EQ(action.GetTargetTransform(), nullptr);
    EXPECT_EQ(action.GetTargetSceneObject(), nullptr);
}

/// Counts the frames that a routine of its own has run for.
class CountingAction final : public ActionTask {
public:
    int frames = 0;

    // Never returns by itself. It writes to this action on each resume, so the action has to
    // outlive the routine.
    Platform::Routine Count() {
        for (;;) {
            ++frames;
            co_await Platform::NextFrame{};
        }
    }

protected:
    UpdateStatus OnUpdate(float) override { return UpdateStatus::Running; }
};

using ActionTaskScene = Testing::LibraryScene;

TEST_F(ActionTaskScene, BindsToTheAgentAndCachesWhatTheTargetIsInTheScene) {
    Platform::SceneObject& agentObject = MakeAgent();
    UtilityEntity& crate = MakeTarget({1.0f, 0.0f, 0.0f}, "Crate");
    ListeningAction action;
    Prepare(action, &crate);

    EXPECT_EQ(action.GetAgentController(), agentController);
    EXPECT_EQ(action.GetSceneObject(), &agentObject);
    EXPECT_EQ(action.GetTransform(), &agentObject.GetTransform());
    // A plain entity: everything but the agent.
    EXPECT_EQ(action.GetTargetEntity(), &crate);
    EXPECT_EQ(action.GetTargetFacade(), crate.GetEntityFacade());
    EXPECT_EQ(action.GetTargetTransform(), &TransformOf(crate));
    EXPECT_EQ(action.GetTargetSceneObject(), &TransformOf(crate).GetSceneObject());
    EXPECT_EQ(action.GetTargetAgent(), nullptr);

    UtilityAgent* self = agentController->GetEntity();
    // Replaces the crate as target, so the cached agent has to change from null to the agent's own
    // entity.
    Aim(action, self); // agents target themselves too
    EXPECT_EQ(action.GetTargetAgent(), self);
    EXPECT_EQ(action.GetTargetTransform(), &agentObject.GetTransform());
}

TEST_F(ActionTaskScene, StopAllRoutinesAlsoStopsWhatOtherActionsStarted) {
    MakeAgent();
    CountingAction counting;
    ListeningAction stopping;
    Prepare(counting);
    Prepare(stopping);
    counting.StartRoutine("Count", counting.Count());
    scene.Step(0.1f);
    ASSERT_EQ(counting.frames, 2); // at once, then after the frame's updates

    // This action started no routine itself. Had the stop covered its own routines alone, the next
    // step would raise the count to 3.
    stopping.StopAllRoutines();
    scene.Step(0.1f);
    EXPECT_EQ(counting.frames, 2);
}

} // namespace
} // namespace Vantorel::Cognara
