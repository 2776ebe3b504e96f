#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"
#include "vantorel/ui/listviews/ListViewCustomBinding.h"
#include "vantorel/ui/listviews/ListViewRoles.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// What every list view shares, whatever its control.
struct ListViewDefaults {
    /// The height of every row in the in-game editor, in pixels.
    static constexpr float RuntimeUIItemHeight = 38.0f;
    /// The identifier of the binding that feeds the control with the list view model's items.
    static constexpr std::string_view CustomBindingId = "listview-custom-binding";
    /// What ClearSelection leaves: not -1, so that it differs from the control's empty selection.
    static constexpr std::int32_t ClearedIndex = -10;
};

/// A list view model shown in one of the toolkit's virtualised list controls. The control shares
/// the list view model's own items list (through ListViewCustomBinding, set at every refresh); the
/// view passes the user's selection and reorders to the list view model and keeps the selection on
/// the right row as items come and go. The control is found in the template or, without one, made.
template <class TListViewModel, class TItemViewModel, class TListView, class TRootView>
requires std::derived_from<TListViewModel, IListViewModelWithViewModel<TItemViewModel>> &&
    std::derived_from<TListView, Platform::Toolkit::BaseListControl>
class BaseListView : public RootViewMemberOf<TListViewModel, TRootView>,
                     public virtual IListViewWithItem<TItemViewModel> {
    using Base = RootViewMemberOf<TListViewModel, TRootView>;

public:
    using ListViewModel = TListViewModel;
    using ItemViewModel = TItemViewModel;
    using RootView = TRootView;

    /// Null when the template held no control of the type, or once the control is gone.
    [[nodiscard]] TListView* GetListView() const { return listView_.Get(); }

    /// The entry the selection is on, when it is a TItemViewModel. Between a change of the list and
    /// the handling of its event this is the entry the user selected, while the control's index may
    /// already point at another: that is how the selection follows its item.
    [[nodiscard]] TItemViewModel* GetSelectedItem() const final {
        TListView* control = GetListView();
        if (control == nullptr || control->GetSelectedIndex() < 0) {
            return nullptr;
        }
        Platform::Object* selected = selectedEntry_ ? selectedEntry_.Get() : control->GetSelectedItem();
        return dynamic_cast<TItemViewModel*>(selected);
    }
    [[nodiscard]] Platform::Event<TItemViewModel*>& ItemAdded() final { return itemAdded_; }
    [[nodiscard]] Platform::Event<TItemViewModel*>& ItemRemoved() final { return itemRemoved_; }
    /// With the control's new items source.
    [[nodiscard]] Platform::Event<Platform::Toolkit::IItemsList*>& ItemsSourceChanged() {
        return itemsSourceChanged_;
    }

    bool TryAddItem(std::unique_ptr<TItemViewModel> item) final {
        TListViewModel* viewModel = this->GetViewModel();
        return viewModel != nullptr && viewModel->TryAddItem(std::move(item));
    }
    bool TryRenameItem(TItemViewModel* item, const std::string& newName) final {
        TListViewModel* viewModel = this->GetViewModel();
        return viewModel != nullptr && viewModel->TryRenameItem(item, newName);
    }
    bool TryRemoveItem(TItemViewModel* item) final {
        TListViewModel* viewModel = this->GetViewModel();
        return viewModel != nullptr && viewModel->TryRemoveItem(item);
    }

    [[nodiscard]] std::int32_t GetSelectedIndex() const final {
        TListView* control = GetListView();
        return control != nullptr ? control->GetSelectedIndex() : -1;
    }
    /// Nothing for the control's index; otherwise the control selects `index` (a negative one, or
    /// one past the rows, clears its selection), then OnSelectedIndexChanged(index).
    void SetSelectedIndex(std::int32_t index) final {
        TListView* control = GetListView();
        if (control == nullptr || index == control->GetSelectedIndex()) {
            return;
        }
        Platform::Handle<BaseListView> self(this);
        control->SetSelectedIndex(index);
        if (self) {
            OnSelectedIndexChanged(index);
        }
    }
    /// Leaves -10, so OnSelectedIndexChanged runs also with nothing selected.
    void ClearSelection() { SetSelectedIndex(ListViewDefaults::ClearedIndex); }

    [[nodiscard]] Platform::Toolkit::IItemsList* GetItems() const final {
        TListView* control = GetListView();
        return control != nullptr ? control->GetItemsSource() : nullptr;
    }
    [[nodiscard]] bool IsReorderable() const final {
        TListView* control = GetListView();
        return control != nullptr && control->IsReorderable();
    }
    /// Animated reordering when on, simple when off.
    void SetReorderable(bool reorderable) final {
        if (TListView* control = GetListView()) {
            control->SetReorderMode(reorderable ? Platform::Toolkit::ReorderMode::Animated
                                                : Platform::Toolkit::ReorderMode::Simple);
            control->SetReorderable(reorderable);
        }
    }

    // The control's own settings, passed through; without a control the getters give the toolkit's
    // defaults.
    [[nodiscard]] float GetFixedItemHeight() const {
        TListView* control = GetListView();
        return control != nullptr ? control->GetFixedItemHeight()
                                  : Platform::Toolkit::BaseListControl::DefaultItemHeight;
    }
    void SetFixedItemHeight(float height) {
        if (TListView* control = GetListView()) {
            control->SetFixedItemHeight(height);
        }
    }
    [[nodiscard]] Platform::Toolkit::SelectionType GetSelectionType() const {
        TListView* control = GetListView();
        return control != nullptr ? control->GetSelectionType() : Platform::Toolkit::SelectionType::Single;
    }
    void SetSelectionType(Platform::Toolkit::SelectionType type) {
        if (TListView* control = GetListView()) {
            control->SetSelectionType(type);
        }
    }
    [[nodiscard]] Platform::Toolkit::VirtualizationMethod GetVirtualizationMethod() const {
        TListView* control = GetListView();
        return control != nullptr ? control->GetVirtualizationMethod()
                                  : Platform::Toolkit::VirtualizationMethod::FixedHeight;
    }
    void SetVirtualizationMethod(Platform::Toolkit::VirtualizationMethod method) {
        if (TListView* control = GetListView()) {
            control->SetVirtualizationMethod(method);
        }
    }
    [[nodiscard]] Platform::Toolkit::ReorderMode GetReorderMode() const {
        TListView* control = GetListView();
        return control != nullptr ? control->GetReorderMode() : Platform::Toolkit::ReorderMode::Simple;
    }
    void SetReorderMode(Platform::Toolkit::ReorderMode mode) {
        if (TListView* control = GetListView()) {
            control->SetReorderMode(mode);
        }
    }

protected:
    explicit BaseListView(std::string visualAssetPath)
        : Base(std::move(visualAssetPath)) {}

    /// The control is the template's first element of type TListView.
    void OnLoadVisualAssetSuccess() override {
        Base::OnLoadVisualAssetSuccess();
        if (TListView* control = this->template Query<TListView>()) {
            listView_ = control;
            InitListView(*control);
        }
    }
    /// Without template the control is made here.
    void OnLoadVisualAssetFailed() override {
        Base::OnLoadVisualAssetFailed();
        TListView& control = this->Add(std::make_unique<TListView>());
        listView_ = &control;
        InitListView(control);
    }

    /// Single selection, fixed-height rows, not reorderable; the control's events are followed.
    /// The control-specific bases set their cell callbacks first.
    virtual void InitListView(TListView& listView) {
        listView.SetSelectionType(Platform::Toolkit::SelectionType::Single);
        listView.SetVirtualizationMethod(Platform::Toolkit::VirtualizationMethod::FixedHeight);
        SetReorderable(false);
        controlItemsSourceChanged_ =
            listView.ItemsSourceChanged().Subscribe([this] { HandleItemsSourceChanged(); });
        controlItemIndexChanged_ =
            listView.ItemIndexChanged().Subscribe([this](std::int32_t sourceIndex, std::int32_t destIndex) {
                HandleItemIndexChanged(sourceIndex, destIndex);
            });
        controlSelectionChanged_ = listView.SelectionChanged().Subscribe(
            [this](std::span<Platform::Object* const> items) { HandleSelectionChanged(items); });
        OnInitListView(listView);
    }
    virtual void OnInitListView(TListView& /*listView*/) {}
    virtual void OnItemsSourceChanged() {}
    /// After the user dragged a row and the list view model heard of it.
    virtual void OnItemIndexChanged(std::int32_t /*sourceIndex*/, std::int32_t /*destIndex*/) {}
    virtual void OnSelectedIndexChanged(std::int32_t /*index*/) {}
    /// The editor shows the selected item in its sub view here.
    virtual void OnSelectionChanged(std::span<Platform::Object* const> /*items*/) {}
    virtual void OnItemAdded(TItemViewModel* /*newItem*/) {}
    virtual void OnItemRemoved(TItemViewModel* /*item*/) {}

    /// The control's items source becomes the list view model's "Items" from the next update on.
    void OnRefreshView(TListViewModel* viewModel) override {
        Base::OnRefreshView(viewModel);
        if (TListView* control = GetListView()) {
            control->SetBinding(
                std::string(ListViewDefaults::CustomBindingId),
                std::make_unique<ListViewCustomBinding>(Platform::Toolkit::PropertyPath("Items")));
        }
    }
    /// Unbound, the control keeps its last items source.
    void OnResetView() override {
        Base::OnResetView();
        if (TListView* control = GetListView()) {
            control->ClearBindings();
        }
    }

    void OnRegisterViewModelEvents(TListViewModel* viewModel) override {
        Base::OnRegisterViewModelEvents(viewModel);
        viewModelItemAdded_ = viewModel->ItemAdded().Subscribe(
            [this](TItemViewModel* item) { HandleViewModelItemAdded(item); });
        viewModelItemRemoving_ = viewModel->ItemRemoving().Subscribe(
            [this](TItemViewModel* item) { HandleViewModelItemRemoving(item); });
        viewModelItemRemoved_ = viewModel->ItemRemoved().Subscribe(
            [this](TItemViewModel* item) { HandleViewModelItemRemoved(item); });
    }
    void OnUnregisterViewModelEvents(TListViewModel* viewModel) override {
        viewModelItemAdded_.Reset();
        viewModelItemRemoving_.Reset();
        viewModelItemRemoved_.Reset();
        Base::OnUnregisterViewModelEvents(viewModel);
    }

    /// Rows are 38 pixels high in the in-game editor; entries of the items source that are views of
    /// this tree get the root view; then OnRootViewChanged.
    void HandleRootViewChanged(TRootView* rootView) final {
        TListView* control = GetListView();
        if (control != nullptr && this->IsRuntimeUI()) {
            control->SetFixedItemHeight(ListViewDefaults::RuntimeUIItemHeight);
        }
        if (Platform::Toolkit::IItemsList* items = control != nullptr ? control->GetItemsSource() : nullptr) {
            for (std::size_t index = 0; index < items->GetCount(); ++index) {
                if (auto* member = dynamic_cast<IRootViewMemberOf<TRootView>*>(items->GetItem(index))) {
                    member->SetRootView(rootView);
                }
            }
        }
        Base::HandleRootViewChanged(rootView);
    }

    /// The item at `index` of the list view model; null outside the list or without one.
    [[nodiscard]] TItemViewModel* GetItemAt(std::int32_t index) const {
        const TListViewModel* viewModel = this->GetViewModel();
        if (viewModel == nullptr || index < 0 ||
            static_cast<std::size_t>(index) >= viewModel->GetItems().size()) {
            return nullptr;
        }
        return viewModel->GetItems()[static_cast<std::size_t>(index)].get();
    }
    [[nodiscard]] std::size_t GetViewModelItemCount() const {
        const TListViewModel* viewModel = this->GetViewModel();
        return viewModel != nullptr ? viewModel->GetItems().size() : 0;
    }

    /// Read by the callbacks that the control keeps: it expires as this view starts to go, before
    /// the control and its cells are destroyed.
    [[nodiscard]] std::weak_ptr<const char> GetAliveToken() const { return alive_; }

private:
    void HandleItemsSourceChanged() {
        RememberSelectedEntry();
        Platform::Handle<BaseListView> self(this);
        itemsSourceChanged_.Raise(GetItems());
        if (self) {
            OnItemsSourceChanged();
        }
    }
    void HandleItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) {
        if (PutBackStaleMove(sourceIndex, destIndex)) {
            return;
        }
        Platform::Handle<BaseListView> self(this);
        if (TListViewModel* viewModel = this->GetViewModel()) {
            viewModel->NotifyItemIndexChanged(sourceIndex, destIndex);
        }
        if (self) {
            OnItemIndexChanged(sourceIndex, destIndex);
        }
    }
    // Until the next update binds the control to a new view model's items, the control still shows
    // the items of the one before: a drag there moved entries that the view model does not hold. The
    // move is undone, so that the old list stays in the order of its model, and reaches no one.
    bool PutBackStaleMove(std::int32_t sourceIndex, std::int32_t destIndex) {
        TListView* control = GetListView();
        Platform::Toolkit::IItemsList* shown = control != nullptr ? control->GetItemsSource() : nullptr;
        const TListViewModel* viewModel = this->GetViewModel();
        if (shown == nullptr || viewModel == nullptr ||
            viewModel->GetProperty("Items").template TryGet<Platform::Toolkit::IItemsList>() == shown) {
            return false;
        }
        shown->Move(static_cast<std::size_t>(destIndex), static_cast<std::size_t>(sourceIndex));
        control->RefreshItems();
        return true;
    }
    void HandleSelectionChanged(std::span<Platform::Object* const> items) {
        RememberSelectedEntry();
        if (TListViewModel* viewModel = this->GetViewModel()) {
            viewModel->SetSelectedIndex(GetSelectedIndex());
        }
        OnSelectionChanged(items);
    }
    void RememberSelectedEntry() {
        TListView* control = GetListView();
        selectedEntry_ = control != nullptr ? control->GetSelectedItem() : nullptr;
    }
    // An item that came in before the selected one (in its place, or above it) moved the selected
    // item down: the selection moves with it.
    void HandleViewModelItemAdded(TItemViewModel* newItem) {
        Platform::Handle<BaseListView> self(this);
        if (TItemViewModel* selected = GetSelectedItem();
            newItem != nullptr && selected != nullptr && selected->GetIndex() != GetSelectedIndex()) {
            SetSelectedIndex(selected->GetIndex());
        }
        if (!self) {
            return;
        }
        OnItemAdded(newItem);
        if (self) {
            itemAdded_.Raise(newItem);
        }
    }
    // The selection is cleared before its row goes.
    void HandleViewModelItemRemoving(TItemViewModel* item) {
        if (item != nullptr && item->GetIndex() == GetSelectedIndex()) {
            ClearSelection();
        }
    }
    void HandleViewModelItemRemoved(TItemViewModel* item) {
        Platform::Handle<BaseListView> self(this);
        itemRemoved_.Raise(item);
        if (self) {
            OnItemRemoved(item);
        }
    }

    Platform::Handle<TListView> listView_;
    Platform::Handle<Platform::Object> selectedEntry_; // what the control's selection was last put on
    Platform::Event<Platform::Toolkit::IItemsList*> itemsSourceChanged_;
    Platform::Event<TItemViewModel*> itemAdded_;
    Platform::Event<TItemViewModel*> itemRemoved_;
    Platform::Subscription controlItemsSourceChanged_;
    Platform::Subscription controlItemIndexChanged_;
    Platform::Subscription controlSelectionChanged_;
    Platform::Subscription viewModelItemAdded_;
    Platform::Subscription viewModelItemRemoving_;
    Platform::Subscription viewModelItemRemoved_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>();
};

} // namespace Vantorel::Common::UI
