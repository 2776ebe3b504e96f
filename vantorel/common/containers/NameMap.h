#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantorel::Common::Detail {

/// Hashes names so that a lookup by `std::string_view` builds no string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>{}(name);
    }
};

/// Items by exact (ordinal, case-sensitive) name.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

/// Items in an order of their own, each also found by the name it was added under: the bookkeeping
/// that runtime containers and container models share. Names are unique and not empty.
template <class TItem>
class NamedItems {
public:
    using ItemPtr = std::shared_ptr<TItem>;

    [[nodiscard]] const std::vector<ItemPtr>& GetItems() const { return items_; }
    [[nodiscard]] std::vector<ItemPtr>& GetItems() { return items_; }
    [[nodiscard]] std::size_t GetCount() const { return items_.size(); }
    [[nodiscard]] bool Contains(std::string_view name) const { return byName_.contains(name); }

    /// The item held under `name`, or null.
    [[nodiscard]] const ItemPtr& Find(std::string_view name) const {
        static const ItemPtr none;
        auto found = byName_.find(name);
        return found == byName_.end() ? none : found->second;
    }

    /// Puts `item` at `index` (0..count) under `name`; false, with nothing changed, for an empty or
    /// taken name.
    bool TryInsert(std::size_t index, const std::string& name, const ItemPtr& item) {
        if (name.empty() || !byName_.try_emplace(name, item).second) {
            return false;
        }
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        return true;
    }

    /// Takes out the item held under `name` (its first place in the order, by identity), or null.
    ItemPtr Take(std::string_view name) {
        auto found = byName_.find(name);
        if (found == byName_.end()) {
            return nullptr;
        }
        ItemPtr taken = std::move(found->second);
        byName_.erase(found);
        items_.erase(std::find(items_.begin(), items_.end(), taken));
        return taken;
    }

private:
    NameMap<ItemPtr> byName_;
    std::vector<ItemPtr> items_;
};

} // namespace Vantorel::Common::Detail
