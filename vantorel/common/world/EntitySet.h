#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Vantorel::Common {

class EntityBase;

/// A set of entities that enumerates in slot order: a new member takes the slot of the member
/// removed most recently, else a new slot at the end; once the set is empty, slots start again
/// from the beginning. Each member keeps its own slot index (an int32 dedicated to this set, -1
/// while it is not a member), so membership costs no lookup. Owns none of its members.
///
/// Walking is safe against changes: a member removed during a walk is not visited afterwards,
/// and one added during a walk is not visited by it (also when it was visited before it left).
/// While any walk is under way, freed slots are not reused; they become free when the outermost
/// walk ends.
class EntitySet {
public:
    EntitySet() = default;
    EntitySet(const EntitySet&) = delete;
    EntitySet& operator=(const EntitySet&) = delete;

    /// False, and nothing changes, when `slot` says the entity is a member already.
    bool Add(EntityBase& entity, std::int32_t& slot);
    /// False when `slot` says the entity is no member; else sets `slot` to -1.
    bool Remove(std::int32_t& slot);

    [[nodiscard]] std::int32_t GetCount() const { return count_; }
    [[nodiscard]] bool IsEmpty() const { return count_ == 0; }

    /// Marks a walk for its lifetime: the slots it visits are the ones in use when it began.
    /// Hold one only for the current call.
    class Walk {
    public:
        explicit Walk(EntitySet& set)
            : set_(set)
            , end_(set.BeginWalk()) {}
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { set_.EndWalk(); }

        /// The slots, none for a hole; those from GetEnd() on joined during the walk.
        [[nodiscard]] const std::vector<EntityBase*>& GetSlots() const { return set_.slots_; }
        [[nodiscard]] std::int32_t GetEnd() const { return end_; }

    private:
        EntitySet& set_;
        const std::int32_t end_;
    };

private:
    std::int32_t BeginWalk();
    void EndWalk();
    void Reset();

    std::vector<EntityBase*> slots_;            // none for a hole
    std::vector<std::int32_t> freeSlots_;       // the most recently freed last
    std::vector<std::int32_t> freedDuringWalk_; // in order of freeing
    std::int32_t walkDepth_ = 0;
    std::int32_t count_ = 0;
};

/// Walks an entity set as a range of `TEntity&`, in slot order; the walk lasts as long as the
/// range, so hold the range only for the current call. Visiting allocates nothing.
template <class TEntity>
class EntityRange {
public:
    class Iterator {
    public:
        using value_type = TEntity;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const EntitySet::Walk& walk)
            : slots_(&walk.GetSlots())
            , end_(walk.GetEnd()) {
            SkipHoles();
        }

        TEntity& operator*() const { return static_cast<TEntity&>(*(*slots_)[Index()]); }
        TEntity* operator->() const { return &**this; }
        Iterator& operator++() {
            ++slot_;
            SkipHoles();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.slot_ >= it.end_; }

    private:
        [[nodiscard]] std::size_t Index() const { return static_cast<std::size_t>(slot_); }
        // Reads the slots afresh at every step: the set may grow, and move them, during the walk.
        void SkipHoles() {
            while (slot_ < end_ && (*slots_)[Index()] == nullptr) {
                ++slot_;
            }
        }

        const std::vector<EntityBase*>* slots_ = nullptr;
        std::int32_t slot_ = 0;
        std::int32_t end_ = 0;
    };

    explicit EntityRange(EntitySet& set)
        : walk_(set) {}

    [[nodiscard]] Iterator begin() const { return Iterator(walk_); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    EntitySet::Walk walk_;
};

} // namespace Vantorel::Common
