// The agent component passes the engine's callbacks to the running actions of the current decision.
#include "vantorel/common/reflection/TypeUtils.h"
#include "vantorel/decision/Registration.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

/// Notes every callback that reaches its hooks; with `finish` set it succeeds on its first update.
class ListeningAction final : public ActionTask {
public:
    // Filled from the document's "Finish" key through the field registered in the test, so one
    // class plays both the action that goes on and the one that ends.
    bool finish = false;
    // One label for each hook call, in call order. The test compares whole lists, so a missing,
    // doubled or reordered callback fails it.
    std::vector<std::string> heard;

protected:
    // Leaves `heard` alone, so the updates that run inside a scene step never appear in the
    // expected lists.
    UpdateStatus OnUpdate(float /*deltaTime*/) override {
        return finish ? UpdateStatus::Success : UpdateStatus::Running;
    }
    // This hook and the fixed one are reached through scene.Step; the hooks below are reached by
    // the Send calls the test makes on the agent's object.
    void OnLateTick(float) override { heard.emplace_back("late"); }
    void OnFixedTick(float) override { heard.emplace_back("fixed"); }
    void OnContactBegan(const Platform::Collision&) override { heard.emplace_back("contact began"); }
    void OnContactStayed(const Platform::Collision&) override { heard.emplace_back("contact stayed"); }
    void OnContactEnded(const Platform::Collision&) override { heard.emplace_back("contact ended"); }
    void OnControllerHit(const Platform::ControllerColliderHit&) override { heard.emplace_back("hit"); }
    // The overlap hooks answer the object's SendTrigger calls, so "overlap began" is the expected
    // result of SendTriggerBegan.
    void OnOverlapBegan(Platform::Collider&) override { heard.emplace_back("overlap began"); }
    void OnOverlapStayed(Platform::Collider&) override { heard.emplace_back("overlap stayed"); }
    void OnOverlapEnded(Platform::Collider&) override { heard.emplace_back("overlap ended"); }
    // The "2D" prefix keeps these labels apart from the 3D ones, so a callback that lands in the
    // hook of the other kind is noticed.
    void OnContactBegan2D(const Platform::Collision2D&) override { heard.emplace_back("2D contact began"); }
    void OnContactStayed2D(const Platform::Collision2D&) override { heard.emplace_back("2D contact stayed"); }
    void OnContactEnded2D(const Platform::Collision2D&) override { heard.emplace_back("2D contact ended"); }
    void OnOverlapBegan2D(Platform::Collider2D&) override { heard.emplace_back("2D overlap began"); }
    void OnOverlapStayed2D(Platform::Collider2D&) override { heard.emplace_back("2D overlap stayed"); }
    void OnOverlapEnded2D(Platform::Collider2D&) override { heard.emplace_back("2D overlap ended"); }
    void OnAnimationMove() override { heard.emplace_back("animation move"); }
    // The layer becomes part of the label so that the argument is checked too: SendAnimatorIK(1)
    // must arrive as "animation IK 1".
    void OnAnimationIK(int layer) override { heard.push_back("animation IK " + std::to_string(layer)); }
};

// One decision that needs no target and runs a listener that keeps running beside one that finishes.
constexpr const char* kDocument = R"({
  "$type": "Vantorel.Cognara.CognaraModel",
  "DataVersion": 2,
  "Blackboard": [],
  "DecisionMakers": [
    { "$type": "Vantorel.Cognara.DecisionMakerModel", "Id": "m", "Name": "Main", "Decisions": ["Listen"] }
  ],
  "Decisions": [
    {
      "$type": "Vantorel.Cognara.DecisionModel",
      "Id": "d",
      "Name": "Listen",
      "Category": null,
      "HasNoTarget": true,
      "EnableCachePerTarget": false,
      "Weight": 1.0,
      "KeepRunningUntilFinished": false,
      "MaxRepeatCount": 0,
      "TargetFilters": [],
      "Actions": [
        { "$type": "Vantorel.Cognara.Testing.ListeningAction", "Id": "a", "Finish": false },
        { "$type": "Vantorel.Cognara.Testing.ListeningAction", "Id": "b", "Finish": true }
      ],
      "ActionExecutionMode": 1,
      "Considerations": []
    }
  ],
  "TargetFilters": [],
  "Considerations": [],
  "EnableCompensationFactor": false,
  "MomentumBonus": 1.0,
  "Inputs": [],
  "InputNormalizations": []
})";

// Drives one agent until its decision has one running and one ended action, then sends callbacks
// to the agent's object and compares what each action heard.
TEST(AgentForwarding, ReachesOnlyTheRunningActionsOfTheCurrentDecision) {
    RegisterDecisionTypes();
    // The registry is a process-wide instance that outlives the test, so the class is registered
    // only when its name is still unknown, for example not again when the test is repeated in one
    // process.
    if (Common::TypeUtils::GetType("Vantorel.Cognara.Testing.ListeningAction") == nullptr) {
        Platform::TypeRegistry::Instance()
            .Class<ListeningAction, ActionTask>("Vantorel.Cognara.Testing.ListeningAction")
            .Field("Finish", &ListeningAction::finish);
    }
    Platform::Scene scene;
    auto asset = std::make_shared<CognaraAsset>();
    scene.GetTime().SetPlaying(false); // the designer's asset, stored while the game does not play
    asset->ImportModel(kDocument);
    // Play mode is back on before the world and the agent are created, so only the import happens
    // outside it.
    scene.GetTime().SetPlaying(true);

    // Both objects start inactive, so their components are added and configured before activation
    // wakes them.
    Platform::SceneObject& worldObject = scene.CreateObject("World", nullptr, false);
    auto& world = worldObject.AddComponent<BrinmoorController>();
    // With an interval of 0 the test has no decision interval to sit out before the agent chooses
    // "Listen".
    world.decisionMakingInterval = 0.0f;
    Platform::SceneObject& object = scene.CreateObject("Agent", nullptr, false);
    auto& agent = object.AddComponent<UtilityAgentController>();
    agent.SetEditorAsset(asset);
    object.AddComponent<UtilityAgentFacade>();
    worldObject.SetActive(true);
    object.SetActive(true);
    // Ties the agent to this world explicitly, ahead of the steps in which its decision has to be
    // made.
    agent.RegisterImmediate(&world);
    // After these two steps the decision must be current and action "b", which succeeds on its
    // first update, must have ended. The assertions below confirm both.
    scene.Step(0.1f);
    scene.Step(0.1f);

    std::vector<ActionTask*> actions;
    ASSERT_TRUE(agent.TryGetCurrentActions(actions));
    // Guards the indexing below. The order is that of the document: index 0 is "a" with Finish
    // false, index 1 is "b" with Finish true.
    ASSERT_EQ(actions.size(), 2U);
    auto* running = dynamic_cast<ListeningAction*>(actions[0]);
    auto* finished = dynamic_cast<ListeningAction*>(actions[1]);
    ASSERT_TRUE(running != nullptr && finished != nullptr);
    // The precondition of the whole test: one action runs and the other has ended while their
    // decision is still current. Without it, an empty list for the second action would prove
    // nothing about forwarding.
    ASSERT_TRUE(running->IsRunning());
    ASSERT_FALSE(finished->IsRunning());
    // The steps above may already have delivered late and fixed ticks, which would otherwise stand
    // in front of the callbacks sent below.
    running->heard.clear();
    finished->heard.clear();

    // Default-made colliders and collisions are enough, because the hooks ignore these arguments
    // and note only that they were called.
    Platform::Collider collider;
    Platform::Collider2D collider2D;
    object.SendContactBegan(Platform::Collision{});
    object.SendContactStayed(Platform::Collision{});
    object.SendContactEnded(Platform::Collision{});
    object.SendTriggerBegan(collider);
    object.SendTriggerStayed(collider);
    object.SendTriggerEnded(collider);
    object.SendContactBegan2D(Platform::Collision2D{});
    object.SendContactStayed2D(Platform::Collision2D{});
    object.SendContactEnded2D(Platform::Collision2D{});
    object.SendTriggerBegan2D(collider2D);
    object.SendTriggerStayed2D(collider2D);
    object.SendTriggerEnded2D(collider2D);
    object.SendControllerColliderHit(Platform::ControllerColliderHit{});
    object.SendAnimatorMove();
    object.SendAnimatorIK(1);
    // Fifteen sends give fifteen labels in the same order, so each callback reached its own hook
    // exactly once.
    EXPECT_EQ(running->heard, (std::vector<std::string>{
                                  "contact began", "contact stayed", "contact ended", "overlap began",
                                  "overlap stayed", "overlap ended", "2D contact began", "2D contact stayed",
                                  "2D contact ended", "2D overlap began", "2D overlap stayed",
                                  "2D overlap ended", "hit", "animation move", "animation IK 1"}));
    // The ended action still belongs to the current decision, so an empty list shows that
    // forwarding looks at each action's state and not only at the decision.
    EXPECT_TRUE(finished->heard.empty());

    running->heard.clear();
    // Made equal to the 0.1 s frame so that one fixed step falls due. With 0.05, for example, two
    // could fit into the frame and "fixed" would be heard twice.
    scene.GetTime().SetFixedDeltaTime(0.1f);
    scene.Step(0.1f); // one fixed step, then the late tick
    EXPECT_EQ(running->heard, (std::vector<std::string>{"fixed", "late"}));
    EXPECT_TRUE(finished->heard.empty());
}

} // namespace
} // namespace Vantorel::Cognara
