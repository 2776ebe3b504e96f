/*
 * Covers what happens when shared pointers to entities, or the world itself, go away at awkward
 * moments. Calls such as Register and Destroy are queued in a running world, and the queue keeps
 * its entities alive until Tick applies it; registration by itself does not. The tests drop owners
 * before a tick, during a walk, inside a notification and around the end of a world, then look at
 * the trace and the identifiers.
 */
#include "tests/common/WorldFixture.h"

#include <memory>

namespace Vantorel::Common::Testing {
namespace {

TEST_F(WorldTest, AQueuedEntityWhoseOwnerLetsGoIsStillApplied) {
    auto a = MakeRegistered("A");
    auto b = Make("B");
    world.Start();
    a->Destroy();
    b->Register(&world);
    std::weak_ptr<TestEntity> weakA = a;
    std::weak_ptr<TestEntity> weakB = b;
    a.reset();
    b.reset();
    EXPECT_FALSE(weakA.expired());

    world.Tick(0.1f);
    EXPECT_EQ(Count("A.DestroyInternal"), 1);
    EXPECT_EQ(Count("world: enabled B"), 1);
    // Let go after the tick; B, registered still, left the world as it died.
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakB.expired());
    EXPECT_EQ(world.GetEnabledEntityCount(), 0);
    EXPECT_EQ(world.GetEntity(0), nullptr);
    EXPECT_EQ(world.GetEntity(1), nullptr);
}

TEST_F(WorldTest, AnEntityDestroyedWhileRegisteredLeavesQuietly) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    auto c = MakeRegistered("C");
    trace.clear();
    b.reset();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(world.EnabledNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(world.GetEntity(1), nullptr);
    // D takes the freed identifier 1, and the walk goes by identifier, not by time of
    // registration: A is 0, D is 1, C is 2.
    auto d = MakeRegistered("D");
    EXPECT_EQ(d->GetId(), 1);
    EXPECT_EQ(world.EnabledNames(), (std::vector<std::string>{"A", "D", "C"}));
}

TEST_F(WorldTest, AnEntityDestroyedDuringAWalkIsNotVisited) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    auto c = MakeRegistered("C");
    std::vector<std::string> visited;
    for (TestEntity& entity : world.GetEnabledEntities()) {
        visited.push_back(entity.GetName());
        // Runs on both visits; resetting an empty pointer does nothing.
        c.reset();
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B"}));
}

TEST_F(WorldTest, AnEntityMayLetGoOfItselfFromItsOwnNotification) {
    auto a = MakeRegistered("A");
    world.Start();
    // Drops the test's owning pointer while UnregisterImmediate is still at work on the entity, so
    // that call has to finish without it.
    world.onUnregistered = [&](TestEntity&) { a.reset(); };
    std::weak_ptr<TestEntity> weak = a;
    a->UnregisterImmediate();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(world.GetEntity(0), nullptr);
    auto b = MakeRegistered("B");
    EXPECT_EQ(b->GetId(), 0);
}

TEST_F(WorldTest, AWorldDestroyedFirstLeavesItsEntitiesUnregistered) {
    auto doomed = std::make_unique<TestWorld>(trace);
    auto a = Make("A");
    a->RegisterImmediate(doomed.get());
    doomed->Start();
    auto b = Make("B");
    b->Register(doomed.get()); // queued
    auto c = Make("C");
    c->RegisterImmediate(doomed.get());
    // Queued, so after the reset below the queue alone owns C, and it has to release C when the
    // world dies.
    c->Destroy();
    std::weak_ptr<TestEntity> weakC = c;
    c.reset();
    trace.clear();

    doomed.reset();
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(weakC.expired());
    EXPECT_FALSE(a->IsRegistered());
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_EQ(a->GetId(), -1);
    EXPECT_EQ(a->GetWorld(), nullptr);
    a->Register(); // the world of the last registration is gone
    EXPECT_FALSE(a->IsRegistered());

    // Nothing of the old world sticks to them: both register with another one.
    world.Start();
    a->Register(&world);
    b->Register(&world);
    world.Tick(0.1f);
    EXPECT_EQ(world.EnabledNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(WorldTest, QueuingAnEntityThatNoSharedPointerOwnsThrows) {
    TestEntity loose("Loose");
    loose.OnActivated();
    loose.RegisterImmediate(&world);
    EXPECT_TRUE(loose.IsRegistered());
    // A queued call has to share ownership of the entity, which fails for an object on the stack;
    // the immediate calls here need no shared owner.
    EXPECT_THROW(loose.Unregister(), std::bad_weak_ptr);
    loose.UnregisterImmediate();
    EXPECT_FALSE(world.Contains(&loose));
}

} // namespace
} // namespace Vantorel::Common::Testing
