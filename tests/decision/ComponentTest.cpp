#include "vantorel/decision/Registration.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/platform/scene/Asset.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace Vantorel::Cognara {
namespace {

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
    controller.Register(&worldController);
    scene.Step(0.1f);
    ASSERT_NE(controller.GetEntity(), nullptr);
    EXPECT_TRUE(controller.GetEntity()->IsRegistered());
    EXPECT_EQ(controller.GetWorld(), worldController.GetWorld());
    EXPECT_EQ(worldController.GetEntity(controller.GetId()), controller.GetEntity());
}

} // namespace
} // namespace Vantorel::Cognara
