#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/ui/listviews/MultiColumnListView.h"
#include "vantorel/ui/listviews/OneColumnListView.h"
#include "vantorel/ui/views/MainView.h"

#include <cstdint>
#include <string>

namespace Vantorel::Common::UI {

/// A list view that keeps its selection in the list view model, so that it survives rebuilding and
/// rebinding, and drives a sub view (the editor of the selected item). `TListBase` is the list view
/// over the control, one- or multi-column.
template <class TListBase, class TSubView>
class MainListView : public WithSubView<TListBase, TSubView> {
protected:
    explicit MainListView(std::string visualAssetPath)
        : WithSubView<TListBase, TSubView>(std::move(visualAssetPath)) {}

    void OnSelectedIndexChanged(std::int32_t index) final {
        if (auto* viewModel = this->GetViewModel()) {
            viewModel->SetSelectedIndex(index);
        }
    }

    /// A new list: its own selection comes back, or the first row when it had none.
    void OnItemsSourceChanged() final {
        auto* viewModel = this->GetViewModel();
        std::int32_t index = viewModel != nullptr ? viewModel->GetSelectedIndex() : -1;
        if (index < 0 && HasItems()) {
            index = 0;
        }
        Platform::Handle<MainListView> self(this);
        this->ClearSelection();
        if (self) {
            this->SetSelectedIndex(index);
        }
    }

    void OnItemAdded(typename TListBase::ItemViewModel* /*newItem*/) final { SelectSoleItem(); }

    /// The selection stays on the item it was on, wherever that item went.
    void OnItemRemoved(typename TListBase::ItemViewModel* /*item*/) final {
        Platform::Handle<MainListView> self(this);
        SelectSoleItem();
        if (!self) {
            return;
        }
        if (auto* selected = this->GetSelectedItem();
            selected != nullptr && selected->GetIndex() != this->GetSelectedIndex()) {
            this->SetSelectedIndex(selected->GetIndex());
        }
    }

private:
    [[nodiscard]] bool HasItems() const {
        const Platform::Toolkit::IItemsList* items = this->GetItems();
        return items != nullptr && items->GetCount() > 0;
    }
    // With nothing selected, a list of one entry selects it.
    void SelectSoleItem() {
        const Platform::Toolkit::IItemsList* items = this->GetItems();
        if (this->GetSelectedIndex() < 0 && items != nullptr && items->GetCount() == 1) {
            this->SetSelectedIndex(0);
        }
    }
};

template <class TListViewModel, class TItemViewModel, class TSubView, class TRootView>
class MainMultiColumnListView
    : public MainListView<MultiColumnListView<TListViewModel, TItemViewModel, TRootView>, TSubView> {
protected:
    explicit MainMultiColumnListView(std::string visualAssetPath)
        : MainListView<MultiColumnListView<TListViewModel, TItemViewModel, TRootView>, TSubView>(
              std::move(visualAssetPath)) {}
};

template <class TListViewModel, class TItemViewModel, class TSubView, class TRootView>
class MainOneColumnListView
    : public MainListView<OneColumnListView<TListViewModel, TItemViewModel, TRootView>, TSubView> {
protected:
    explicit MainOneColumnListView(std::string visualAssetPath)
        : MainListView<OneColumnListView<TListViewModel, TItemViewModel, TRootView>, TSubView>(
              std::move(visualAssetPath)) {}
};

} // namespace Vantorel::Common::UI
