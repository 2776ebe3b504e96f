#pragma once

#include "vantorel/common/ui/ViewModelRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/Type.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {

class IListViewModel;

/// One entry of a list view model.
class IItemViewModel : public virtual IViewModel {
public:
    /// The position in its list; -1 when in no list.
    [[nodiscard]] virtual std::int32_t GetIndex() const = 0;
    /// The list's selected index is this item's.
    [[nodiscard]] virtual bool IsSelected() const = 0;
    [[nodiscard]] virtual bool IsInList() const = 0;
    /// Framework-level: the list has just taken this item in.
    virtual void HandleItemAdded(IListViewModel* listViewModel) = 0;
    /// Framework-level: the list has just let this item go.
    virtual void HandleItemRemoved() = 0;
    /// Asks the list to remove this item under an undo record; nothing when in no list.
    virtual void RemoveFromList() = 0;
    /// Asks the list to rename this item; nothing when in no list.
    virtual void RenameItem(const std::string& newName) = 0;
};

template <class TItemModel>
class IItemViewModelWithModel : public virtual IItemViewModel, public virtual IViewModelOf<TItemModel> {};

template <class TListViewModel>
class IItemViewModelWithListViewModel : public virtual IItemViewModel {
public:
    /// Null when in no list.
    [[nodiscard]] virtual TListViewModel* GetListViewModel() const = 0;
};

template <class TItemModel, class TListViewModel>
class IItemViewModelOf : public virtual IItemViewModelWithModel<TItemModel>,
                         public virtual IItemViewModelWithListViewModel<TListViewModel> {};

/// An ordered list of item view models kept in step with a list of item models.
class IListViewModel : public virtual IViewModel {
public:
    /// -1 at first; -10 after a list view cleared its selection.
    [[nodiscard]] virtual std::int32_t GetSelectedIndex() const = 0;
    /// Stores the index; raises nothing.
    virtual void SetSelectedIndex(std::int32_t index) = 0;
    /// For a move that a list control already made in the shared items list.
    virtual void NotifyItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) = 0;
    virtual void RemoveItemAt(std::int32_t index) = 0;
    /// -1 for an item of another list or type.
    [[nodiscard]] virtual std::int32_t GetItemIndex(const IItemViewModel* item) const = 0;
    virtual bool TryRenameItem(IItemViewModel* item, const std::string& newName) = 0;
};

template <class TItemModel>
class IListViewModelWithModel : public virtual IListViewModel {
public:
    /// The item models in order; empty without a model.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<TItemModel>>& GetItemModels() const = 0;
};

/// What creators pass to CreateItem besides the type: the new item's name, or nothing.
using ItemInfo = std::any;

template <class TItemViewModel>
class IListViewModelWithViewModel : public virtual IListViewModel {
public:
    /// The items in display order, owned by the list.
    [[nodiscard]] virtual const std::vector<std::unique_ptr<TItemViewModel>>& GetItems() const = 0;
    /// The item at the selected index, or null.
    [[nodiscard]] virtual TItemViewModel* GetSelectedItem() const = 0;
    [[nodiscard]] virtual Platform::Event<TItemViewModel*>& ItemAdded() = 0;
    [[nodiscard]] virtual Platform::Event<TItemViewModel*>& ItemRemoved() = 0;
    [[nodiscard]] virtual Platform::Event<TItemViewModel*>& ItemRemoving() = 0;
    /// A new item of a model of `modelType` (null: the list's item model type) named by `itemInfo`
    /// where names are used; null when refused.
    virtual TItemViewModel* CreateItem(const Platform::Type* modelType = nullptr,
                                       const ItemInfo& itemInfo = {}) = 0;
    /// Takes ownership; false (and the item is dropped) when refused.
    virtual bool TryAddItem(std::unique_ptr<TItemViewModel> item) = 0;
    virtual bool TryRemoveItem(TItemViewModel* item) = 0;
    virtual bool TryRenameItem(TItemViewModel* item, const std::string& newName) = 0;
    using IListViewModel::TryRenameItem;
};

template <class TItemModel, class TItemViewModel>
class IListViewModelOf : public virtual IListViewModelWithViewModel<TItemViewModel>,
                         public virtual IListViewModelWithModel<TItemModel> {};

class INameListViewModel : public virtual IListViewModel {
public:
    [[nodiscard]] virtual bool Contains(const std::string& name) const = 0;
};

} // namespace Vantorel::Common::UI
