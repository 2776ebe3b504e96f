#pragma once

#include "vantorel/platform/scene/Routine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Platform {

class Component;

/// The running routines of one scene, in the order they were started. Stopped routines leave a gap
/// that is closed after the next resume pass, so stopping never moves the others.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Takes `routine` and runs it up to its first wait. `now` and `frame` are the scene's clock.
    RoutineHandle Start(Component& owner, std::string_view name, Routine routine, double now,
                        std::int32_t frame);

    void StopNamed(const Component& owner, std::string_view name);
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);

    /// Resumes every routine whose wait is over; routines of components marked for destruction wait.
    void ResumeDue(double now, std::int32_t frame);

    /// Stops every routine, of every component.
    void Clear();

private:
    struct Slot {
        Routine::Handle handle; // null once ended
        Component* owner;
        std::string name;
        std::uint64_t id;
        double resumeAt = 0.0;        // scaled time
        std::int32_t resumeFrame = 0; // not before this frame
        bool running = false;         // inside resume(): it is ended when it next suspends
        bool stopped = false;
    };

    void Resume(std::size_t index, double now, std::int32_t frame);
    void Stop(std::size_t index);
    void End(std::size_t index);
    void CloseGaps();

    std::vector<Slot> slots_;
    std::uint64_t lastId_ = 0;
    int busy_ = 0; // inside a resume pass or a resume() call: gaps stay open, indices stay put
    bool hasGaps_ = false;
};

} // namespace Vantorel::Platform
