#pragma once

#include "vantorel/common/containers/ContainerRoles.h"
#include "vantorel/common/containers/NameMap.h"
#include "vantorel/common/extensions/ListExtension.h"
#include "vantorel/common/models/Model.h"
#include "vantorel/common/models/ModelRoles.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common {

/// The untyped view of a persisted, ordered container of item models, through which the document
/// reader and the editor's lists work.
template <class TItemModel>
class IItemContainerModel : public virtual IModel, public virtual IItemContainer {
public:
    using ItemPtr = std::shared_ptr<TItemModel>;

    /// The item models in the designer's order.
    [[nodiscard]] virtual const std::vector<ItemPtr>& GetItems() const = 0;
    /// Appends, reaching the runtime container when there is one.
    virtual bool TryAddItem(const std::string& name, ItemPtr item) = 0;
    /// Appends to the model only; the document reader fills new models this way.
    virtual bool TryAddItemWithoutRuntime(const std::string& name, ItemPtr item) = 0;
    /// Inserts at `index` (0 to `GetCount()`), reaching the runtime container when there is one.
    virtual bool TryAddItem(std::int32_t index, const std::string& name, ItemPtr item) = 0;
    virtual bool TryRemoveItem(const std::string& name) = 0;
    virtual bool TryRemoveItem(const std::string& name, ItemPtr& item) = 0;
    virtual bool TryRemoveItemWithoutRuntime(const std::string& name, ItemPtr& item) = 0;
    virtual bool TryGetItem(const std::string& name, ItemPtr& item) const = 0;
    [[nodiscard]] virtual TItemModel* GetItemByName(std::string_view name) const = 0;
    /// The first item in order whose identifier is `id`; null for an empty id.
    [[nodiscard]] virtual TItemModel* GetItemById(std::string_view id) const = 0;
    /// Moves one item; `destIndex` counts after the removal. Only the model's order changes.
    virtual void MoveItem(std::int32_t sourceIndex, std::int32_t destIndex) = 0;
};

namespace Detail {
/// Throw std::out_of_range for an insert position outside 0..count or a move index outside the list.
void CheckInsertIndex(std::int32_t index, std::size_t count);
void CheckMoveIndices(std::int32_t sourceIndex, std::int32_t destIndex, std::size_t count);
} // namespace Detail

/// The authoring side of a named collection: item models in the designer's order (the order the
/// document stores and the editor shows), with a lookup by the name each was added under. Setting an
/// item's name directly keeps its old key. Raises no events: the editor's lists track their changes.
template <class TItemModel>
class ItemContainerModel : public Model, public virtual IItemContainerModel<TItemModel> {
    static_assert(std::derived_from<TItemModel, IContainerItem> &&
                      std::derived_from<TItemModel, IModelWithId>,
                  "item models are container items with an identifier");

public:
    using ItemPtr = std::shared_ptr<TItemModel>;

    ItemContainerModel(const ItemContainerModel&) = delete;
    ItemContainerModel& operator=(const ItemContainerModel&) = delete;

    [[nodiscard]] const std::vector<ItemPtr>& GetItems() const final { return items_.GetItems(); }
    [[nodiscard]] std::int32_t GetCount() const final { return static_cast<std::int32_t>(items_.GetCount()); }
    [[nodiscard]] bool Contains(std::string_view name) const final { return items_.Contains(name); }

    bool TryAddItem(const std::string& name, ItemPtr item) final {
        return TryAddItem(GetCount(), name, std::move(item));
    }
    /// The overridable add: here, the model only.
    bool TryAddItem(std::int32_t index, const std::string& name, ItemPtr item) override {
        return TryAddItemWithoutRuntime(index, name, std::move(item));
    }
    bool TryAddItemWithoutRuntime(const std::string& name, ItemPtr item) final {
        return TryAddItemWithoutRuntime(GetCount(), name, std::move(item));
    }
    /// Inserts `item` at `index` under `name` and tells the item. False, with nothing changed, for an
    /// empty or taken name; std::out_of_range for an index outside 0..`GetCount()`.
    bool TryAddItemWithoutRuntime(std::int32_t index, const std::string& name, ItemPtr item) {
        if (!CanAdd(index, name, item) || !items_.TryInsert(static_cast<std::size_t>(index), name, item)) {
            return false;
        }
        static_cast<IContainerItem&>(*item).HandleItemAdded(this, name);
        return true;
    }

    bool TryRemoveItem(const std::string& name) final {
        ItemPtr removed;
        return TryRemoveItem(name, removed);
    }
    /// The overridable removal: here, the model only.
    bool TryRemoveItem(const std::string& name, ItemPtr& item) override {
        return TryRemoveItemWithoutRuntime(name, item);
    }
    bool TryRemoveItemWithoutRuntime(const std::string& name, ItemPtr& item) final {
        ItemPtr removed = items_.Take(name);
        item.reset();
        if (removed == nullptr) {
            return false;
        }
        static_cast<IContainerItem&>(*removed).HandleItemRemoved();
        item = std::move(removed);
        return true;
    }

    bool TryGetItem(const std::string& name, ItemPtr& item) const final {
        item = items_.Find(name);
        return item != nullptr;
    }
    [[nodiscard]] TItemModel* GetItemByName(std::string_view name) const final {
        return items_.Find(name).get();
    }
    [[nodiscard]] TItemModel* GetItemById(std::string_view id) const final {
        if (id.empty()) {
            return nullptr;
        }
        const auto& items = items_.GetItems();
        auto found = std::find_if(items.begin(), items.end(), [id](const ItemPtr& item) {
            return static_cast<const IModelWithId&>(*item).GetId() == id;
        });
        return found == items.end() ? nullptr : found->get();
    }

    /// The one move rule of every reorderable list; the name lookup and the runtime stay as they are.
    void MoveItem(std::int32_t sourceIndex, std::int32_t destIndex) final {
        Detail::CheckMoveIndices(sourceIndex, destIndex, items_.GetCount());
        Extensions::ListExtension::Move(items_.GetItems(), static_cast<std::size_t>(sourceIndex),
                                        static_cast<std::size_t>(destIndex));
    }

protected:
    ItemContainerModel() = default;
    ~ItemContainerModel() override = default;

    /// Whether the model would take `item` under `name` at `index`; throws for a bad index or a null item.
    [[nodiscard]] bool CanAdd(std::int32_t index, const std::string& name, const ItemPtr& item) const {
        if (item == nullptr) {
            throw std::invalid_argument("a container model holds item models, not null");
        }
        Detail::CheckInsertIndex(index, items_.GetCount());
        return !name.empty() && !items_.Contains(name);
    }

private:
    Detail::NamedItems<TItemModel> items_; // the designer's order; keys are the names items were added under
};

/// A container model that also owns the matching runtime container `TContainer` (an
/// `ItemContainer<TItemRuntime>` with a default constructor), built from the models on the first
/// `GetRuntime()`. While it exists, adds and removes reach it first: a refusal there leaves the model
/// untouched. The runtime container has no positions, so inserts, moves and renames stay in the model
/// until a runtime is built anew from the document.
///
/// Each item model's runtime item is its `GetRuntime()`, or the item model itself when `TItemModel` is
/// `TItemRuntime` (see `SharedItemContainerModel`).
template <class TItemModel, class TItemRuntime, class TContainer>
class RuntimeItemContainerModel : public ItemContainerModel<TItemModel> {
public:
    using typename ItemContainerModel<TItemModel>::ItemPtr;
    using ItemContainerModel<TItemModel>::TryAddItem;
    using ItemContainerModel<TItemModel>::TryRemoveItem;

    /// The runtime container, built on first use and then kept. Items whose name it refuses (empty or
    /// repeated) are left out of it.
    const std::shared_ptr<TContainer>& GetRuntime() {
        if (runtime_ == nullptr) {
            runtime_ = std::make_shared<TContainer>();
            for (const ItemPtr& item : this->GetItems()) {
                runtime_->TryAddItem(item->GetName(), RuntimeItemOf(item));
            }
        }
        return runtime_;
    }

    /// The runtime container appends the runtime item, then the model inserts the item model at `index`.
    bool TryAddItem(std::int32_t index, const std::string& name, ItemPtr item) override {
        if (!this->CanAdd(index, name, item)) {
            return false;
        }
        if (runtime_ != nullptr && !runtime_->TryAddItem(name, RuntimeItemOf(item))) {
            return false;
        }
        return this->TryAddItemWithoutRuntime(index, name, std::move(item));
    }

    bool TryRemoveItem(const std::string& name, ItemPtr& item) override {
        item.reset();
        if (!this->Contains(name)) {
            return false;
        }
        if (runtime_ != nullptr && !runtime_->TryRemoveItem(name)) {
            return false;
        }
        return this->TryRemoveItemWithoutRuntime(name, item);
    }

protected:
    RuntimeItemContainerModel() = default;
    ~RuntimeItemContainerModel() override = default;

private:
    static std::shared_ptr<TItemRuntime> RuntimeItemOf(const ItemPtr& item) {
        if constexpr (std::same_as<TItemModel, TItemRuntime>) {
            return item;
        } else {
            return item->GetRuntime();
        }
    }

    std::shared_ptr<TContainer> runtime_; // not persisted
};

/// A container model whose item models are the runtime items themselves: the model and its runtime
/// container hold the same objects (so an item added through it hears of both adds, the model's last).
template <class TItem, class TContainer>
using SharedItemContainerModel = RuntimeItemContainerModel<TItem, TItem, TContainer>;

} // namespace Vantorel::Common
