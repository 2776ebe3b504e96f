#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantorel::Platform {

namespace Detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};
} // namespace Detail

/// Ends its subscription when destroyed or reset, whichever of sender and subscriber dies first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventStateBase> state, std::uint64_t id)
        : state_(std::move(state))
        , id_(id) {}
    Subscription(Subscription&& other) noexcept
        : state_(std::move(other.state_))
        , id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto state = state_.lock()) {
            state->Unsubscribe(id_);
        }
        state_.reset();
        id_ = 0;
    }

    /// True while the sender lives and the subscription has not ended.
    [[nodiscard]] bool IsActive() const { return !state_.expired(); }

private:
    std::weak_ptr<Detail::EventStateBase> state_;
    std::uint64_t id_ = 0;
};

/// A multicast event. Handlers may subscribe, unsubscribe or destroy the sender while it is raised;
/// a handler added during a raise is first called by the next raise. With no subscriber an event
/// costs one pointer, and raising it one test.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        State& state = *state_;
        // Room for every slot among the spares, so that ending a subscription never allocates; made
        // first, so that a failure leaves no slot without its subscription.
        const std::size_t slotCount = state.slots.size() + state.spare.size() + (state.spare.empty() ? 1 : 0);
        State::Reserve(state.spare, slotCount);
        State::Reserve(state.slots, state.slots.size() + 1);
        const auto id = ++state.lastId;
        std::unique_ptr<Slot> slot;
        if (state.spare.empty()) {
            slot = std::make_unique<Slot>(Slot{id, std::move(handler)});
        } else {
            slot = std::move(state.spare.back());
            state.spare.pop_back();
            slot->id = id;
            slot->handler = std::move(handler);
        }
        state.slots.push_back(std::move(slot));
        return Subscription(std::weak_ptr<Detail::EventStateBase>(state_), id);
    }

    [[nodiscard]] bool HasSubscribers() const { return state_ && state_->liveCount() > 0; }

    void Raise(Args... args) {
        if (!state_) {
            return;
        }
        // Holding the state keeps the handlers alive if a handler destroys the sender.
        std::shared_ptr<State> state = state_;
        ++state->raiseDepth;
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = state->slots[i].get();
            if (slot->id != 0) {
                slot->handler(args...);
            }
        }
        if (--state->raiseDepth == 0) {
            state->Compact();
        }
    }

private:
    struct Slot {
        std::uint64_t id; // 0 once unsubscribed
        Handler handler;
    };

    struct State final : Detail::EventStateBase {
        std::vector<std::unique_ptr<Slot>> slots;
        // Ended slots, their handlers let go, kept for the next subscriptions: a subscription that
        // ends while another begins (a relay moved from one sender to the next) allocates nothing.
        std::vector<std::unique_ptr<Slot>> spare;
        std::uint64_t lastId = 0;
        int raiseDepth = 0;
        bool hasGaps = false;

        // Grows by doubling, as pushing would.
        static void Reserve(std::vector<std::unique_ptr<Slot>>& list, std::size_t count) {
            if (list.capacity() < count) {
                list.reserve(std::max(count, 2 * list.capacity()));
            }
        }

        void Unsubscribe(std::uint64_t id) override {
            for (auto& slot : slots) {
                if (slot->id == id) {
                    slot->id = 0;
                    hasGaps = true;
                    break;
                }
            }
            if (raiseDepth == 0) {
                Compact();
            }
        }

        // A handler that is running is never destroyed: gaps are closed once no raise is under way.
        void Compact() {
            if (!hasGaps) {
                return;
            }
            std::size_t kept = 0;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (slots[i]->id != 0) {
                    if (kept != i) {
                        slots[kept] = std::move(slots[i]);
                    }
                    ++kept;
                } else {
                    slots[i]->handler = nullptr;
                    spare.push_back(std::move(slots[i]));
                }
            }
            slots.resize(kept);
            hasGaps = false;
        }

        [[nodiscard]] std::size_t liveCount() const {
            std::size_t live = 0;
            for (const auto& slot : slots) {
                live += slot->id != 0 ? 1 : 0;
            }
            return live;
        }
    };

    std::shared_ptr<State> state_;
};

} // namespace Vantorel::Platform
