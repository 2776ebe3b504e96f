#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/items/RemoveButton.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantorel::Common::UI {

/// A cell of a list view showing one item view model. Removing goes through the item view model to
/// its list, which records it for undo.
template <class TItemViewModel, class TRootView>
class BaseItemView : public RootViewMemberOf<TItemViewModel, TRootView> {
public:
    /// Null for a cell without remove button.
    [[nodiscard]] RemoveButton* GetRemoveButton() const { return removeButton_.Get(); }

    /// The view model's position in its list; -1 without a view model.
    [[nodiscard]] std::int32_t GetIndex() const {
        const TItemViewModel* viewModel = this->GetViewModel();
        return viewModel != nullptr ? viewModel->GetIndex() : -1;
    }

    /// The list row that holds this cell, found on first use (InitItemContainerView then runs once
    /// for it); null outside any list row.
    [[nodiscard]] Platform::Toolkit::Element* GetItemContainerView() {
        if (Platform::Toolkit::Element* found = itemContainerView_.Get()) {
            return found;
        }
        Platform::Toolkit::Element* row =
            this->GetFirstAncestorWithClass(Platform::Toolkit::BaseListControl::RowClass);
        if (row != nullptr) {
            itemContainerView_ = row;
            InitItemContainerView(*row);
        }
        return row;
    }

protected:
    explicit BaseItemView(std::string visualAssetPath)
        : RootViewMemberOf<TItemViewModel, TRootView>(std::move(visualAssetPath)) {}

    void OnInitialize() override {
        RootViewMemberOf<TItemViewModel, TRootView>::OnInitialize();
        this->GetStyle().flexGrow = 1.0f; // the cell fills its column
    }

    /// The first time the row holding this cell is found.
    virtual void InitItemContainerView(Platform::Toolkit::Element& /*itemContainerView*/) {}

    /// The button's style follows the root view.
    void OnRootViewChanged(TRootView* rootView) override {
        RootViewMemberOf<TItemViewModel, TRootView>::OnRootViewChanged(rootView);
        if (RemoveButton* button = removeButton_.Get()) {
            button->UpdateView(this->IsRuntimeUI());
        }
    }

    /// Asks the bound item's list to remove it; nothing without a view model.
    void RemoveFromList() {
        if (TItemViewModel* viewModel = this->GetViewModel()) {
            viewModel->RemoveFromList();
        }
    }

    /// Adds a remove button, kept as this cell's, whose click removes the bound item.
    RemoveButton& CreateRemoveButton() {
        RemoveButton& button = this->Add(std::make_unique<RemoveButton>());
        removeButton_ = &button;
        removeClicked_ = button.Clicked().Subscribe([this] { RemoveFromList(); });
        return button;
    }

private:
    Platform::Handle<Platform::Toolkit::Element> itemContainerView_;
    Platform::Handle<RemoveButton> removeButton_;
    Platform::Subscription removeClicked_;
};

} // namespace Vantorel::Common::UI
