#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Vantorel::Cognara {

/// Storage that the members of an intelligence borrow for one decision pass and give back when the
/// pass is reset, so that an agent's own memory does not grow with the crowd: between passes it holds
/// none. `TStorage` is a vector; storage comes back as it was left, with its capacity, and a borrower
/// that needs it empty clears it. Main thread only.
///
/// Borrowing is cheap and allocates only while the pool is still growing. Giving back never allocates
/// and never throws, so it can run on a cleanup path.
template <class TStorage>
class PassScratch {
public:
    /// The pool shared by every member that borrows a `TStorage`. It lives to the end of the program,
    /// so members destroyed during the program's own shutdown can still give back their storage.
    static PassScratch& Shared() {
        static PassScratch* const pool = new PassScratch(); // NOLINT(cppcoreguidelines-owning-memory)
        return *pool;
    }

    /// A storage for the caller alone until it is given back, and a stamp that no borrowing before
    /// has had (never 0).
    TStorage& Borrow(std::uint64_t& stamp) {
        stamp = ++lastStamp_;
        if (free_.empty()) {
            all_.push_back(std::make_unique<TStorage>());
            free_.reserve(all_.size()); // so that giving back never allocates
            return *all_.back();
        }
        TStorage* storage = free_.back();
        free_.pop_back();
        return *storage;
    }

    void GiveBack(TStorage& storage) noexcept { free_.push_back(&storage); }

    /// How many storages were made (all of them are reused).
    [[nodiscard]] std::size_t GetStorageCount() const { return all_.size(); }

private:
    PassScratch() = default;

    std::vector<std::unique_ptr<TStorage>> all_;
    std::vector<TStorage*> free_; // capacity kept at all_.size()
    std::uint64_t lastStamp_ = 0;
};

/// The per-target results of one member for the current pass, keyed by the target entity's identifier.
/// Identifiers are dense (a world reuses freed ones first), so the results live in an array indexed by
/// identifier, borrowed from the shared pool on the first store of a pass. A slot counts only when it
/// carries this borrowing's stamp, so a borrowed array needs no clearing. A negative identifier (no
/// target, or one never registered) is never stored.
template <class TPayload>
class TargetResultCache {
public:
    TargetResultCache() = default;
    TargetResultCache(const TargetResultCache&) = delete;
    TargetResultCache& operator=(const TargetResultCache&) = delete;
    ~TargetResultCache() { Reset(); }

    /// The result stored for `targetId` in this pass, or null.
    [[nodiscard]] const TPayload* Find(std::int32_t targetId) const noexcept {
        // A negative identifier turns into a huge index, and without an array the count is 0, so one
        // comparison turns away all three.
        const auto index = static_cast<std::size_t>(targetId);
        if (index >= slotCount_) {
            return nullptr;
        }
        const Slot& slot = slotData_[index];
        return slot.stamp == stamp_ ? &slot.payload : nullptr;
    }

    /// Stores `payload` for `targetId`; false, with nothing changed, for a negative identifier or one
    /// that already has a result in this pass.
    bool TryAdd(std::int32_t targetId, const TPayload& payload) {
        if (targetId < 0 || Find(targetId) != nullptr) {
            return false;
        }
        const auto index = static_cast<std::size_t>(targetId);
        Slot& slot = index < slotCount_ ? slotData_[index] : MakeSlot(index);
        slot.payload = payload;
        slot.stamp = stamp_;
        return true;
    }

    /// Trades results (and borrowed arrays) with `other`.
    void Swap(TargetResultCache& other) noexcept {
        std::swap(slots_, other.slots_);
        std::swap(slotData_, other.slotData_);
        std::swap(slotCount_, other.slotCount_);
        std::swap(stamp_, other.stamp_);
    }

    /// How many arrays the shared pool of this result type has made.
    [[nodiscard]] static std::size_t GetPooledStorageCount() { return Pool::Shared().GetStorageCount(); }

    /// Forgets every result and gives the array back. Also right for a pass left by an exception.
    void Reset() noexcept {
        if (slots_ != nullptr) {
            Pool::Shared().GiveBack(*slots_);
            slots_ = nullptr;
            slotData_ = nullptr;
            slotCount_ = 0;
        }
    }

private:
    struct Slot {
        std::uint64_t stamp = 0;
        TPayload payload{};
    };
    using Pool = PassScratch<std::vector<Slot>>;

    /// The slot for `index` once the array is borrowed (on the first store of a pass) and long enough.
    /// Out of line: most stores find their slot in place.
    [[gnu::noinline]] Slot& MakeSlot(std::size_t index) {
        if (slots_ == nullptr) {
            slots_ = &Pool::Shared().Borrow(stamp_);
        }
        if (index >= slots_->size()) {
            slots_->resize(index + 1); // new slots carry stamp 0, which no borrowing has
        }
        slotData_ = slots_->data();
        slotCount_ = slots_->size();
        return slotData_[index];
    }

    std::vector<Slot>* slots_ = nullptr; // borrowed for the pass, else null
    // The borrowed array's data and size, kept here so that a lookup reads no vector: 0 slots
    // without one.
    Slot* slotData_ = nullptr;
    std::size_t slotCount_ = 0;
    std::uint64_t stamp_ = 0;
};

/// A list of plain values that one member fills during a pass, borrowed from the shared pool on the
/// first append and given back, emptied, when the pass is reset. What the values point to is valid for
/// the pass only.
template <class TValue>
class PassVector {
public:
    PassVector() = default;
    PassVector(const PassVector&) = delete;
    PassVector& operator=(const PassVector&) = delete;
    ~PassVector() { Reset(); }

    [[nodiscard]] std::span<const TValue> GetItems() const {
        return items_ == nullptr ? std::span<const TValue>() : std::span<const TValue>(*items_);
    }

    /// Trades items (and borrowed lists) with `other`.
    void Swap(PassVector& other) noexcept { std::swap(items_, other.items_); }

    void Append(const TValue& item) { Storage().push_back(item); }

    /// Appends `values`, in order; the storage is borrowed only when there are any.
    void AppendAll(std::span<const TValue> values) {
        if (!values.empty()) {
            std::vector<TValue>& items = Storage();
            items.insert(items.end(), values.begin(), values.end());
        }
    }

    /// Appends `pick(item)`, in order, for each item of `range` that `keeps(item)` accepts.
    template <class TRange, class TKeeps, class TPick>
    void AppendKept(const TRange& range, TKeeps keeps, TPick pick) {
        // Each pick is written to a small buffer and then kept or overwritten, so a long range with
        // an unpredictable mix costs no mispredicted branch; the storage is asked for once per buffer.
        std::array<TValue, 128> buffer; // NOLINT(cppcoreguidelines-pro-type-member-init): written before read
        std::size_t count = 0;
        for (const auto& item : range) {
            buffer[count] = pick(item);
            count += keeps(item) ? 1 : 0;
            if (count == buffer.size()) {
                AppendAll(std::span<const TValue>(buffer.data(), count));
                count = 0;
            }
        }
        AppendAll(std::span<const TValue>(buffer.data(), count));
    }

    void Reset() noexcept {
        if (items_ != nullptr) {
            items_->clear();
            Pool::Shared().GiveBack(*items_);
            items_ = nullptr;
        }
    }

private:
    using Pool = PassScratch<std::vector<TValue>>;

    /// The borrowed storage, borrowed now if it was not yet.
    std::vector<TValue>& Storage() { return items_ != nullptr ? *items_ : BorrowStorage(); }

    // Out of line: only a pass's first append borrows.
    [[gnu::noinline]] std::vector<TValue>& BorrowStorage() {
        std::uint64_t stamp = 0;
        items_ = &Pool::Shared().Borrow(stamp);
        return *items_;
    }

    std::vector<TValue>* items_ = nullptr; // borrowed for the pass, else null
};

/// A pass's list of plain pointers.
template <class T>
using PassList = PassVector<T*>;

} // namespace Vantorel::Cognara
