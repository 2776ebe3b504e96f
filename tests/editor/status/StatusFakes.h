/*
 * Provides hand-driven items and a ready-made panel for exercising the editor's status lists. A
 * StatusList creates and owns its StatusItems, and each item keeps a plain pointer back to it for
 * its index. ListInPanel puts a list view over such a list, after which a test changes an item and
 * reads the resulting cells or row classes. A status change travels on an event of its own, while
 * score and target name are announced by property name and read back through GetProperty. The
 * StatusList must outlive the ListInPanel, whose view gets only its address.
 */
#pragma once

// A list of items whose status, score and target name a test sets by hand, shown in the editor's
// status lists.

#include "ui/views/ViewFakes.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/status/StatusNameItemViews.h"
#include "vantorel/editor/status/StatusRoles.h"
#include "vantorel/editor/status/TargetScoreListViews.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI::StatusFakes {

using Platform::Value;
using Tests::UiFakes::FakeViewModelBase;
using Tests::UiFakes::Require;

// Declared ahead because an item points to its list, while the list's definition needs the
// complete item.
class StatusList;

class StatusItem : public FakeViewModelBase,
                   public virtual Common::UI::IItemViewModel,
                   public virtual Common::UI::INameViewModel,
                   public Common::UI::ITypeNameViewModel,
                   public IStatusViewModel,
                   public IScoreViewModel,
                   public ITargetViewModel {
public:
    explicit StatusItem(std::string name, Status status = Status::Start)
        : name_(std::move(name))
        , status_(status) {}

    // The value is stored before the event is raised, so a handler that asks GetCurrentStatus sees
    // the new one. Setting the same status again raises again.
    void SetStatus(Status status) {
        status_ = status;
        statusChanged_.Raise(status);
    }
    void SetScore(float score) {
        score_ = score;
        // This name has to match the one GetProperty tests for, or a binding told of the change
        // would read an empty value.
        Notify("Score");
    }
    void SetTargetName(std::string targetName) {
        targetName_ = std::move(targetName);
        Notify("TargetName");
    }
    // Lets a test see whether anything is subscribed to this item's status, for example before and
    // after a view lets go of it.
    [[nodiscard]] bool IsStatusWatched() const { return statusChanged_.HasSubscribers(); }

    [[nodiscard]] Status GetCurrentStatus() const override { return status_; }
    [[nodiscard]] Platform::Event<Status>& StatusChanged() override { return statusChanged_; }
    [[nodiscard]] float GetScore() const override { return score_; }
    [[nodiscard]] std::string GetTargetName() const override { return targetName_; }
    [[nodiscard]] const std::string& GetName() const override { return name_; }
    // Stores silently, unlike the score and target name setters: nothing is notified.
    void SetName(const std::string& name) override { name_ = name; }
    // Derived from the name, so "Item 0" gives "Type of Item 0" and each row can be told apart by
    // its type text too.
    [[nodiscard]] std::string GetTypeName() const override { return "Type of " + name_; }

    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        if (name == "Name") {
            return Value::From(name_);
        }
        if (name == "Score") {
            return Value::From(score_);
        }
        // Any other name, the status included, gives an empty value.
        return name == "TargetName" ? Value::From(targetName_) : Value();
    }

    // Defined below StatusList, because the body calls into it.
    [[nodiscard]] std::int32_t GetIndex() const override;
    [[nodiscard]] bool IsSelected() const override { return false; }
    [[nodiscard]] bool IsInList() const override { return list_ != nullptr; }
    void HandleItemAdded(Common::UI::IListViewModel* listViewModel) override;
    // Only drops the link; afterwards the item says it is in no list and its index is -1.
    void HandleItemRemoved() override { list_ = nullptr; }
    void RemoveFromList() override {}
    void RenameItem(const std::string& /*newName*/) override {}

private:
    std::string name_;
    Status status_;
    float score_ = 0.0f;
    std::string targetName_;
    Platform::Event<Status> statusChanged_;
    // Not owned, and null until the list has taken the item in.
    StatusList* list_ = nullptr;
};

/// Items in a fixed order: the tests change what the items show, not which items there are.
class StatusList : public FakeViewModelBase,
                   public virtual Common::UI::IListViewModelWithViewModel<StatusItem> {
public:
    explicit StatusList(const std::vector<Status>& statuses) {
        for (Status status : statuses) {
            // The name uses the size before the insertion, so three statuses give "Item 0", "Item
            // 1" and "Item 2", each name matching its index.
            items_.push_back(std::make_unique<StatusItem>("Item " + std::to_string(items_.size()), status));
            items_.back()->HandleItemAdded(this);
        }
    }

    // An index past the end throws std::out_of_range.
    [[nodiscard]] StatusItem& Item(std::size_t index) const { return *items_.at(index); }

    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        return name == "Items" ? Value::FromObject(itemsList_) : Value();
    }
    [[nodiscard]] std::int32_t GetSelectedIndex() const override { return selectedIndex_; }
    // Only remembers the number. No notification follows, items still report that they are not
    // selected, and GetSelectedItem stays null.
    void SetSelectedIndex(std::int32_t index) override { selectedIndex_ = index; }
    void NotifyItemIndexChanged(std::int32_t /*sourceIndex*/, std::int32_t /*destIndex*/) override {}
    void RemoveItemAt(std::int32_t /*index*/) override {}
    // Searches by identity, not by name. A null pointer or an item of another list gives -1.
    [[nodiscard]] std::int32_t GetItemIndex(const Common::UI::IItemViewModel* item) const override {
        for (std::size_t index = 0; index < items_.size(); ++index) {
            if (items_[index].get() == item) {
                return static_cast<std::int32_t>(index);
            }
        }
        return -1;
    }
    bool TryRenameItem(Common::UI::IItemViewModel* /*item*/, const std::string& /*newName*/) override {
        return false;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<StatusItem>>& GetItems() const override { return items_; }
    [[nodiscard]] StatusItem* GetSelectedItem() const override { return nullptr; }
    // This event and the two after it exist for subscribers to attach to; the list itself raises
    // none of them, as its items never change.
    [[nodiscard]] Platform::Event<StatusItem*>& ItemAdded() override { return itemAdded_; }
    [[nodiscard]] Platform::Event<StatusItem*>& ItemRemoved() override { return itemRemoved_; }
    [[nodiscard]] Platform::Event<StatusItem*>& ItemRemoving() override { return itemRemoving_; }
    StatusItem* CreateItem(const Platform::Type* /*modelType*/,
                           const Common::UI::ItemInfo& /*itemInfo*/) override {
        return nullptr;
    }
    // The item is passed by value, so a refused one is destroyed with the parameter and the caller
    // does not get it back.
    bool TryAddItem(std::unique_ptr<StatusItem> /*item*/) override { return false; }
    bool TryRemoveItem(StatusItem* /*item*/) override { return false; }
    bool TryRenameItem(StatusItem* /*item*/, const std::string& /*newName*/) override { return false; }

private:
    // Must stay above itemsList_, whose initializer uses it. Both are set up before the
    // constructor body adds the items.
    std::vector<std::unique_ptr<StatusItem>> items_;
    std::shared_ptr<Platform::Toolkit::ItemsListOf<StatusItem>> itemsList_ =
        std::make_shared<Platform::Toolkit::ItemsListOf<StatusItem>>(items_);
    std::int32_t selectedIndex_ = -1;
    Platform::Event<StatusItem*> itemAdded_;
    Platform::Event<StatusItem*> itemRemoved_;
    Platform::Event<StatusItem*> itemRemoving_;
};

// Inline because it is defined in a header outside its class, and several test files may include
// it.
inline std::int32_t StatusItem::GetIndex() const {
    return list_ != nullptr ? list_->GetItemIndex(this) : -1;
}
inline void StatusItem::HandleItemAdded(Common::UI::IListViewModel* listViewModel) {
    // A list of another kind gives null here, and the item then counts as being in no list.
    list_ = dynamic_cast<StatusList*>(listViewModel);
}

// Fills the sub-view parameter of the list templates below for lists that need no sub-view.
class NoSubView : public Common::UI::RootViewMember<CognaraView> {
public:
    NoSubView()
        : RootViewMember({}) {}
};

using WinnerCell = WinnerStatusNameItemView<StatusItem>;

/// The decision-maker list's shape: a winner name cell, then target, score and controls.
class WinnerList : public MainTargetScoreListView<StatusList, StatusItem, NoSubView> {
public:
    // The flag is handed on to each name cell the list makes, so a test can build the same list
    // with its status display off.
    explicit WinnerList(bool enableStatus = true)
        : enableStatus_(enableStatus) {}

protected:
    std::unique_ptr<NameCell> MakeCellName() override {
        return Common::UI::CreateView<WinnerCell>(enableStatus_, true, true);
    }

private:
    bool enableStatus_;
};

// Names its rows with type name cells, so reading them through ListInPanel::Cell needs that cell
// type given explicitly; the default is WinnerCell.
class TypeList : public MainTypeListView<StatusList, StatusItem, NoSubView> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override {
        return Common::UI::CreateView<StatusTypeNameItemView<StatusItem>>(true, false);
    }
};

// Uses the same name cell as TypeList, on the base that shows target and score as well.
class TypeTargetScoreList : public MainTypeTargetScoreListView<StatusList, StatusItem, NoSubView> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override {
        return Common::UI::CreateView<StatusTypeNameItemView<StatusItem>>(true, false);
    }
};

/// A list view of type TList over `list` in a panel, `rowsInView` rows tall. Without a root view the
/// cells are in edit mode.
template <class TList = WinnerList>
class ListInPanel {
public:
    template <class... Args>
    explicit ListInPanel(StatusList& list, std::size_t rowsInView = 10, Args&&... args)
        : view(panel.GetRoot().Add(Common::UI::CreateView<TList>(std::forward<Args>(args)...))) {
        // The height is set before the list is shown, so the first rows are made for the wanted
        // size: 10 rows give 10 times the default item height.
        Control().SetViewport(0.0f, static_cast<float>(rowsInView) *
                                        Platform::Toolkit::BaseListControl::DefaultItemHeight);
        view.UpdateView(&list);
        Frame();
    }

    /// Two updates: rows made in one get their cells' bindings run in the next.
    void Frame() {
        panel.Update();
        panel.Update();
    }
    // Moves only the scheduler's time; call Frame as well when the test depends on a panel update.
    void Advance(double milliseconds) {
        panel.GetScheduler().Advance(Platform::Toolkit::Milliseconds(milliseconds));
    }

    [[nodiscard]] Platform::Toolkit::MultiColumnListControl& Control() const {
        return Require(view.GetListView());
    }
    [[nodiscard]] Platform::Toolkit::Element& Row(std::size_t index) const {
        return Require(Control().GetRow(index));
    }
    template <class TCell = WinnerCell>
    [[nodiscard]] TCell& Cell(std::size_t row, std::string_view column = "Name") const {
        // The cast gives null when the column holds another kind of cell, so TCell has to fit the
        // list and the column.
        return Require(dynamic_cast<TCell*>(Control().GetCell(Row(row), column)));
    }
    /// The status classes the row shows, in the order they were added.
    [[nodiscard]] std::vector<std::string> StatusClassesOf(std::size_t row) const {
        std::vector<std::string> shown;
        for (const std::string& name : Row(row).GetClasses()) {
            // Start is the answer for a class that stands for no status, so ordinary styling
            // classes are left out, and a row showing only Start gives an empty list.
            if (StatusClasses::ConvertClassToStatus(name) != Status::Start) {
                shown.push_back(name);
            }
        }
        return shown;
    }

    // Has to be declared before view, which is initialized with an element added to this panel's
    // root.
    Platform::Toolkit::Panel panel;
    TList& view;
};

} // namespace Vantorel::Cognara::UI::StatusFakes
