#include "tests/common/WorldFixture.h"

#include <stdexcept>

namespace Vantorel::Common::Testing {
namespace {

TEST_F(WorldTest, IdentifiersAreReusedFirstFreedFirstAndTheStoreNeverShrinks) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    auto c = MakeRegistered("C");
    EXPECT_EQ(a->GetId(), 0);
    EXPECT_EQ(b->GetId(), 1);
    EXPECT_EQ(c->GetId(), 2);

    b->UnregisterImmediate();
    a->UnregisterImmediate();
    EXPECT_EQ(world.GetEntity(1), nullptr);
    auto d = MakeRegistered("D");
    auto e = MakeRegistered("E");
    auto f = MakeRegistered("F");
    EXPECT_EQ(d->GetId(), 1);
    EXPECT_EQ(e->GetId(), 0);
    EXPECT_EQ(f->GetId(), 3);

    // Freeing the last slot keeps it: the next registration reuses it.
    f->UnregisterImmediate();
    EXPECT_TRUE(world.IdInBounds(3));
    auto g = MakeRegistered("G");
    EXPECT_EQ(g->GetId(), 3);

    EXPECT_EQ(world.GetEntity(-1), nullptr);
    EXPECT_EQ(world.GetEntity(4), nullptr);
    EXPECT_EQ(world.GetEntity(2), c.get());
    EXPECT_TRUE(world.Contains(c.get()));
    EXPECT_FALSE(world.Contains(a.get()));
    EXPECT_FALSE(world.Contains(nullptr));
}

TEST_F(WorldTest, StoppedWorldRegistersAtOnceAndQueuesTheRest) {
    world.Tick(0.1f);
    EXPECT_EQ(world.GetUpdateTick(), 0);
    EXPECT_TRUE(trace.empty());

    auto a = Make("A");
    a->Register(&world);
    EXPECT_TRUE(a->IsRegistered());
    EXPECT_TRUE(a->IsEnabled());

    a->Unregister();
    world.Tick(0.1f);
    EXPECT_TRUE(a->IsRegistered());

    world.Start();
    world.Start();
    EXPECT_EQ(Count("start"), 2);
    EXPECT_TRUE(world.IsRunning());
    world.Tick(0.1f);
    EXPECT_EQ(world.GetUpdateTick(), 1);
    EXPECT_FALSE(a->IsRegistered());

    world.Stop();
    EXPECT_EQ(Count("stop"), 1);
    world.Tick(0.1f);
    EXPECT_EQ(world.GetUpdateTick(), 1);
}

TEST_F(WorldTest, TickAppliesCommandsByKindBetweenUpdateAndLateUpdate) {
    auto reg = Make("Reg");
    auto unreg = MakeRegistered("Unreg");
    auto act = MakeRegistered("Act");
    act->DeactivateImmediate();
    auto deact = MakeRegistered("Deact");
    auto en = MakeRegistered("En");
    en->DisableImmediate();
    auto dis = MakeRegistered("Dis");
    auto des = MakeRegistered("Des");
    world.Start();
    trace.clear();

    // Requested in the reverse of the order they are applied in.
    des->Destroy();
    dis->Disable();
    en->Enable();
    deact->Deactivate();
    act->Activate();
    unreg->Unregister();
    reg->Register(&world);
    EXPECT_TRUE(trace.empty());
    world.Tick(0.1f);

    const Trace expected{
        "update",
        "Reg.OnRegistered",
        "world: registered Reg",
        "Reg.OnEnabled",
        "world: enabled Reg",
        "Unreg.OnDisabled",
        "world: disabled Unreg",
        "Unreg.OnUnregistered",
        "world: unregistered Unreg",
        "Act.ActivateInternal",
        "Act.OnActivated",
        "Act.OnEnabled",
        "world: enabled Act",
        "Deact.OnDisabled",
        "world: disabled Deact",
        "Deact.DeactivateInternal",
        "Deact.OnDeactivated",
        "En.OnEnabled",
        "world: enabled En",
        "Dis.OnDisabled",
        "world: disabled Dis",
        "Des.OnDisabled",
        "world: disabled Des",
        "Des.OnUnregistered",
        "world: unregistered Des",
        "Des.DestroyInternal",
        "Des.OnDestroyed",
        "late update",
    };
    EXPECT_EQ(trace, expected);
    EXPECT_TRUE(des->IsDestroyed());
    EXPECT_EQ(des->GetEntityFacade(), nullptr);
    EXPECT_FALSE(world.Contains(des.get()));
}

TEST_F(WorldTest, RepeatedRequestsBeforeATickApplyOnce) {
    auto a = MakeRegistered("A");
    auto b = Make("B");
    auto c = MakeRegistered("C");
    world.Start();

    a->Unregister();
    a->Unregister();
    // B is not in the store yet, so its unregistration is refused; the registration stands.
    b->Register(&world);
    world.UnregisterEntity(b.get());
    c->Destroy();
    c->Destroy();
    world.Tick(0.1f);

    EXPECT_EQ(Count("world: unregistered A"), 1);
    EXPECT_TRUE(b->IsRegistered());
    EXPECT_EQ(Count("C.DestroyInternal"), 1);
    c->Destroy();
    world.Tick(0.1f);
    EXPECT_EQ(Count("C.DestroyInternal"), 1);
}

TEST_F(WorldTest, UnregisterAndDestroyInOneTickBothHappen) {
    auto a = MakeRegistered("A");
    world.Start();
    a->Unregister();
    a->Destroy();
    world.Tick(0.1f);
    EXPECT_FALSE(a->IsRegistered());
    EXPECT_TRUE(a->IsDestroyed());
}

TEST_F(WorldTest, RequestsOfOneFrameAreTestedWhenMade) {
    world.Start();
    // Enable is refused at once: the entity is still enabled when it is asked.
    auto a = MakeRegistered("A");
    a->Disable();
    a->Enable();
    world.Tick(0.1f);
    EXPECT_FALSE(a->IsEnabled());

    // Deactivate runs first and finds nothing to disable; Enable then tests only the world.
    auto b = MakeRegistered("B");
    b->DisableImmediate();
    b->Enable();
    b->Deactivate();
    world.Tick(0.1f);
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(b->IsEnabled());
}

TEST_F(WorldTest, PendingFlagsClearOnlyWhenTheStateReallyChanges) {
    world.Start();
    auto a = MakeRegistered("A");
    a->Disable();
    EXPECT_TRUE(a->IsDisabling());
    world.Tick(0.1f);
    EXPECT_FALSE(a->IsDisabling());

    // The Enable finds the entity gone from the store and leaves the flag set...
    a->Enable();
    EXPECT_TRUE(a->IsEnabling());
    a->UnregisterImmediate();
    world.Tick(0.1f);
    EXPECT_TRUE(a->IsEnabling());
    // ...until the entity is really enabled again.
    a->RegisterImmediate();
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_FALSE(a->IsEnabling());
}

TEST_F(WorldTest, AFailingHookLeavesTheRestOfTheCommandsQueued) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    auto c = MakeRegistered("C");
    a->DisableImmediate();
    b->DisableImmediate();
    world.Start();
    world.onEnabled = [](TestEntity& entity) {
        if (entity.GetName() == "B") {
            throw std::runtime_error("hook failed");
        }
    };
    a->Enable();
    b->Enable();
    c->Disable();
    trace.clear();
    EXPECT_THROW(world.Tick(0.1f), std::runtime_error);
    EXPECT_TRUE(b->IsEnabled());
    EXPECT_TRUE(c->IsEnabled());
    EXPECT_EQ(Count("late update"), 0);

    world.onEnabled = nullptr;
    world.Tick(0.1f);
    EXPECT_FALSE(c->IsEnabled());
    EXPECT_EQ(Count("world: enabled A"), 1);
    EXPECT_EQ(Count("late update"), 1);
}

TEST_F(WorldTest, CommandsQueuedWhileTheyAreAppliedAreNotLost) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    auto c = MakeRegistered("C");
    auto d = MakeRegistered("D");
    a->DisableImmediate();
    b->DisableImmediate();
    world.Start();
    world.onEnabled = [&](TestEntity& entity) {
        if (entity.GetName() == "A") {
            b->Enable();     // of the kind under way: waits for the next tick
            c->Unregister(); // of a kind applied already: next tick
            d->Disable();    // of a later kind: this tick
            a->Enable();     // the entity being applied: refused, it is enabled
        }
    };
    a->Enable();
    trace.clear();
    world.Tick(0.1f);
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_FALSE(b->IsEnabled());
    EXPECT_TRUE(c->IsRegistered());
    EXPECT_FALSE(d->IsEnabled());

    world.onEnabled = nullptr;
    world.Tick(0.1f);
    EXPECT_TRUE(b->IsEnabled());
    EXPECT_FALSE(c->IsRegistered());
    EXPECT_EQ(Count("world: enabled A"), 1);
}

TEST_F(WorldTest, AnEntityIsAppliedOnceThoughQueuedAgainDuringThePass) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    a->DisableImmediate();
    b->DisableImmediate();
    world.Start();
    // A is queued before B; enabling A disables B at once and asks to enable it again.
    world.onEnabled = [&](TestEntity& entity) {
        if (entity.GetName() == "A") {
            b->EnableImmediate();
            b->DisableImmediate();
            b->Enable();
        }
    };
    a->Enable();
    b->Enable();
    trace.clear();
    world.Tick(0.1f);
    EXPECT_EQ(Count("world: enabled B"), 2); // the immediate one, then the queued one, once
}

TEST_F(WorldTest, EnabledEntitiesTakeThePlaceOfTheOneDisabledMostRecently) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    auto c = MakeRegistered("C");
    auto d = MakeRegistered("D");
    b->DisableImmediate();
    c->DisableImmediate();
    auto e = MakeRegistered("E");
    auto f = MakeRegistered("F");
    auto g = MakeRegistered("G");
    EXPECT_EQ(world.EnabledNames(), (std::vector<std::string>{"A", "F", "E", "D", "G"}));
    EXPECT_EQ(world.GetEnabledEntityCount(), 5);

    // Once empty, the set starts again from the beginning.
    for (auto* entity : {a.get(), d.get(), e.get(), f.get(), g.get()}) {
        entity->DisableImmediate();
    }
    b->EnableImmediate();
    c->EnableImmediate();
    EXPECT_EQ(world.EnabledNames(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(WorldTest, AWalkVisitsNeitherLeaversNorJoiners) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    auto c = MakeRegistered("C");
    auto d = MakeRegistered("D");
    auto e = MakeRegistered("E");
    e->DisableImmediate();
    auto f = MakeRegistered("F");
    f->DisableImmediate();

    std::vector<std::string> visited;
    std::vector<std::string> inner;
    for (TestEntity& entity : world.GetEnabledEntities()) {
        visited.push_back(entity.GetName());
        if (&entity == a.get()) {
            c->DisableImmediate(); // ahead of the cursor
        } else if (&entity == b.get()) {
            a->DisableImmediate(); // behind the cursor, and back: not visited again
            a->EnableImmediate();
            e->EnableImmediate(); // would take a freed place ahead, if places were reused now
        } else if (&entity == d.get()) {
            inner = world.EnabledNames(); // a nested walk sees the set as it is now
            f->EnableImmediate();
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"B", "D", "A", "E"}));

    // The places freed during the walk are reused afterwards, the most recently freed first.
    c->EnableImmediate();
    auto g = MakeRegistered("G");
    EXPECT_EQ(world.EnabledNames(), (std::vector<std::string>{"C", "B", "G", "D", "A", "E", "F"}));
}

TEST_F(WorldTest, AWalkMayUnregisterOrDestroyEveryEntity) {
    auto a = MakeRegistered("A");
    auto b = MakeRegistered("B");
    auto c = MakeRegistered("C");
    std::vector<std::string> visited;
    for (TestEntity& entity : world.GetEnabledEntities()) {
        visited.push_back(entity.GetName());
        b->UnregisterImmediate();
        c->DestroyImmediate();
        entity.UnregisterImmediate();
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A"}));
    EXPECT_EQ(world.GetEnabledEntityCount(), 0);
    auto d = MakeRegistered("D");
    EXPECT_EQ(world.EnabledNames(), (std::vector<std::string>{"D"}));
}

} // namespace
} // namespace Vantorel::Common::Testing
