#pragma once

#include "vantorel/common/containers/ContainerRoles.h"
#include "vantorel/common/containers/ItemContainerModel.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/ui/lists/BaseListViewModel.h"
#include "vantorel/ui/lists/ListViewModelDetail.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common::UI {

/// A list view model over a container model of named items (`TModel`, an
/// `IItemContainerModel<TItemModel>`): names are unique, and the container model keeps the list's
/// order. Items are named view models (`INameViewModel`) whose name is their model's.
template <class TModel, class TItemModel, class TItemViewModel, class TRootViewModel>
class ContainerViewModel : public BaseListViewModel<TModel, TItemModel, TItemViewModel, TRootViewModel>,
                           public virtual INameListViewModel {
    using Base = BaseListViewModel<TModel, TItemModel, TItemViewModel, TRootViewModel>;

public:
    using Base::TryRenameItem;
    using typename Base::ItemModelPtr;
    using NameChangedEvent = Platform::Event<TItemViewModel*, const std::string&, const std::string&>;

    /// The container model's items; empty without a model.
    [[nodiscard]] const std::vector<ItemModelPtr>& GetItemModels() const override {
        static const std::vector<ItemModelPtr> none;
        const auto& container = this->GetModel();
        return container ? container->GetItems() : none;
    }

    [[nodiscard]] bool Contains(const std::string& name) const final {
        const auto& container = this->GetModel();
        return container && container->Contains(name);
    }

    /// A new item over a new model of `modelType` named by `itemInfo` (a text), added under an undo
    /// record. Null, with nothing recorded, for an empty or taken name or a type that cannot be made
    /// as a `TItemModel`; null when the add is refused.
    TItemViewModel* CreateItem(const Platform::Type* modelType = nullptr,
                               const ItemInfo& itemInfo = {}) override {
        const std::string name = Detail::ItemInfoText(itemInfo);
        if (name.empty() || !this->GetModel() || Contains(name)) {
            return nullptr;
        }
        return this->CreateNamedItem(modelType, name);
    }

    /// Renames the item and re-keys its entry in the container model at the same place, then raises
    /// ItemNameChanged(item, old, new). The item's name setter makes its own undo step. False for a
    /// taken or empty name or an item of another list; a refusal of the container model sets the old
    /// name back and keeps the entry where it was.
    bool TryRenameItem(TItemViewModel* item, const std::string& newName) override {
        const std::shared_ptr<TModel> container = this->GetModel();
        if (item == nullptr || !container || newName.empty() || container->Contains(newName) ||
            this->GetItemIndex(item) < 0) {
            return false;
        }
        const ItemModelPtr model = item->GetModel();
        const std::string oldName = item->GetName();
        if (!model || container->GetItemByName(oldName) != model.get()) {
            return false;
        }
        const auto& entries = container->GetItems();
        const auto place =
            static_cast<std::int32_t>(std::find(entries.begin(), entries.end(), model) - entries.begin());
        const bool renamed = Detail::RenameEntry(
            oldName, newName,
            {[item](const std::string& name) { item->SetName(name); },
             [&container](const std::string& name) { return container->TryRemoveItem(name); },
             [&container, &model, place](const std::string& name) {
                 return container->TryAddItem(place, name, model);
             }});
        if (renamed) {
            itemNameChanged_.Raise(item, oldName, newName);
        }
        return renamed;
    }

    /// The first item of that name; null for an empty or absent name.
    [[nodiscard]] TItemViewModel* GetItemByName(std::string_view name) const {
        if (name.empty()) {
            return nullptr;
        }
        for (const auto& item : this->GetItems()) {
            if (item->GetName() == name) {
                return item.get();
            }
        }
        return nullptr;
    }

    /// Raised after a rename, with the item, its old name and its new name.
    [[nodiscard]] NameChangedEvent& ItemNameChanged() { return itemNameChanged_; }

protected:
    ContainerViewModel() {
        static_assert(std::derived_from<TModel, IItemContainerModel<TItemModel>>,
                      "a container view model wraps an IItemContainerModel of its item models");
        static_assert(std::derived_from<TItemViewModel, INameViewModel>, "container items are named");
    }

    /// The container model's insert at `index` under the model's name.
    bool TryAddModelWithoutRecord(const ItemModelPtr& model, std::int32_t index) override {
        const auto& container = this->GetModel();
        return container && model && container->TryAddItem(index, model->GetName(), model);
    }
    /// The container model's removal of the model's name, when that name holds this very model.
    bool TryRemoveModelWithoutRecord(const ItemModelPtr& model) override {
        const auto& container = this->GetModel();
        return container && model && container->GetItemByName(model->GetName()) == model.get() &&
               container->TryRemoveItem(model->GetName());
    }
    /// Moves the container model's entry as the items list moved, as one recorded move.
    void OnItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) override {
        const std::shared_ptr<TModel> container = this->GetModel();
        if (container) {
            RecordMove<TItemModel>(*this, [&] { container->MoveItem(sourceIndex, destIndex); });
        }
    }

private:
    NameChangedEvent itemNameChanged_;
};

} // namespace Vantorel::Common::UI
