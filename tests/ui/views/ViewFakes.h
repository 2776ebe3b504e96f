/*
 * Provides in-memory view models, a root view and a list for testing views without real models
 * behind them. FakeViewModelBase holds the model pointer and raises the change events; FakeItem
 * and FakeList add named properties that bindings read through GetProperty. A FakeList owns its
 * items, and each item keeps a plain pointer back to its list, set on adding and cleared on
 * removal, through which it finds its index, removes itself or asks for a rename. Adding and
 * removing raise events in a fixed order that views can rely on, and the list also records the
 * requests that views make.
 */
#pragma once

// Small stand-ins for the view models that views bind: each implements the roles a view reads,
// and nothing more.

#include "vantorel/common/ui/ViewModelRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"
#include "vantorel/ui/views/RootView.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Tests::UiFakes {

using Platform::Value;

/// The object a lookup found; throws (failing the test) when it found none.
template <class T>
[[nodiscard]] T& Require(T* found) {
    // The result is a reference, so there is no null to hand back; throwing stops the test before
    // a missing object is used.
    if (found == nullptr) {
        throw std::logic_error("an expected element or view is missing");
    }
    return *found;
}
using Platform::Toolkit::BindablePropertyChangedEventArgs;

/// The common part of a view model: identifier, model-changed event, property notifications.
class FakeViewModelBase : public Platform::Object,
                          public virtual Common::IViewModel,
                          public Platform::Toolkit::IPropertySource,
                          public Platform::Toolkit::INotifyBindablePropertyChanged {
public:
    [[nodiscard]] const std::string& GetId() const override { return id_; }
    [[nodiscard]] Common::IModel* GetModelObject() const override { return model_; }
    // Goes through SetModelObject, so listeners get ModelChanged with null, even if there was no
    // model before.
    void ClearModel() override { SetModelObject(nullptr); }
    [[nodiscard]] Platform::Event<Common::IModel*>& ModelChanged() override { return modelChanged_; }
    [[nodiscard]] Platform::Event<Platform::Object&, const BindablePropertyChangedEventArgs&>&
    PropertyChanged() override {
        return propertyChanged_;
    }

    // The pointer is stored before the event is raised, so a listener that calls GetModelObject
    // sees the new model. Setting the same model again raises the event again. The model is not
    // owned.
    void SetModelObject(Common::IModel* model) {
        model_ = model;
        modelChanged_.Raise(model);
    }
    // Sends only the property's name; the value has to be fetched separately. The name must
    // therefore match the string that GetProperty compares with, such as "Name" or "ValueObject".
    void Notify(const std::string& property) { propertyChanged_.Raise(*this, {property}); }

    // By default no property exists: reads give an empty Value and writes are refused. Derived
    // fakes override these for the names they support.
    [[nodiscard]] Value GetProperty(std::string_view /*name*/) const override { return {}; }
    bool SetProperty(std::string_view /*name*/, const Value& /*value*/) override { return false; }

private:
    std::string id_ = "fake";
    Common::IModel* model_ = nullptr;
    Platform::Event<Common::IModel*> modelChanged_;
    Platform::Event<Platform::Object&, const BindablePropertyChangedEventArgs&> propertyChanged_;
};

class FakeRootViewModel : public FakeViewModelBase, public virtual Common::IRootViewModelComponent {
public:
    explicit FakeRootViewModel(bool isRuntime = false)
        : isRuntime_(isRuntime) {}
    [[nodiscard]] std::int32_t GetDataVersion() const override { return 0; }
    [[nodiscard]] bool IsEditorOpening() const override { return false; }
    [[nodiscard]] bool IsRuntime() const override { return isRuntime_; }
    // Runs the action at once and drops the name and the save flag, so an edit made through Record
    // takes effect before the call returns and leaves no undo entry.
    void Record(const std::string& /*name*/, const std::function<void()>& action, bool /*save*/) override {
        action();
    }

private:
    bool isRuntime_;
};

class FakeRootView : public Common::UI::RootView<FakeRootViewModel> {
public:
    explicit FakeRootView(bool isRuntimeUI = false)
        : RootView(isRuntimeUI, {}) {}
};

// Declared ahead because FakeItem points to its list; the item methods that call into the list are
// defined at the end, once FakeList is complete.
class FakeList;

/// An item of a FakeList, with a name, a type name and a value of any type (none at first).
class FakeItem : public FakeViewModelBase,
                 public virtual Common::UI::IItemViewModel,
                 public virtual Common::UI::INameViewModel,
                 public virtual Common::UI::IValueViewModel,
                 public Common::UI::ITypeNameViewModel {
public:
    explicit FakeItem(std::string name = {})
        : name_(std::move(name)) {}

    [[nodiscard]] std::int32_t GetIndex() const override;
    [[nodiscard]] bool IsSelected() const override;
    [[nodiscard]] bool IsInList() const override { return list_ != nullptr; }
    void HandleItemAdded(Common::UI::IListViewModel* listViewModel) override;
    // Only forgets the list. FakeList calls it as the last step of a removal; calling it alone
    // would leave the item in the list's vector.
    void HandleItemRemoved() override { list_ = nullptr; }
    void RemoveFromList() override;
    void RenameItem(const std::string& newName) override;

    [[nodiscard]] const std::string& GetName() const override { return name_; }
    // Notifies even if the name is unchanged and does not look for duplicates; that check is made
    // in FakeList::TryRenameItem.
    void SetName(const std::string& name) override {
        name_ = name;
        Notify("Name");
    }
    [[nodiscard]] std::string GetTypeName() const override { return "FakeItem"; }

    [[nodiscard]] Value GetValueObject() const override { return value_; }
    // Accepts a value of any type, so it can change what GetValueType returns, unlike a write
    // through SetProperty.
    void SetValueObject(const Value& value) override {
        value_ = value;
        Notify("ValueObject");
    }
    [[nodiscard]] const Platform::Type* GetValueType() const override { return value_.GetType(); }

    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        if (name == "ValueObject") {
            return value_;
        }
        return name == "Name" ? Value::From(name_) : Value();
    }
    // Only "ValueObject" can be written, and only with a value of the type already held: an item
    // holding an int refuses a string. "Name" can be read but not written this way.
    bool SetProperty(std::string_view name, const Value& value) override {
        if (name != "ValueObject" || value.GetType() != value_.GetType()) {
            return false;
        }
        SetValueObject(value);
        return true;
    }

private:
    std::string name_;
    Value value_;
    // Not owned; null while the item is in no list.
    FakeList* list_ = nullptr;
};

/// A list view model over owned FakeItems that hands its items out to list controls as one shared
/// list, and records what views asked of it.
class FakeList : public FakeViewModelBase,
                 public virtual Common::UI::IListViewModelWithViewModel<FakeItem>,
                 public virtual Common::UI::INameListViewModel {
public:
    // Fills the list without raising ItemAdded and without checking for repeated names.
    explicit FakeList(std::vector<std::string> names = {}) {
        for (std::string& name : names) {
            Append(std::make_unique<FakeItem>(std::move(name)));
        }
    }

    // What views asked.
    std::vector<std::pair<std::int32_t, std::int32_t>> notifiedMoves;
    // Filled in step with createdTypes: entry i of both belongs to the same CreateItem call. A
    // request without a name is recorded as an empty string, though its item is called "Item".
    std::vector<std::string> createdNames;
    std::vector<const Platform::Type*> createdTypes;

    [[nodiscard]] FakeItem& Item(std::size_t index) const { return *items_.at(index); }
    [[nodiscard]] std::size_t Count() const { return items_.size(); }

    [[nodiscard]] std::int32_t GetSelectedIndex() const override { return selectedIndex_; }
    // Stored as given, with no range check and no notification; GetSelectedItem deals with an
    // index that fits no item.
    void SetSelectedIndex(std::int32_t index) override { selectedIndex_ = index; }
    // Only records the move for the test to compare; the items are not reordered here.
    void NotifyItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) override {
        notifiedMoves.emplace_back(sourceIndex, destIndex);
    }
    // An index outside the list is ignored, including the -1 that GetItemIndex gives for an
    // unknown item.
    void RemoveItemAt(std::int32_t index) override {
        if (index >= 0 && static_cast<std::size_t>(index) < items_.size()) {
            TryRemoveItem(items_[static_cast<std::size_t>(index)].get());
        }
    }
    // Compares addresses, not names, so items with equal names are told apart. Null or an item of
    // another list gives -1.
    [[nodiscard]] std::int32_t GetItemIndex(const Common::UI::IItemViewModel* item) const override {
        for (std::size_t index = 0; index < items_.size(); ++index) {
            if (items_[index].get() == item) {
                return static_cast<std::int32_t>(index);
            }
        }
        return -1;
    }
    bool TryRenameItem(Common::UI::IItemViewModel* item, const std::string& newName) override {
        // IItemViewModel is a virtual base of FakeItem, so a static_cast could not go down to it.
        // Null or another kind of item becomes null, which the other overload refuses.
        return TryRenameItem(dynamic_cast<FakeItem*>(item), newName);
    }

    [[nodiscard]] const std::vector<std::unique_ptr<FakeItem>>& GetItems() const override { return items_; }
    // The index is not adjusted when items come or go: with index 1 selected, removing item 0
    // makes the item that was at 2 the selected one, and an index past the end gives null.
    [[nodiscard]] FakeItem* GetSelectedItem() const override {
        return selectedIndex_ >= 0 && static_cast<std::size_t>(selectedIndex_) < items_.size()
                   ? items_[static_cast<std::size_t>(selectedIndex_)].get()
                   : nullptr;
    }
    [[nodiscard]] Platform::Event<FakeItem*>& ItemAdded() override { return itemAdded_; }
    [[nodiscard]] Platform::Event<FakeItem*>& ItemRemoved() override { return itemRemoved_; }
    [[nodiscard]] Platform::Event<FakeItem*>& ItemRemoving() override { return itemRemoving_; }

    FakeItem* CreateItem(const Platform::Type* modelType, const Common::UI::ItemInfo& itemInfo) override {
        // Null when the info holds something other than a std::string. Only a given name is
        // checked for duplicates, and a refused request is not recorded; two requests without a
        // name both make an "Item".
        const auto* name = std::any_cast<std::string>(&itemInfo);
        if (name != nullptr && Contains(*name)) {
            return nullptr;
        }
        createdTypes.push_back(modelType);
        createdNames.push_back(name != nullptr ? *name : std::string());
        auto item = std::make_unique<FakeItem>(name != nullptr ? *name : std::string("Item"));
        // Taken before the move below, which leaves the unique_ptr empty.
        FakeItem* created = item.get();
        return TryAddItem(std::move(item)) ? created : nullptr;
    }
    bool TryAddItem(std::unique_ptr<FakeItem> item) override {
        return Insert(items_.size(), std::move(item));
    }
    /// Inserts with ItemAdded, as an add at a position would.
    bool Insert(std::size_t index, std::unique_ptr<FakeItem> item) {
        if (item == nullptr) {
            return false;
        }
        FakeItem* added = item.get();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        // The item learns of its list before the event, so an ItemAdded handler can already ask
        // for its index.
        added->HandleItemAdded(this);
        itemAdded_.Raise(added);
        return true;
    }
    bool TryRemoveItem(FakeItem* item) override {
        const std::int32_t index = GetItemIndex(item);
        if (index < 0) {
            return false;
        }
        // Raised while the item is still in place, so handlers can read its index. They must not
        // reorder the list, since the index used below was found before.
        itemRemoving_.Raise(item);
        // Moved out before the erase, which would otherwise destroy the item while ItemRemoved
        // still has to pass it on. Handlers of that event find it alive but no longer among the
        // items, and must not keep the pointer.
        std::unique_ptr<FakeItem> removed = std::move(items_[static_cast<std::size_t>(index)]);
        items_.erase(items_.begin() + index);
        itemRemoved_.Raise(item);
        removed->HandleItemRemoved();
        return true; // the item is destroyed here, as the list owns it
    }
    bool TryRenameItem(FakeItem* item, const std::string& newName) override {
        // Contains looks at the item itself too, so renaming "A" to "A" is refused and raises no
        // notification.
        if (item == nullptr || Contains(newName)) {
            return false;
        }
        item->SetName(newName);
        return true;
    }
    [[nodiscard]] bool Contains(const std::string& name) const override {
        return std::any_of(items_.begin(), items_.end(),
                           [&](const auto& item) { return item->GetName() == name; });
    }

    /// A reorder made elsewhere (an undo, another view): the list moves, no control asked for it.
    void MoveFromElsewhere(std::size_t sourceIndex, std::size_t destIndex) {
        // Goes straight to the shared list and adds nothing to notifiedMoves itself, so a test can
        // tell this move from one that a control reported.
        itemsList_->Move(sourceIndex, destIndex);
    }

    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        if (name == "Items") {
            // The same list object on each read, so every control bound to "Items" works on one
            // shared list.
            return Value::FromObject(itemsList_);
        }
        return name == "SelectedIndex" ? Value::From(selectedIndex_) : Value();
    }

private:
    void Append(std::unique_ptr<FakeItem> item) {
        items_.push_back(std::move(item));
        items_.back()->HandleItemAdded(this);
    }

    // Must stay declared before itemsList_, whose initializer uses it; members are initialized in
    // order of declaration.
    std::vector<std::unique_ptr<FakeItem>> items_;
    std::shared_ptr<Platform::Toolkit::ItemsListOf<FakeItem>> itemsList_ =
        std::make_shared<Platform::Toolkit::ItemsListOf<FakeItem>>(items_);
    std::int32_t selectedIndex_ = -1;
    Platform::Event<FakeItem*> itemAdded_;
    Platform::Event<FakeItem*> itemRemoved_;
    Platform::Event<FakeItem*> itemRemoving_;
};

inline std::int32_t FakeItem::GetIndex() const {
    // Searched for on each call rather than stored, so it stays right after inserts, removals and
    // moves.
    return list_ != nullptr ? list_->GetItemIndex(this) : -1;
}
inline bool FakeItem::IsSelected() const {
    return list_ != nullptr && GetIndex() == list_->GetSelectedIndex();
}
inline void FakeItem::HandleItemAdded(Common::UI::IListViewModel* listViewModel) {
    // A list that is not a FakeList leaves the pointer null, and the item then counts as being in
    // no list.
    list_ = dynamic_cast<FakeList*>(listViewModel);
}
inline void FakeItem::RemoveFromList() {
    if (list_ != nullptr) {
        // The list destroys this item during the call, so neither this method nor its caller may
        // touch the item afterwards.
        list_->RemoveItemAt(GetIndex());
    }
}
inline void FakeItem::RenameItem(const std::string& newName) {
    if (list_ != nullptr) {
        // Whether the rename succeeded is not passed on: with a name already taken, or outside a
        // list, the item just keeps its old name.
        list_->TryRenameItem(this, newName);
    }
}

} // namespace Vantorel::Tests::UiFakes
