#include "vantorel/platform/toolkit/Scheduler.h"

#include "vantorel/platform/core/Log.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Vantorel::Platform::Toolkit {

void Scheduler::Schedule(Object& owner, Milliseconds delay, std::function<void()> action) {
    if (!action) {
        return;
    }
    const Milliseconds due = now_ + std::max(delay, Milliseconds{0.0});
    items_.push_back(Item{Handle<Object>(&owner), due, ++lastOrder_, std::move(action)});
}

void Scheduler::Advance(Milliseconds elapsed) {
    now_ += std::max(elapsed, Milliseconds{0.0});
    // Actions of owners that are gone go now; the due ones move out, so running them may schedule
    // more without disturbing this pass.
    std::erase_if(items_, [](const Item& item) { return !item.owner; });
    auto firstDue = std::stable_partition(items_.begin(), items_.end(),
                                          [this](const Item& item) { return item.due > now_; });
    std::vector<Item> due(std::make_move_iterator(firstDue), std::make_move_iterator(items_.end()));
    items_.erase(firstDue, items_.end());
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Item& item : due) {
        // An earlier action may have destroyed this one's owner.
        if (!item.owner) {
            continue;
        }
        try {
            item.action();
        } catch (...) {
            Log::CurrentException("Scheduled UI action");
        }
    }
}

std::size_t Scheduler::GetPendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const Item& item) { return bool(item.owner); }));
}

} // namespace Vantorel::Platform::Toolkit
