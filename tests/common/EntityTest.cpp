/*
 * Follows an entity through registration, enabling, deactivation and destruction. Plain
 * registration calls on a running world wait for Tick, while the Immediate forms act before they
 * return. OnActivated and OnDestroyed report a change that has happened, whereas Activate and
 * Destroy ask the facade to bring it about. The trace records the entity's notices and the world's
 * in one list, so whole orders can be compared.
 */
#include "tests/common/WorldFixture.h"

#include "vantorel/common/world/EntityExtension.h"

#include <memory>

namespace Vantorel::Common::Testing {
namespace {

using EntityTest = WorldTest;

TEST_F(EntityTest, ANewEntityBelongsNowhereAndHasNoFlags) {
    TestEntity entity("A");
    EXPECT_EQ(entity.GetId(), -1);
    EXPECT_EQ(entity.GetName(), "A");
    EXPECT_EQ(entity.GetWorld(), nullptr);
    EXPECT_EQ(entity.GetEntityFacade(), nullptr);
    EXPECT_FALSE(entity.IsRegistered() || entity.IsActive() || entity.IsEnabled() || entity.IsDestroyed());
    EXPECT_FALSE(entity.IsEnabling() || entity.IsDisabling());
    EXPECT_FALSE(entity.CanRegister());
}

TEST_F(EntityTest, OnlyAnActiveEntityRegisters) {
    world.Start();
    auto a = Make("A", false);
    // Refused because A is not active. The request is not remembered either, so after activation
    // Register has to be called again.
    a->Register(&world);
    world.Tick(0.1f);
    EXPECT_FALSE(a->IsRegistered());

    a->OnActivated();
    EXPECT_TRUE(a->CanRegister());
    a->Register(&world);
    EXPECT_FALSE(a->IsRegistered()); // queued while the world runs
    world.Tick(0.1f);
    EXPECT_TRUE(a->IsRegistered());
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_EQ(a->GetId(), 0);
    EXPECT_EQ(a->GetWorld(), &world);
}

TEST_F(EntityTest, RegisterWithoutAWorldUsesTheWorldOfTheLastRegistration) {
    world.Start();
    auto a = Make("A");
    // A has never been in a world, so there is none to fall back on and both calls do nothing.
    a->Register();
    a->RegisterImmediate();
    EXPECT_FALSE(a->IsRegistered());

    a->RegisterImmediate(&world);
    a->Unregister();
    world.Tick(0.1f);
    EXPECT_EQ(a->GetWorld(), &world); // kept after unregistration
    auto b = MakeRegistered("B");     // takes the freed identifier

    IEntityOf<TestWorld>& role = *a;
    role.Register();
    world.Tick(0.1f);
    EXPECT_TRUE(a->IsRegistered());
    // B got identifier 0 when A left, so A comes back with the next free one.
    EXPECT_EQ(a->GetId(), 1);
    EXPECT_EQ(role.GetWorld(), &world);
}

TEST_F(EntityTest, WorldsAndEntitiesOfOtherClassesAreIgnored) {
    OtherWorld other;
    auto a = Make("A");
    a->Register(static_cast<IWorld*>(&other));
    a->RegisterImmediate(&other);
    EXPECT_FALSE(a->IsRegistered());

    auto stranger = std::make_shared<OtherEntity>();
    stranger->OnActivated();
    IWorld& role = world;
    role.RegisterEntity(stranger.get());
    role.RegisterEntityImmediate(stranger.get());
    role.RegisterEntity(nullptr);
    EXPECT_FALSE(stranger->IsRegistered());
    EXPECT_EQ(world.GetEntity(0), nullptr);

    role.RegisterEntity(a.get());
    // The world has not been started, so the plain call takes effect at once instead of waiting
    // for a tick.
    EXPECT_TRUE(a->IsRegistered());
    role.UnregisterEntityImmediate(a.get());
    EXPECT_FALSE(a->IsRegistered());
}

TEST_F(EntityTest, AnEntityRegisteredInOneWorldIsRefusedByAnother) {
    TestWorld second(trace);
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    b->UnregisterImmediate(); // A's identifier 0 is free in neither world; B's 1 is free here
    second.RegisterEntityImmediate(a.get());
    // Started between the two attempts, so the refusal is tried both ways: immediately above and
    // through the queue below.
    second.Start();
    second.RegisterEntity(a.get());
    second.Tick(0.1f);
    EXPECT_EQ(a->GetWorld(), &world);
    EXPECT_EQ(a->GetId(), 0);
    EXPECT_TRUE(world.Contains(a.get()));
    EXPECT_EQ(second.GetEntity(0), nullptr);
}

TEST_F(EntityTest, ActivationOfARegisteredEntityEnablesItAtOnce) {
    auto a = MakeRegistered("A");
    a->DeactivateImmediate();
    EXPECT_FALSE(a->IsEnabled());
    // An inactive entity cannot be enabled, and the request leaves no pending mark; the later
    // activation does the enabling.
    a->Enable();
    a->EnableImmediate();
    EXPECT_FALSE(a->IsEnabling());
    EXPECT_FALSE(a->IsEnabled());

    trace.clear();
    a->OnActivated();
    EXPECT_EQ(trace, (Trace{"A.OnActivated", "A.OnEnabled", "world: enabled A"}));
}

TEST_F(EntityTest, ImmediateFormsRunInOrder) {
    auto a = MakeRegistered("A");
    trace.clear();
    a->DeactivateImmediate();
    a->ActivateImmediate();
    a->DestroyImmediate();
    // The entity hears of a change before the world does. DestroyImmediate first disables and
    // unregisters, and only then has the entity destroyed through DestroyInternal.
    const Trace expected{
        "A.OnDisabled",       "world: disabled A", "A.DeactivateInternal", "A.OnDeactivated",
        "A.ActivateInternal", "A.OnActivated",     "A.OnEnabled",          "world: enabled A",
        "A.OnDisabled",       "world: disabled A", "A.OnUnregistered",     "world: unregistered A",
        "A.DestroyInternal",  "A.OnDestroyed",
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(EntityTest, DestroyAsksTheFacadeAtOnceWhenNotRegistered) {
    auto a = Make("A");
    trace.clear();
    a->Destroy();
    EXPECT_EQ(trace, (Trace{"A.DestroyInternal", "A.OnDestroyed"}));
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_EQ(a->GetEntityFacade(), nullptr);
    a->Destroy();
    a->DestroyImmediate();
    EXPECT_EQ(trace.size(), 2U);
}

TEST_F(EntityTest, DestructionReportedForARegisteredEntityUnregistersItAtOnce) {
    auto a = MakeRegistered("A");
    trace.clear();
    // The destruction is reported here, not requested, so the trace has no DestroyInternal; the
    // entity still leaves the world before its own OnDestroyed entry.
    a->OnDestroyed();
    EXPECT_EQ(trace, (Trace{"A.OnDisabled", "world: disabled A", "A.OnUnregistered", "world: unregistered A",
                            "A.OnDestroyed"}));
    EXPECT_FALSE(world.Contains(a.get()));
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_EQ(a->GetEntityFacade(), nullptr);
}

TEST_F(EntityTest, WithoutAFacadeOnlyTheWorldsPartHappens) {
    auto a = std::make_shared<TestEntity>("A");
    a->Activate();
    EXPECT_FALSE(a->IsActive());

    a->OnActivated();
    a->RegisterImmediate(&world);
    world.Start();
    a->Deactivate();
    // Without a facade the request cannot destroy anything, so what remains of it is leaving the
    // world; A stays active and is not marked as destroyed.
    a->Destroy();
    world.Tick(0.1f);
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(a->IsRegistered());
    EXPECT_FALSE(a->IsDestroyed());
}

static_assert(std::is_default_constructible_v<Extensions::EntityExtension>);

} // namespace
} // namespace Vantorel::Common::Testing
