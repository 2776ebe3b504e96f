#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/ListControls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantorel::Common::UI {

/// A view of a list in one of the toolkit's list controls.
class IListView {
public:
    virtual ~IListView() = default;
    /// The control's selected index; -1 when nothing is selected.
    [[nodiscard]] virtual std::int32_t GetSelectedIndex() const = 0;
    virtual void SetSelectedIndex(std::int32_t index) = 0;
    /// The control's items source, or null.
    [[nodiscard]] virtual Platform::Toolkit::IItemsList* GetItems() const = 0;
    [[nodiscard]] virtual bool IsReorderable() const = 0;
    virtual void SetReorderable(bool reorderable) = 0;
};

template <class TItemViewModel>
class IListViewWithItem : public virtual IListView {
public:
    /// The selected entry when it is a TItemViewModel, else null.
    [[nodiscard]] virtual TItemViewModel* GetSelectedItem() const = 0;
    /// Raised after the list view model's item events have been handled here.
    [[nodiscard]] virtual Platform::Event<TItemViewModel*>& ItemAdded() = 0;
    [[nodiscard]] virtual Platform::Event<TItemViewModel*>& ItemRemoved() = 0;
    /// The list view model's operations; false without one.
    virtual bool TryAddItem(std::unique_ptr<TItemViewModel> item) = 0;
    virtual bool TryRenameItem(TItemViewModel* item, const std::string& newName) = 0;
    virtual bool TryRemoveItem(TItemViewModel* item) = 0;
};

template <class TListViewModel>
class IListViewWithList : public virtual IListView {
public:
    [[nodiscard]] virtual TListViewModel* GetViewModel() const = 0;
};

} // namespace Vantorel::Common::UI
