#pragma once

#include "vantorel/common/containers/ContainerRoles.h"
#include "vantorel/common/containers/NameMap.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Object.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common {

/// The runtime home of named items: unique, non-empty names, kept in the order of adding. There is no
/// insert at a position, no move and no rename: a name changes only by removing the item and adding it
/// again, which puts it last. The container shares its items; it does not own their names (the item
/// keeps its own name field, which `TryAddItem` overwrites).
///
/// Iterating `GetItems()` costs what iterating a vector costs; name lookups hash the name and belong in
/// set-up and edits, not in a scoring pass.
template <class TItem>
class ItemContainer : public Platform::Object, public virtual IItemContainer {
public:
    using ItemPtr = std::shared_ptr<TItem>;

    ItemContainer(const ItemContainer&) = delete;
    ItemContainer& operator=(const ItemContainer&) = delete;

    /// The items in the order of adding.
    [[nodiscard]] const std::vector<ItemPtr>& GetItems() const { return items_.GetItems(); }
    [[nodiscard]] std::int32_t GetCount() const override {
        return static_cast<std::int32_t>(items_.GetCount());
    }
    [[nodiscard]] bool Contains(std::string_view name) const override { return items_.Contains(name); }

    /// Raised after an item was added, with the item.
    [[nodiscard]] Platform::Event<const ItemPtr&>& ItemAdded() { return itemAdded_; }
    /// Raised after an item was removed, with the item; it is no longer reachable through the container.
    [[nodiscard]] Platform::Event<const ItemPtr&>& ItemRemoved() { return itemRemoved_; }

    /// Framework-level. Appends `item` under `name` and tells the item, the hook and the subscribers, in
    /// that order. False, with nothing changed, for an empty or taken name. `item` must not be null.
    bool TryAddItem(const std::string& name, ItemPtr item) {
        if (item == nullptr) {
            throw std::invalid_argument("a container holds items, not null");
        }
        if (!items_.TryInsert(items_.GetCount(), name, item)) {
            return false;
        }
        static_cast<IContainerItem&>(*item).HandleItemAdded(this, name);
        OnItemAdded(item);
        itemAdded_.Raise(item);
        return true;
    }

    /// Framework-level. Removes the item held under `name`; false when there is none.
    bool TryRemoveItem(std::string_view name) {
        ItemPtr removed;
        return TryRemoveItem(name, removed);
    }

    /// Framework-level. Removes the item held under `name` and gives it; false and null when there is
    /// none. The item hears of it first, then the hook, then the subscribers.
    bool TryRemoveItem(std::string_view name, ItemPtr& item) {
        ItemPtr removed = items_.Take(name);
        item.reset();
        if (removed == nullptr) {
            return false;
        }
        static_cast<IContainerItem&>(*removed).HandleItemRemoved();
        OnItemRemoved(removed);
        itemRemoved_.Raise(removed);
        item = std::move(removed);
        return true;
    }

    /// Framework-level. The item held under `name`; false and null for an empty or absent name.
    bool TryGetItem(std::string_view name, ItemPtr& item) const {
        item = items_.Find(name);
        return item != nullptr;
    }

    /// Framework-level. The item held under `name`, or null.
    [[nodiscard]] TItem* GetItem(std::string_view name) const { return items_.Find(name).get(); }

protected:
    ItemContainer() = default;
    ~ItemContainer() override = default;

    /// Called after an item was added and has heard of it, before `ItemAdded` is raised.
    virtual void OnItemAdded(const ItemPtr& /*item*/) {}
    /// Called after an item was removed and has heard of it, before `ItemRemoved` is raised.
    virtual void OnItemRemoved(const ItemPtr& /*item*/) {}

private:
    Detail::NamedItems<TItem> items_; // in the order of adding
    Platform::Event<const ItemPtr&> itemAdded_;
    Platform::Event<const ItemPtr&> itemRemoved_;
};

/// A container whose items may hold values: adds lookups by item class and by value type.
template <class TItem>
class ItemValueContainer : public ItemContainer<TItem> {
public:
    using ItemContainer<TItem>::GetItem;
    using ItemContainer<TItem>::TryGetItem;

    /// Framework-level. The item held under `name` when it is a `T`, else null.
    template <class T>
    [[nodiscard]] T* GetItem(std::string_view name) const {
        return dynamic_cast<T*>(GetItem(name));
    }

    /// Framework-level. The item held under `name` when it is a `T`; true exactly when one was found.
    template <class T>
    bool TryGetItem(std::string_view name, std::shared_ptr<T>& item) const {
        typename ItemContainer<TItem>::ItemPtr found;
        TryGetItem(name, found);
        item = std::dynamic_pointer_cast<T>(std::move(found));
        return item != nullptr;
    }

    /// Framework-level. The item held under `name` as a holder of a `T` value, or null.
    template <class T>
    [[nodiscard]] IContainerItemValueOf<T>* GetItemByValue(std::string_view name) const {
        return dynamic_cast<IContainerItemValueOf<T>*>(GetItem(name));
    }

    /// The value of the item held under `name` when it holds a `T`, else the default `T` (0, false, "").
    template <class T>
    [[nodiscard]] T GetValue(std::string_view name) const {
        const IContainerItemValueOf<T>* holder = GetItemByValue<T>(name);
        return holder == nullptr ? T{} : holder->GetValue();
    }

protected:
    ItemValueContainer() = default;
    ~ItemValueContainer() override = default;
};

} // namespace Vantorel::Common
