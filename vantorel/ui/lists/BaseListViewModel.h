#pragma once

#include "vantorel/common/extensions/ListExtension.h"
#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/lists/ListViewModelDetail.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"
#include "vantorel/ui/lists/ModelFactory.h"
#include "vantorel/ui/viewmodels/RootViewModelMember.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantorel::Common::UI {

/// One item view model per entry of an ordered list of item models, kept in step with it: adds and
/// removes go through the root's undo record, reorders made by the user reach the models, and after
/// the models were replaced (an undo, a reload) the items follow the new models instead of being
/// rebuilt.
///
/// The list owns its items and destroys each one as it leaves. Every model has its own item, also
/// models whose identifiers are empty or repeated; no model has two. Bindings read "Items" (the
/// items list that a list control shares with this view model) and "SelectedIndex".
///
/// Events are raised synchronously; a handler sees the list as it is at that point (after the
/// insertion for ItemAdded, before the removal for ItemRemoving, after it for ItemRemoved) and may
/// change the list. The item passed to ItemRemoving and ItemRemoved is destroyed after the removal.
template <class TModel, class TItemModel, class TItemViewModel, class TRootViewModel>
class BaseListViewModel : public RootViewModelMember<TModel, TRootViewModel>,
                          public virtual IListViewModelOf<TItemModel, TItemViewModel> {
public:
    using ModelPtr = std::shared_ptr<TModel>;
    using ItemModelPtr = std::shared_ptr<TItemModel>;
    using ItemPtr = std::unique_ptr<TItemViewModel>;
    using ItemEvent = Platform::Event<TItemViewModel*>;

    [[nodiscard]] const std::vector<ItemPtr>& GetItems() const final { return items_; }
    [[nodiscard]] TItemViewModel* GetSelectedItem() const final {
        return selectedIndex_ >= 0 && static_cast<std::size_t>(selectedIndex_) < items_.size()
                   ? items_[static_cast<std::size_t>(selectedIndex_)].get()
                   : nullptr;
    }
    [[nodiscard]] ItemEvent& ItemAdded() final { return itemAdded_; }
    [[nodiscard]] ItemEvent& ItemRemoved() final { return itemRemoved_; }
    [[nodiscard]] ItemEvent& ItemRemoving() final { return itemRemoving_; }
    /// Raised after an item moved, with its old and new index.
    [[nodiscard]] Platform::Event<std::int32_t, std::int32_t>& ItemIndexChanged() {
        return itemIndexChanged_;
    }

    /// Adds the item's model to the models under the undo record "Add Item: <item model type>",
    /// then appends the item, with ItemAdded. False, with nothing changed and the item dropped, for
    /// none, an item without a model or over a model that already has an item, a refused model
    /// step, or no root view model (the record does not run its action then).
    bool TryAddItem(ItemPtr item) override {
        if (!CanTakeItem(item.get())) {
            return false;
        }
        const ItemModelPtr model = item->GetModel();
        bool added = false;
        this->Record(RecordName("Add Item: "), [&] {
            added = TryAddModelWithoutRecord(model, static_cast<std::int32_t>(this->GetItemModels().size()));
        });
        if (!added) {
            return false;
        }
        if (TryAddItemWithoutModel(std::move(item), static_cast<std::int32_t>(items_.size()), true)) {
            return true;
        }
        // A handler gave the model an item while the model step ran: take the entry back out.
        this->Record(RecordName("Remove Item: "), [&] { TryRemoveModelWithoutRecord(model); });
        return false;
    }

    /// Removes the item's model under the undo record "Remove Item: <item model type>", then the
    /// item, with ItemRemoving and ItemRemoved; the item is destroyed. False, with nothing changed,
    /// for none, an item of another list or without a model, a refused model step, or no root.
    bool TryRemoveItem(TItemViewModel* item) override {
        if (item == nullptr || GetItemIndex(item) < 0 || !item->GetModel()) {
            return false;
        }
        const ItemModelPtr model = item->GetModel();
        const Platform::Handle<TItemViewModel> watched(item);
        bool removed = false;
        this->Record(RecordName("Remove Item: "), [&] { removed = TryRemoveModelWithoutRecord(model); });
        TItemViewModel* still = watched.Get();
        return removed && still != nullptr && TryRemoveItemWithoutModel(still, true);
    }

    /// -1 at first; the list view writes it (-10 after it cleared its selection).
    [[nodiscard]] std::int32_t GetSelectedIndex() const override { return selectedIndex_; }
    void SetSelectedIndex(std::int32_t index) override { selectedIndex_ = index; }

    /// For a move that the list control already made in the shared items list: raises
    /// ItemIndexChanged, then OnItemIndexChanged. The items list is not touched.
    void NotifyItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) override {
        RaiseItemIndexChanged(sourceIndex, destIndex);
        OnItemIndexChanged(sourceIndex, destIndex);
    }

    /// TryRemoveItem of the item at `index`; nothing for an index outside the list.
    void RemoveItemAt(std::int32_t index) override {
        if (index >= 0 && static_cast<std::size_t>(index) < items_.size()) {
            TryRemoveItem(items_[static_cast<std::size_t>(index)].get());
        }
    }

    /// The item's position; -1 for none or an item of another list or type.
    [[nodiscard]] std::int32_t GetItemIndex(const IItemViewModel* item) const override {
        if (item != nullptr) {
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (static_cast<const IItemViewModel*>(items_[i].get()) == item) {
                    return static_cast<std::int32_t>(i);
                }
            }
        }
        return -1;
    }

    /// The typed rename for an item of this list's item type; false otherwise.
    bool TryRenameItem(IItemViewModel* item, const std::string& newName) final {
        auto* typed = dynamic_cast<TItemViewModel*>(item);
        return typed != nullptr && TryRenameItem(typed, newName);
    }
    bool TryRenameItem(TItemViewModel* item, const std::string& newName) override = 0;

    /// A new item over a new model of `modelType` (null: `TItemModel`), added under an undo record.
    /// `itemInfo` is not read here; lists of named items read it as the new item's name. Null when
    /// the model cannot be made or the add is refused.
    TItemViewModel* CreateItem(const Platform::Type* modelType = nullptr,
                               const ItemInfo& /*itemInfo*/ = {}) override {
        TItemViewModel* item = nullptr;
        TryCreateItem(CreateModel(modelType), item);
        return item;
    }

    /// A new item over `model`, added with TryAddItem. On success `newItem` is the item, or null when
    /// a handler of ItemAdded already removed it again; on refusal null, and the item is dropped.
    bool TryCreateItem(ItemModelPtr model, TItemViewModel*& newItem) {
        newItem = nullptr;
        if (!model) {
            return false;
        }
        ItemPtr item = CreateItemViewModel(model);
        const Platform::Handle<TItemViewModel> watched(item.get());
        if (!TryAddItem(std::move(item))) {
            return false;
        }
        newItem = watched.Get();
        return true;
    }

    /// The first item model whose identifier is `id`, or null.
    [[nodiscard]] TItemModel* GetModelById(std::string_view id) const {
        for (const ItemModelPtr& model : this->GetItemModels()) {
            if (model && model->GetId() == id) {
                return model.get();
            }
        }
        return nullptr;
    }
    /// The first item whose model's identifier is `modelId`, or null.
    [[nodiscard]] TItemViewModel* GetItemByModelId(std::string_view modelId) const {
        for (const ItemPtr& item : items_) {
            const ItemModelPtr& model = item->GetModel();
            if (model && model->GetId() == modelId) {
                return item.get();
            }
        }
        return nullptr;
    }
    /// The item over this very model object, or null; it tells apart models that share an identifier.
    [[nodiscard]] TItemViewModel* GetItemByModel(const TItemModel* model) const {
        if (model != nullptr) {
            for (const ItemPtr& item : items_) {
                if (item->GetModel().get() == model) {
                    return item.get();
                }
            }
        }
        return nullptr;
    }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        if (name == "Items") {
            return Platform::Value::FromObject(itemsList_);
        }
        if (name == "SelectedIndex") {
            return Platform::Value::From(selectedIndex_);
        }
        return RootViewModelMember<TModel, TRootViewModel>::GetProperty(name);
    }
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        if (name == "SelectedIndex") {
            const auto* index = value.TryGet<std::int32_t>();
            if (index != nullptr) {
                SetSelectedIndex(*index);
            }
            return index != nullptr;
        }
        return name != "Items" && RootViewModelMember<TModel, TRootViewModel>::SetProperty(name, value);
    }

protected:
    BaseListViewModel()
        : itemsList_(std::make_shared<Platform::Toolkit::ItemsListOf<TItemViewModel>>(items_)) {
        static_assert(std::derived_from<TItemModel, IModelWithId>, "item models have an identifier");
        static_assert(std::derived_from<TItemViewModel, Platform::Object> &&
                          std::derived_from<TItemViewModel, IItemViewModel> &&
                          std::derived_from<TItemViewModel, IViewModelOf<TItemModel>> &&
                          std::default_initializable<TItemViewModel>,
                      "item view models are default-constructible item view models of TItemModel");
    }

    /// Builds one item per item model, in order, silently.
    void OnInit(const ModelPtr& /*model*/) override {
        for (std::size_t i = 0; i < this->GetItemModels().size(); ++i) {
            TItemViewModel* item = nullptr;
            TryCreateItemWithoutModel(this->GetItemModels()[i], item);
        }
    }
    /// Removes every item silently; each is detached, deinitialised and destroyed.
    void OnDeinit() override {
        for (const Platform::Handle<TItemViewModel>& item : Snapshot()) {
            if (TItemViewModel* alive = item.Get()) {
                TryRemoveItemWithoutModel(alive, false);
            }
        }
    }

    /// Follows a replaced model without rebuilding: without a model every item loses its model and
    /// stays. Otherwise each item follows the new entry of its model (the same object, else the same
    /// identifier), an item whose model is no longer listed is removed, and an entry without an item
    /// gets a new one at its index, in that order; removals and insertions raise their events.
    /// Items are not reordered and nothing is recorded.
    void OnModelChanged(const ModelPtr& newModel) final {
        if (!newModel) {
            for (const Platform::Handle<TItemViewModel>& item : Snapshot()) {
                if (TItemViewModel* alive = item.Get()) {
                    alive->SetModel(nullptr);
                }
            }
            return;
        }
        Resynchronize();
    }

    /// Hands the root to every item, in list order, before the member's own steps.
    void HandleRootViewModelChanged(TRootViewModel* rootViewModel) final {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            items_[i]->SetRootViewModel(rootViewModel);
        }
        RootViewModelMember<TModel, TRootViewModel>::HandleRootViewModelChanged(rootViewModel);
    }

    /// CreateModel(modelType) named `name`, then TryCreateItem: the new item, or null when the model
    /// cannot be made or the add is refused. The name lists check the name first.
    TItemViewModel* CreateNamedItem(const Platform::Type* modelType, const std::string& name) {
        ItemModelPtr model = CreateModel(modelType);
        if (!model) {
            return nullptr;
        }
        model->SetName(name);
        TItemViewModel* item = nullptr;
        TryCreateItem(std::move(model), item);
        return item;
    }

    /// A new model for CreateItem; editor lists give it its links here.
    [[nodiscard]] virtual ItemModelPtr CreateModel(const Platform::Type* runtimeType) {
        return ModelFactory<TItemModel>::Create(runtimeType);
    }
    /// Puts `model` into the list's storage at `index`; false when the storage refuses.
    virtual bool TryAddModelWithoutRecord(const ItemModelPtr& model, std::int32_t index) = 0;
    virtual bool TryRemoveModelWithoutRecord(const ItemModelPtr& model) = 0;
    /// After an item moved in the items list; lists move their storage's entry here.
    virtual void OnItemIndexChanged(std::int32_t /*sourceIndex*/, std::int32_t /*destIndex*/) {}
    /// A new item with this list's root, initialised with `model`.
    [[nodiscard]] virtual ItemPtr CreateItemViewModel(const ItemModelPtr& model) {
        auto item = std::make_unique<TItemViewModel>();
        item->SetRootViewModel(this->GetRootViewModel());
        item->Init(model);
        return item;
    }
    virtual void OnItemAdded(TItemViewModel* /*item*/) {}
    virtual void OnItemRemoved(TItemViewModel* /*item*/) {}

    void RaiseItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) {
        itemIndexChanged_.Raise(sourceIndex, destIndex);
    }
    void RaiseItemAdded(TItemViewModel* item) { itemAdded_.Raise(item); }
    void RaiseItemRemoved(TItemViewModel* item) { itemRemoved_.Raise(item); }
    void RaiseItemRemoving(TItemViewModel* item) { itemRemoving_.Raise(item); }

    /// Moves the item at `sourceIndex` to `destIndex` (counted after its removal; std::out_of_range
    /// outside the list), then raises ItemIndexChanged and runs OnItemIndexChanged. Mirror lists call
    /// it when the list they mirror moved.
    void HandleItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) {
        Common::Extensions::ListExtension::Move(items_, ToIndex(sourceIndex), ToIndex(destIndex));
        RaiseItemIndexChanged(sourceIndex, destIndex);
        OnItemIndexChanged(sourceIndex, destIndex);
    }

    /// Appends a new item over `model`, silently and without touching the storage.
    bool TryCreateItemWithoutModel(ItemModelPtr model, TItemViewModel*& item) {
        return TryCreateItemWithoutModel(std::move(model), static_cast<std::int32_t>(items_.size()), item);
    }
    bool TryCreateItemWithoutModel(ItemModelPtr model, std::int32_t index, TItemViewModel*& newItem,
                                   bool notify = false) {
        newItem = nullptr;
        if (!model) {
            return false;
        }
        ItemPtr item = CreateItemViewModel(model);
        TItemViewModel* created = item.get();
        if (!TryAddItemWithoutModel(std::move(item), index, notify)) {
            return false;
        }
        newItem = created;
        return true;
    }

    bool TryAddItemWithoutModel(ItemPtr item, bool notify = false) {
        return TryAddItemWithoutModel(std::move(item), static_cast<std::int32_t>(items_.size()), notify);
    }
    /// Inserts the item at `index` (0 to the count; std::out_of_range otherwise) without touching the
    /// storage: the item gets this list's root and joins (its OnItemAdded, then this list's), then
    /// ItemAdded when `notify`. False for none, an item without a model, or a model that already
    /// has an item here.
    bool TryAddItemWithoutModel(ItemPtr item, std::int32_t index, bool notify = false) {
        if (!CanTakeItem(item.get())) {
            return false;
        }
        if (index < 0 || static_cast<std::size_t>(index) > items_.size()) {
            throw std::out_of_range("an item is inserted at 0 to the item count");
        }
        TItemViewModel* added = item.get();
        items_.insert(items_.begin() + index, std::move(item));
        added->SetRootViewModel(this->GetRootViewModel());
        added->HandleItemAdded(this);
        OnItemAdded(added);
        if (notify) {
            RaiseItemAdded(added);
        }
        return true;
    }

    bool TryRemoveItemWithoutModelById(std::string_view id, bool notify = false) {
        return TryRemoveItemWithoutModel(GetItemByModelId(id), notify);
    }
    /// Takes the item out without touching the storage: ItemRemoving while it is still at its index
    /// (when `notify`), the removal, ItemRemoved (when `notify`), then it is detached (its
    /// HandleItemRemoved, no root, Deinit), this list's OnItemRemoved runs, and it is destroyed.
    /// False for none or an item that is not here (also when a handler of ItemRemoving took it).
    bool TryRemoveItemWithoutModel(TItemViewModel* item, bool notify = false) {
        auto at = Find(item);
        if (at == items_.end()) {
            return false;
        }
        if (notify) {
            const Platform::Handle<TItemViewModel> watched(item);
            RaiseItemRemoving(item);
            if (watched.Get() == nullptr) {
                return false;
            }
            at = Find(item);
            if (at == items_.end()) {
                return false;
            }
        }
        const ItemPtr owned = std::move(*at);
        items_.erase(at);
        if (notify) {
            RaiseItemRemoved(item);
        }
        item->HandleItemRemoved();
        item->SetRootViewModel(nullptr);
        item->Deinit();
        OnItemRemoved(item);
        return true;
    }

private:
    [[nodiscard]] static std::string RecordName(std::string_view action) {
        return std::string(action) + Detail::ItemTypeName(Platform::TypeOf<TItemModel>());
    }
    [[nodiscard]] static std::size_t ToIndex(std::int32_t index) {
        return index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
    }

    /// Not null, with a model that has no item here yet.
    [[nodiscard]] bool CanTakeItem(const TItemViewModel* item) const {
        return item != nullptr && item->GetModel() && GetItemByModel(item->GetModel().get()) == nullptr;
    }

    [[nodiscard]] typename std::vector<ItemPtr>::iterator Find(const TItemViewModel* item) {
        return std::find_if(items_.begin(), items_.end(),
                            [item](const ItemPtr& held) { return held.get() == item; });
    }

    /// The items as handles: a handler may destroy any of them while the caller walks the list.
    [[nodiscard]] std::vector<Platform::Handle<TItemViewModel>> Snapshot() const {
        std::vector<Platform::Handle<TItemViewModel>> snapshot;
        snapshot.reserve(items_.size());
        for (const ItemPtr& item : items_) {
            snapshot.emplace_back(item.get());
        }
        return snapshot;
    }

    [[nodiscard]] static Detail::ModelKey KeyOf(const ItemModelPtr& model) {
        return model ? Detail::ModelKey{model.get(), model->GetId()} : Detail::ModelKey{};
    }

    void Resynchronize() {
        // Copies: handlers of the events below may change the storage and the items.
        const std::vector<ItemModelPtr> models = this->GetItemModels();
        const std::vector<Platform::Handle<TItemViewModel>> items = Snapshot();

        std::vector<Detail::ModelKey> itemKeys;
        itemKeys.reserve(items_.size());
        for (const ItemPtr& item : items_) { // the snapshot's order
            itemKeys.push_back(KeyOf(item->GetModel()));
        }
        std::vector<Detail::ModelKey> modelKeys;
        modelKeys.reserve(models.size());
        for (const ItemModelPtr& model : models) {
            modelKeys.push_back(KeyOf(model));
        }
        const std::vector<std::int32_t> modelOfItem = Detail::MatchItemsToModels(itemKeys, modelKeys);

        std::vector<bool> hasItem(models.size(), false);
        for (std::size_t i = 0; i < items.size(); ++i) {
            TItemViewModel* item = items[i].Get();
            if (item == nullptr) {
                continue;
            }
            if (modelOfItem[i] >= 0) {
                hasItem[static_cast<std::size_t>(modelOfItem[i])] = true;
                item->SetModel(models[static_cast<std::size_t>(modelOfItem[i])]);
            } else {
                TryRemoveItemWithoutModel(item, true);
            }
        }
        for (std::size_t j = 0; j < models.size(); ++j) {
            if (!hasItem[j]) {
                const std::size_t index = std::min(j, items_.size());
                TItemViewModel* created = nullptr;
                TryCreateItemWithoutModel(models[j], static_cast<std::int32_t>(index), created, true);
            }
        }
    }

    std::vector<ItemPtr> items_; // display order; shared with list controls through itemsList_
    std::shared_ptr<Platform::Toolkit::ItemsListOf<TItemViewModel>> itemsList_;
    std::int32_t selectedIndex_ = -1;
    Platform::Event<std::int32_t, std::int32_t> itemIndexChanged_;
    ItemEvent itemAdded_;
    ItemEvent itemRemoved_;
    ItemEvent itemRemoving_;
};

} // namespace Vantorel::Common::UI
