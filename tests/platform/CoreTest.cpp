/*
 * Checks two kinds of loose link between objects: Handle, which reads null once its object is
 * destroyed, and Event, whose handlers stay attached only as long as their Subscription and the
 * event both live. Each test ends one side, sometimes from inside a running handler, and then
 * looks at what the other side reports. Handlers append to a shared list or counter, so the
 * expected values show who ran and, for lists, in which order.
 */
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace Vantorel::Platform {
namespace {

struct Thing : Object {};

TEST(Handle, ReadsNullOnceTheObjectIsGone) {
    auto thing = std::make_unique<Thing>();
    Handle<Thing> handle(thing.get());
    const Handle<Thing> copy(thing.get());
    EXPECT_EQ(handle.Get(), thing.get());
    thing.reset();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(copy);
}

struct Role {
    virtual ~Role() = default;
};
struct Player : Object, Role {};

TEST(Handle, WatchesAnObjectThroughAnInterface) {
    auto player = std::make_unique<Player>();
    // Role itself is no Object, so the handle gets a pointer into the middle of a Player and must
    // still notice when the whole Player dies.
    Handle<Role> role(static_cast<Role*>(player.get()));
    EXPECT_EQ(role.Get(), static_cast<Role*>(player.get()));
    player.reset();
    EXPECT_EQ(role.Get(), nullptr);
}

TEST(Event, HandlersMayUnsubscribeAndSubscribeWhileRaised) {
    Event<int> event;
    std::vector<int> calls;
    Subscription first;
    Subscription late;
    first = event.Subscribe([&](int value) {
        calls.push_back(value);
        first.Reset(); // the running handler ends its own subscription
        late = event.Subscribe([&](int v) { calls.push_back(100 + v); });
    });
    auto second = event.Subscribe([&](int value) { calls.push_back(10 + value); });
    event.Raise(1);
    event.Raise(2);
    // Raise(1) gives 1 and 11: the first handler drops out and adds the late one, which is not
    // called until the next raise. Raise(2) gives 12 and then 102.
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 12, 102}));
}

TEST(Event, SenderMayBeDestroyedByItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    auto a = event->Subscribe([&] {
        ++calls;
        event.reset();
    });
    auto b = event->Subscribe([&] { ++calls; });
    event->Raise();
    // The raise under way still reaches b, although a has already destroyed the event.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(a.IsActive());
}

TEST(Event, SubscriptionEndsWithEitherSide) {
    Event<> event;
    int calls = 0;
    {
        auto subscription = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());

    std::optional<Event<>> shortLived;
    shortLived.emplace();
    auto outlives = shortLived->Subscribe([] {});
    shortLived.reset();
    EXPECT_FALSE(outlives.IsActive());
    outlives.Reset(); // safe after the sender is gone
}

// Ended slots are kept for later subscriptions; what their handlers hold must go at once all the same.
TEST(Event, AnEndedHandlerIsLetGoAndItsSlotServesTheNext) {
    Event<int> event;
    auto captured = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = captured;
    std::vector<int> calls;
    // The closure takes over the only reference, so the weak pointer expires exactly when the
    // handler itself is let go.
    auto first = event.Subscribe([held = std::move(captured), &calls](int value) { calls.push_back(value); });
    event.Raise(1);
    first.Reset();
    EXPECT_TRUE(watched.expired());
    auto second = event.Subscribe([&calls](int value) { calls.push_back(10 + value); });
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 12}));
}

} // namespace
} // namespace Vantorel::Platform
