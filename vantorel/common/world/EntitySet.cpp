/*
 * Keeps members in a slot vector where removal leaves a null hole, so the indexes held by other
 * members stay valid. Add() refills holes only outside walks, and slots freed inside one are
 * parked until the outermost EndWalk().
 */
#include "vantorel/common/world/EntitySet.h"

namespace Vantorel::Common {

bool EntitySet::Add(EntityBase& entity, std::int32_t& slot) {
    if (slot >= 0) {
        return false;
    }
    // A walk never meets a new member: it is placed past the walk's end.
    if (walkDepth_ == 0 && !freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[static_cast<std::size_t>(slot)] = &entity;
    } else {
        slot = static_cast<std::int32_t>(slots_.size());
        slots_.push_back(&entity);
    }
    ++count_;
    return true;
}

bool EntitySet::Remove(std::int32_t& slot) {
    if (slot < 0) {
        return false;
    }
    slots_[static_cast<std::size_t>(slot)] = nullptr;
    --count_;
    if (walkDepth_ > 0) {
        freedDuringWalk_.push_back(slot);
    } else if (count_ == 0) {
        Reset();
    } else {
        freeSlots_.push_back(slot);
    }
    slot = -1;
    return true;
}

std::int32_t EntitySet::BeginWalk() {
    ++walkDepth_;
    return static_cast<std::int32_t>(slots_.size());
}

void EntitySet::EndWalk() {
    if (--walkDepth_ > 0) {
        return;
    }
    // Left until now because clearing the slots mid-walk would let iterators index past the
    // vector's end.
    if (count_ == 0) {
        Reset();
        return;
    }
    // Appending keeps the latest last: free [4] plus freed 1, 2 gives [4, 1, 2], so Add() reuses 2
    // first.
    freeSlots_.insert(freeSlots_.end(), freedDuringWalk_.begin(), freedDuringWalk_.end());
    freedDuringWalk_.clear();
}

void EntitySet::Reset() {
    slots_.clear();
    freeSlots_.clear();
    freedDuringWalk_.clear();
}

} // namespace Vantorel::Common
