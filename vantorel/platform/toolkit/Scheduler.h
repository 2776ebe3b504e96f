#pragma once

#include "vantorel/platform/core/Handle.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Vantorel::Platform::Toolkit {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Delayed one-shot actions on the UI thread. Each action belongs to an owner and is dropped
/// without being run, or even looked at, once its owner is gone.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() = default;

    /// Runs `action` once, when the clock has moved on by `delay` (negative counts as none).
    void Schedule(Object& owner, Milliseconds delay, std::function<void()> action);

    /// Moves the clock on and runs each action that has come due, earliest first and, on a tie, in
    /// the order they were scheduled. Actions scheduled meanwhile wait for the next call, even
    /// with no delay. An action that throws is logged and the others still run.
    void Advance(Milliseconds elapsed);

    /// Time since the scheduler was made, as moved on by `Advance`.
    [[nodiscard]] Milliseconds GetTime() const { return now_; }
    /// Actions still waiting whose owner lives.
    [[nodiscard]] std::size_t GetPendingCount() const;

private:
    struct Item {
        Handle<Object> owner;
        Milliseconds due;
        std::uint64_t order;
        std::function<void()> action;
    };

    std::vector<Item> items_;
    Milliseconds now_{0.0};
    std::uint64_t lastOrder_ = 0;
};

} // namespace Vantorel::Platform::Toolkit
