/*
 * Runs coroutines across frames from a flat list of slots. Start and ResumeDue both go through
 * Resume, which runs a routine to its next suspension and then either records when it is due again
 * or ends it. Stopping a suspended routine destroys it at once, while a running one is only
 * flagged and ends when it suspends. Ended slots stay as gaps while busy_ is above 0, so indices
 * held further up the call stack keep their meaning.
 */
#include "vantorel/platform/scene/RoutineScheduler.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Vantorel::Platform {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine, double now,
                                      std::int32_t frame) {
    const Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    // Ids count up from 1, so a default handle, whose id is 0, matches no slot.
    const std::uint64_t id = ++lastId_;
    slots_.push_back(Slot{handle, &owner, std::string(name), id});
    ++owner.routineCount_;
    Resume(slots_.size() - 1, now, frame);
    return {id};
}

// Indices, not references: a resumed routine may start others, which grows the list.
void RoutineScheduler::Resume(std::size_t index, double now, std::int32_t frame) {
    const Routine::Handle handle = slots_[index].handle;
    Routine::promise_type& promise = handle.promise();
    // Reset first, so a suspension that sets no wait of its own waits for the next frame.
    promise.waitSeconds = 0.0;
    slots_[index].running = true;
    ++busy_;
    handle.resume();
    --busy_;
    // Looked up again, because the list may have been reallocated while the routine ran.
    Slot& slot = slots_[index];
    slot.running = false;
    if (promise.exception) {
        std::string where = slot.owner->GetSceneObject().GetName();
        where += ": routine";
        if (!slot.name.empty()) {
            where += ' ';
            where += slot.name;
        }
        try {
            std::rethrow_exception(std::exchange(promise.exception, nullptr));
        } catch (...) {
            Log::CurrentException(where);
        }
        End(index);
    } else if (slot.stopped || handle.done()) {
        End(index);
    } else {
        // With now 2.0, frame 10 and a wait of 0.5, the routine is due from time 2.5 and frame 11.
        // A negative wait counts as 0.
        slot.resumeAt = now + std::max(0.0, promise.waitSeconds);
        slot.resumeFrame = frame + 1;
    }
}

void RoutineScheduler::ResumeDue(double now, std::int32_t frame) {
    ++busy_;
    // Routines started during the pass sit past `count`, and wait for a later frame anyway.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = slots_[i];
        if (slot.handle && !slot.running && !slot.stopped && frame >= slot.resumeFrame &&
            now >= slot.resumeAt && !slot.owner->Has(Component::kPending)) {
            Resume(i, now, frame);
        }
    }
    --busy_;
    if (busy_ == 0 && hasGaps_) {
        CloseGaps();
    }
}

void RoutineScheduler::StopNamed(const Component& owner, std::string_view name) {
    // The owner's count ends the search early once it has no routines left.
    for (std::size_t i = 0; owner.routineCount_ > 0 && i < slots_.size(); ++i) {
        if (slots_[i].handle && slots_[i].owner == &owner && slots_[i].name == name) {
            Stop(i);
        }
    }
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
    for (std::size_t i = 0; owner.routineCount_ > 0 && i < slots_.size(); ++i) {
        if (slots_[i].id == handle.id && slots_[i].handle && slots_[i].owner == &owner) {
            Stop(i);
            return;
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; owner.routineCount_ > 0 && i < slots_.size(); ++i) {
        if (slots_[i].handle && slots_[i].owner == &owner) {
            Stop(i);
        }
    }
}

void RoutineScheduler::Clear() {
    // The size is read on each turn, so routines started by dying locals are stopped too.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Stop(i);
    }
    if (busy_ == 0) {
        CloseGaps();
    }
}

void RoutineScheduler::Stop(std::size_t index) {
    Slot& slot = slots_[index];
    if (!slot.handle) {
        return;
    }
    slot.stopped = true;
    // Only a suspended coroutine may be destroyed, so Resume ends a running one.
    if (!slot.running) {
        End(index);
    }
}

void RoutineScheduler::End(std::size_t index) {
    Slot& slot = slots_[index];
    // Nulled before the destroy below, so a nested Stop finds this slot already ended.
    const Routine::Handle handle = std::exchange(slot.handle, nullptr);
    if (!handle) {
        return;
    }
    --slot.owner->routineCount_;
    hasGaps_ = true;
    // Last, because the routine's locals die here and their destructors may start or stop routines.
    handle.destroy();
}

void RoutineScheduler::CloseGaps() {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.handle; });
    hasGaps_ = false;
}

} // namespace Vantorel::Platform
