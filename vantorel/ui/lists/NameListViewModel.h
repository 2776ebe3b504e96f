#pragma once

#include "vantorel/ui/lists/BaseListViewModel.h"
#include "vantorel/ui/lists/ListViewModelDetail.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// A list view model of items known by unique names, whose storage the subclass supplies: it says
/// which names are taken and removes a model by name.
template <class TModel, class TItemModel, class TItemViewModel, class TRootViewModel>
class NameListViewModel : public BaseListViewModel<TModel, TItemModel, TItemViewModel, TRootViewModel>,
                          public virtual INameListViewModel {
    using Base = BaseListViewModel<TModel, TItemModel, TItemViewModel, TRootViewModel>;

public:
    using Base::TryRemoveItem;
    using Base::TryRenameItem;
    using typename Base::ItemModelPtr;

    [[nodiscard]] bool Contains(const std::string& name) const override = 0;

    /// As in a container list: null, with nothing recorded, for an empty or taken name or a type that
    /// cannot be made as a `TItemModel`; null when the add is refused.
    TItemViewModel* CreateItem(const Platform::Type* modelType = nullptr,
                               const ItemInfo& itemInfo = {}) override {
        const std::string name = Detail::ItemInfoText(itemInfo);
        if (name.empty() || Contains(name)) {
            return nullptr;
        }
        return this->CreateNamedItem(modelType, name);
    }

    /// Renames the item and moves its model in the storage from the old name to the new one at the
    /// item's index; raises nothing. False for a taken or empty name or an item of another list; a
    /// refusal of the storage sets the old name back and puts the model back.
    bool TryRenameItem(TItemViewModel* item, const std::string& newName) override {
        if (item == nullptr || newName.empty() || Contains(newName)) {
            return false;
        }
        const ItemModelPtr model = item->GetModel();
        const std::int32_t index = this->GetItemIndex(item);
        if (!model || index < 0) {
            return false;
        }
        return Detail::RenameEntry(
            item->GetName(), newName,
            {[item](const std::string& name) { item->SetName(name); },
             [this, &model](const std::string& name) { return TryRemoveModelWithoutRecord(name, model); },
             [this, &model, index](const std::string& /*name*/) {
                 return this->TryAddModelWithoutRecord(model, index);
             }});
    }

    /// Removes the item of that name with its model, under an undo record.
    bool TryRemoveItem(const std::string& name) { return TryRemoveItem(GetItemByName(name)); }
    /// Removes the item of that name, with ItemRemoving and ItemRemoved, leaving the storage.
    bool TryRemoveItemWithoutModel(const std::string& name) {
        return Base::TryRemoveItemWithoutModel(GetItemByName(name), true);
    }

    /// The first item of that name, or null.
    [[nodiscard]] TItemViewModel* GetItemByName(std::string_view name) const {
        for (const auto& item : this->GetItems()) {
            if (item->GetName() == name) {
                return item.get();
            }
        }
        return nullptr;
    }

protected:
    using Base::TryRemoveItemWithoutModel;
    using Base::TryRemoveModelWithoutRecord;

    NameListViewModel() {
        static_assert(std::derived_from<TItemViewModel, INameViewModel>, "name list items are named");
    }

    /// Takes `model`, held under `name`, out of the storage.
    virtual bool TryRemoveModelWithoutRecord(const std::string& name, const ItemModelPtr& model) = 0;
};

} // namespace Vantorel::Common::UI
