/*
 * Exercises worlds and entities through live scene objects, checking that components, facades and
 * entities stay in step. Small concrete controllers supply the world and entity types, and a
 * facade records the callbacks it receives. Objects that need to wake as a whole are created
 * inactive, given their components and then activated, which is when the world or entity comes
 * into being. Requests made on a running world wait for a later scene_.Step(), so the tests step
 * before they check. The last test stands apart and covers the console switch component.
 */
#include "RootModelFixture.h"

#include "vantorel/common/Registration.h"
#include "vantorel/common/console/EnableConsole.h"
#include "vantorel/common/world/Entity.h"
#include "vantorel/common/world/EntityController.h"
#include "vantorel/common/world/EntityFacade.h"
#include "vantorel/common/world/World.h"
#include "vantorel/common/world/WorldController.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

// Entity and world name each other as template arguments, so one of them has to be declared before
// either can be defined.
class BoundWorld;

class BoundEntity final : public Entity<BoundEntity, BoundWorld> {};

class BoundWorld final : public World<BoundWorld, BoundEntity> {};

// Supplies the concrete world through the factory override; GetWorld() stays null until the
// component has woken.
class BoundWorldController final : public WorldController<BoundWorld> {
protected:
    std::unique_ptr<BoundWorld> CreateWorld() override { return std::make_unique<BoundWorld>(); }
};

class BoundEntityController final : public EntityController<BoundEntity> {
public:
    // Counts OnInit() calls, so a test can tell one initialisation from a repeated one.
    int initCalls = 0;

protected:
    std::shared_ptr<BoundEntity> CreateEntity() override { return std::make_shared<BoundEntity>(); }
    void OnInit() override { ++initCalls; }
};

class BoundEntityFacade final : public EntityFacade<BoundEntity> {
public:
    // Callbacks in the order they arrived. Tests compare the whole vector, so a missing, extra or
    // reordered callback fails.
    std::vector<std::string> heard;
    void OnRegistered() override { heard.emplace_back("registered"); }
    void OnUnregistered() override { heard.emplace_back("unregistered"); }
    void OnEnabled() override { heard.emplace_back("enabled"); }
    void OnDisabled() override { heard.emplace_back("disabled"); }
};

class AssetBoundController final : public AssetEntityController<BoundEntity, Fixtures::StubAsset> {
public:
    // Gives tests a public way to run Init() a second time, to check what a repeat leaves alone.
    void InitAgain() { Init(); }

protected:
    std::shared_ptr<BoundEntity> CreateEntity() override { return std::make_shared<BoundEntity>(); }
};

class SceneBinding : public ::testing::Test {
protected:
    void SetUp() override { RegisterFoundationTypes(); }

    // Objects are built inactive and then activated together, so that every component wakes in
    // execution order: the world component first.
    BoundEntityController& AddAgent(const std::string& name) {
        Platform::SceneObject& object = scene_.CreateObject(name, nullptr, false);
        auto& controller = object.AddComponent<BoundEntityController>();
        // The facade has to be there before the object is activated: a controller that wakes
        // without one logs an error and leaves its entity unlinked, as
        // AControllerWithoutAFacadeReportsItsSceneObject shows.
        object.AddComponent<BoundEntityFacade>();
        object.SetActive(true);
        return controller;
    }

    // Each test gets a fresh fixture from gtest, and with it an empty scene.
    Platform::Scene scene_;
};

TEST_F(SceneBinding, AWorldComponentAndEntityComponentsRunTheWholeLifeCycle) {
    Platform::SceneObject& worldObject = scene_.CreateObject("World", nullptr, false);
    auto& worldController = worldObject.AddComponent<BoundWorldController>();
    // The object is still inactive, so nothing has woken and no world exists yet.
    EXPECT_EQ(worldController.GetWorld(), nullptr);
    BoundEntityController& controller = AddAgent("Guard");
    worldObject.SetActive(true);
    BoundWorld* world = worldController.GetWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->IsRunning());

    // Holds a share of the entity, because the checks at the end still read it after its scene
    // object has been destroyed. The controller and the facade must not be touched from then on.
    auto entity = std::static_pointer_cast<BoundEntity>(controller.GetEntity()->shared_from_this());
    auto* facade = controller.GetComponent<BoundEntityFacade>();
    EXPECT_EQ(entity->GetName(), "Guard");
    EXPECT_EQ(entity->GetEntityFacade(), facade);
    EXPECT_EQ(controller.initCalls, 1);
    EXPECT_TRUE(entity->IsActive());
    // -1 is the id of an entity that is not registered, even though it is already active.
    EXPECT_EQ(controller.GetId(), -1);

    controller.Register(world); // queued: the world runs
    EXPECT_FALSE(entity->IsRegistered());
    // The step ticks the world, which applies the queued registration. An active entity is enabled
    // along with it, hence the two callbacks in this order.
    scene_.Step(0.1f);
    EXPECT_TRUE(entity->IsRegistered());
    EXPECT_TRUE(entity->IsEnabled());
    EXPECT_EQ(facade->heard, (std::vector<std::string>{"registered", "enabled"}));

    facade->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(facade->GetPosition(), Float3(1.0f, 2.0f, 3.0f));

    // Deactivation goes out to the scene object and comes back through the controller.
    controller.Deactivate();
    scene_.Step(0.1f);
    EXPECT_FALSE(facade->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(entity->IsActive());
    EXPECT_FALSE(entity->IsEnabled());
    controller.Activate();
    scene_.Step(0.1f);
    EXPECT_TRUE(entity->IsActive());
    EXPECT_TRUE(entity->IsEnabled());

    controller.SetName("Captain");
    EXPECT_EQ(entity->GetName(), "Captain");
    EXPECT_EQ(facade->GetName(), "Captain");

    // Destroyed after half a second of game time: unregistered by the world, then the scene object.
    facade->DestroyAfter(0.5f);
    // Four steps of 0.1 add up to 0.4 seconds, short of the 0.5 requested, so the entity must
    // still be registered. The 0.2 step then brings the total to 0.6, and one more step runs
    // before the results are checked.
    for (int frame = 0; frame < 4; ++frame) {
        scene_.Step(0.1f);
    }
    EXPECT_TRUE(entity->IsRegistered());
    scene_.Step(0.2f);
    scene_.Step(0.1f);
    EXPECT_FALSE(entity->IsRegistered());
    EXPECT_TRUE(entity->IsDestroyed());
    EXPECT_EQ(entity->GetEntityFacade(), nullptr);
    EXPECT_EQ(scene_.Find("Captain"), nullptr);
    // This was the first and only entity registered, so it held id 0; its slot must now be empty.
    EXPECT_EQ(world->GetEntity(0), nullptr);

    // A disabled world component keeps its world but ignores ticks.
    worldController.SetEnabled(false);
    EXPECT_FALSE(world->IsRunning());
    // Read after the world has been disabled, so that the step below is the only thing that could
    // change it.
    const auto ticks = world->GetUpdateTick();
    scene_.Step(0.1f);
    EXPECT_EQ(world->GetUpdateTick(), ticks);
}

// The facade keeps the position it read until some transform moves: its own, a parent's, a turn.
TEST_F(SceneBinding, AFacadesPositionFollowsEveryMoveOfItsObjectAndItsParents) {
    Platform::SceneObject& parent = scene_.CreateObject("Carrier");
    Platform::SceneObject& child = scene_.CreateObject("Rider", &parent);
    auto& facade = child.AddComponent<BoundEntityFacade>();
    child.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    // This read gives the facade a position to keep; the parent's move on the next line has to
    // make it stale although the child's own local position is unchanged.
    EXPECT_EQ(facade.GetPosition(), Float3(1.0f, 0.0f, 0.0f));
    parent.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    EXPECT_EQ(facade.GetPosition(), Float3(1.0f, 0.0f, 5.0f));
    // Half a turn about the up axis takes the child's offset from (1, 0, 0) to (-1, 0, 0). Adding
    // the parent's (0, 0, 5) gives (-1, 0, 5). The rotation goes through floating point, so the
    // result is compared with a tolerance.
    parent.GetTransform().SetLocalRotation(Platform::Quaternion::AngleAxis(180.0f, Platform::Vector3::Up()));
    const Float3 turned = facade.GetPosition();
    EXPECT_NEAR(turned.x, -1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 5.0f, 1e-5f);
    child.GetTransform().SetPosition({2.0f, 3.0f, 4.0f});
    EXPECT_EQ(facade.GetPosition(), Float3(2.0f, 3.0f, 4.0f));
}
TEST_F(SceneBinding, AControllerWithoutAFacadeReportsItsSceneObject) {
    std::vector<std::string> errors;
    // Collects messages for as long as the sink is in scope. The lambda does not look at the
    // level, so the expected count of one also rules out any other message reaching it.
    Platform::ScopedLogSink sink(
        [&](const Platform::LogEntry& entry) { errors.emplace_back(entry.message); });
    Platform::SceneObject& object = scene_.CreateObject("Lonely", nullptr, false);
    auto& controller = object.AddComponent<BoundEntityController>();
    object.SetActive(true);
    // Has to be fatal: the next line indexes errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Lonely'"), std::string::npos) << errors[0];
    EXPECT_NE(controller.GetEntity(), nullptr); // made, but linked to nothing
    EXPECT_EQ(controller.GetEntity()->GetEntityFacade(), nullptr);
}

TEST_F(SceneBinding, DestroyAfterAtOnceAndWithoutAnEntity) {
    BoundEntityController& controller = AddAgent("Now");
    // Keeps the entity readable after the step has taken its scene object and controller away.
    auto entity = controller.GetEntity()->shared_from_this();
    controller.DestroyAfter(0.0f); // not registered: the scene object goes at once, at the frame's end
    scene_.Step(0.1f);
    EXPECT_TRUE(entity->IsDestroyed());
}

TEST_F(SceneBinding, AnAssetControllerMakesOneRunningCopyBeforeItsEntity) {
    Fixtures::RegisterRootModelStub();
    Platform::SceneObject& bare = scene_.CreateObject("Bare", nullptr, false);
    auto& withoutAsset = bare.AddComponent<AssetBoundController>();
    bare.AddComponent<BoundEntityFacade>();
    EXPECT_EQ(withoutAsset.GetId(), -1); // before it wakes
    bare.SetActive(true);
    // A missing asset does not stop the entity from being made; GetAsset() just stays null.
    EXPECT_NE(withoutAsset.GetEntity(), nullptr);
    EXPECT_EQ(withoutAsset.GetAsset(), nullptr);

    auto designed = std::make_shared<Fixtures::StubAsset>();
    designed->SetName("Brain");
    Platform::SceneObject& object = scene_.CreateObject("Thinker", nullptr, false);
    auto& controller = object.AddComponent<AssetBoundController>();
    object.AddComponent<BoundEntityFacade>();
    // Set before activation, because waking is what makes the runtime copy.
    controller.SetEditorAsset(designed);
    object.SetActive(true);
    const auto copy = controller.GetRuntimeAsset();
    ASSERT_NE(copy, nullptr);
    // The copy is a separate object that carries the name over. Only the copy is marked as
    // runtime, so the designed asset stays as it was authored.
    EXPECT_NE(copy, designed);
    EXPECT_TRUE(copy->IsRuntime());
    EXPECT_FALSE(designed->IsRuntime());
    EXPECT_EQ(copy->GetName(), "Brain");
    EXPECT_EQ(controller.GetAsset(), copy); // the game plays
    // GetAsset() chooses by play state: the runtime copy while playing, the editor asset
    // otherwise. The copy itself survives the switch, as the last check shows.
    scene_.GetTime().SetPlaying(false);
    EXPECT_EQ(controller.GetAsset(), designed);
    controller.InitAgain();
    EXPECT_EQ(controller.GetRuntimeAsset(), copy); // cloned once
}

// Validate() carries the component's flag over to the console reached through Instance(). That
// console outlives the scene, so ending on false leaves it disabled for later tests in the same
// process.
TEST(ConsoleSwitch, ValidatingTheComponentSetsItsCategory) {
    RegisterFoundationTypes();
    Platform::Scene scene;
    auto& toggle = scene.CreateObject("Consoles").AddComponent<EnableWorldConsole>();
    toggle.isEnabled = true;
    toggle.Validate();
    EXPECT_TRUE(WorldConsole::Instance().IsEnabled());
    toggle.isEnabled = false;
    toggle.Validate();
    EXPECT_FALSE(WorldConsole::Instance().IsEnabled());
}

} // namespace
} // namespace Vantorel::Common
