/*
 * Checks how the scene components build the decision world and its entities, and when those take
 * effect. Objects are mostly created inactive, given their components and settings, and then
 * activated, since waking is what makes the world, entity or agent from what has been set by then.
 * Registering is a separate step: it does nothing before the entity exists, and afterwards it
 * takes effect through a later scene step.
 */
#include "vantorel/decision/Registration.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/platform/scene/Asset.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantorel::Cognara {
namespace {

// Called first in each test, so that any of them can run alone. It has no guard of its own, so
// RegisterDecisionTypes has to bear repeated calls within one process.
void RegisterOnce() {
    RegisterDecisionTypes();
}

TEST(BrinmoorControllerTest, MakesTheWorldWithItsSettingsOnce) {
    RegisterOnce();
    Platform::Scene scene;
    Platform::SceneObject& object = scene.CreateObject("World", nullptr, false);
    auto& controller = object.AddComponent<BrinmoorController>();
    EXPECT_EQ(controller.GetEntity(0), nullptr); // no world before it wakes
    // A stored scene of an earlier version names the interval by its former name.
    ASSERT_TRUE(Platform::StoredSettings::Load(
        controller, R"({"makeDecisionInterval":0.5,"decisionMakingBatchSize":10})"));
    // The settings have to be loaded before this, because the world takes its values on waking.
    object.SetActive(true);
    Brinmoor* world = controller.GetWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetDecisionMakingInterval(), 0.5f);
    EXPECT_EQ(world->GetDecisionMakingBatchSize(), 10);
    controller.decisionMakingInterval = 2.0f;
    EXPECT_EQ(world->GetDecisionMakingInterval(), 0.5f); // later changes stay in the component
    EXPECT_TRUE(world->IsRunning());
}

TEST(UtilityEntityControllerTest, RegistersWithTheWorldOfAWorldComponent) {
    RegisterOnce();
    Platform::Scene scene;
    auto& worldController = scene.CreateObject("World").AddComponent<BrinmoorController>();
    Platform::SceneObject& crate = scene.CreateObject("Crate", nullptr, false);
    auto& controller = crate.AddComponent<UtilityEntityController>();
    controller.Register(&worldController); // before the entity exists: nothing
    crate.AddComponent<UtilityEntityFacade>();
    crate.SetActive(true);
    // The early call is not remembered, so registering has to be repeated now that the entity
    // exists.
    controller.Register(&worldController);
    // Registration is queued, so the entity is in the world only after a step.
    scene.Step(0.1f);
    ASSERT_NE(controller.GetEntity(), nullptr);
    EXPECT_TRUE(controller.GetEntity()->IsRegistered());
    EXPECT_EQ(controller.GetWorld(), worldController.GetWorld());
    EXPECT_EQ(worldController.GetEntity(controller.GetId()), controller.GetEntity());
}

// "Listed" belongs to the decision maker; "Loose" to none.
constexpr const char* kTwoDecisions = R"({
  "$type": "Vantorel.Cognara.CognaraModel",
  "DecisionMakers": [
    { "$type": "Vantorel.Cognara.DecisionMakerModel", "Id": "m", "Name": "Main", "Decisions": ["Listed"] }
  ],
  "Decisions": [
    { "$type": "Vantorel.Cognara.DecisionModel", "Id": "d1", "Name": "Listed", "HasNoTarget": true,
      "Weight": 1.0, "Actions": [ { "$type": "Vantorel.Cognara.Lib.Idle", "Id": "a1" } ] },
    { "$type": "Vantorel.Cognara.DecisionModel", "Id": "d2", "Name": "Loose", "HasNoTarget": true,
      "Weight": 1.0, "Actions": [ { "$type": "Vantorel.Cognara.Lib.Idle", "Id": "a2" } ] }
  ]
})";

TEST(UtilityAgentControllerTest, WakesTheTreesOfListedDecisionsAndDecidesOnlyOnceRegistered) {
    RegisterOnce();
    Platform::Scene scene;
    auto asset = std::make_shared<CognaraAsset>();
    // Playing is off just for the import and is on again before any object wakes.
    scene.GetTime().SetPlaying(false);
    asset->ImportModel(kTwoDecisions);
    scene.GetTime().SetPlaying(true);
    auto& world = scene.CreateObject("World").AddComponent<BrinmoorController>();
    Platform::SceneObject& object = scene.CreateObject("Agent", nullptr, false);
    auto& agent = object.AddComponent<UtilityAgentController>();
    // Set while the object is inactive, so that the asset is there when the agent wakes and builds
    // its intelligence.
    agent.SetEditorAsset(asset);
    object.AddComponent<UtilityAgentFacade>();
    agent.Register(&world); // before the agent exists: nothing
    object.SetActive(true);

    Cognara* intelligence = agent.GetIntelligence();
    ASSERT_NE(intelligence, nullptr);
    EXPECT_TRUE(intelligence->GetDecisions().GetItem("Listed")->GetTask().IsAwakened());
    // The decision can still be looked up, as it is part of the model, but its tree stays asleep
    // because no decision maker names it.
    EXPECT_FALSE(intelligence->GetDecisions().GetItem("Loose")->GetTask().IsAwakened());
    scene.Step(0.3f);
    EXPECT_EQ(intelligence->GetCurrentDecision(), nullptr); // awake, but not in the world yet

    agent.Register(&world);
    scene.Step(0.3f); // queued, then in the world from this tick's end
    // A second step is needed: the agent joined at the end of the first, too late to decide in it.
    scene.Step(0.3f);
    ASSERT_NE(intelligence->GetCurrentDecision(), nullptr);
    // Both decisions weigh 1.0, so it is the decision maker's list, not the score, that rules out
    // "Loose".
    EXPECT_EQ(intelligence->GetCurrentDecision()->GetName(), "Listed");
}

} // namespace
} // namespace Vantorel::Cognara
