#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"
#include "vantorel/ui/viewmodels/RootViewModelMember.h"

#include <cstdint>
#include <string>

namespace Vantorel::Common::UI {

/// An entry of a `TListViewModel`, which owns it. The item knows its list only while it is in it.
template <class TItemModel, class TListViewModel, class TRootViewModel>
class BaseItemViewModel : public RootViewModelMember<TItemModel, TRootViewModel>,
                          public virtual IItemViewModelOf<TItemModel, TListViewModel> {
public:
    /// The position in the list; -1 when in no list. Linear in the list's length.
    [[nodiscard]] std::int32_t GetIndex() const override {
        const TListViewModel* list = list_.Get();
        return list != nullptr ? list->GetItemIndex(this) : -1;
    }
    [[nodiscard]] bool IsSelected() const override {
        const TListViewModel* list = list_.Get();
        return list != nullptr && GetIndex() == list->GetSelectedIndex();
    }
    [[nodiscard]] bool IsInList() const override { return isInList_; }
    [[nodiscard]] TListViewModel* GetListViewModel() const override { return list_.Get(); }

    /// Keeps the list when it is a `TListViewModel` (else none); when kept, sets the flag and runs
    /// OnItemAdded.
    void HandleItemAdded(IListViewModel* listViewModel) override {
        list_ = dynamic_cast<TListViewModel*>(listViewModel);
        if (list_.Get() != nullptr) {
            isInList_ = true;
            OnItemAdded();
        }
    }
    void HandleItemRemoved() override {
        list_.Reset();
        isInList_ = false;
        OnItemRemoved();
    }

    /// Asks the list to remove this item under an undo record; the item is destroyed when it goes.
    void RemoveFromList() override {
        if (TListViewModel* list = list_.Get()) {
            list->RemoveItemAt(GetIndex());
        }
    }
    void RenameItem(const std::string& newName) override {
        if (TListViewModel* list = list_.Get()) {
            list->TryRenameItem(static_cast<IItemViewModel*>(this), newName);
        }
    }

protected:
    BaseItemViewModel() = default;

    void HandleRootViewModelChanged(TRootViewModel* rootViewModel) final {
        RootViewModelMember<TItemModel, TRootViewModel>::HandleRootViewModelChanged(rootViewModel);
    }
    virtual void OnItemAdded() {}
    virtual void OnItemRemoved() {}

private:
    Platform::Handle<TListViewModel> list_;
    bool isInList_ = false;
};

} // namespace Vantorel::Common::UI
