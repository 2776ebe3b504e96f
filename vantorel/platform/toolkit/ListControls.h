#pragma once

#include "vantorel/platform/toolkit/Element.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {

/// The entries a list control shows, seen through one role: a list view model hands out its own list
/// this way, so the control and the model share one list object.
class IItemsList : public Object {
public:
    [[nodiscard]] virtual std::size_t GetCount() const = 0;
    /// Throws std::out_of_range past the end.
    [[nodiscard]] virtual Object* GetItem(std::size_t index) const = 0;
    /// The user's drag: moves one entry; `destIndex` counts after the entry was taken out.
    virtual void Move(std::size_t sourceIndex, std::size_t destIndex) = 0;
};

/// An IItemsList over a vector of owned items that lives elsewhere (and outlives this view of it).
template <class T>
class ItemsListOf final : public IItemsList {
public:
    explicit ItemsListOf(std::vector<std::unique_ptr<T>>& items)
        : items_(&items) {}
    [[nodiscard]] std::size_t GetCount() const override { return items_->size(); }
    [[nodiscard]] Object* GetItem(std::size_t index) const override { return items_->at(index).get(); }
    void Move(std::size_t sourceIndex, std::size_t destIndex) override {
        auto moved = std::move(items_->at(sourceIndex));
        items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(sourceIndex));
        items_->insert(items_->begin() + static_cast<std::ptrdiff_t>(destIndex), std::move(moved));
    }

private:
    std::vector<std::unique_ptr<T>>* items_;
};

enum class SelectionType { None, Single, Multiple };
enum class VirtualizationMethod { FixedHeight, DynamicHeight };
enum class ReorderMode { Simple, Animated };

/// A virtualised vertical list: it makes rows only for the entries in view, binds each to its entry,
/// and reuses rows as the view scrolls. Every row carries RowClass. The drawing side reports the
/// viewport; the panel's update realises the rows, and rebinds a row whose entry changed under it
/// (an entry moved or replaced from elsewhere), so a visible row always shows the entry at its index.
class BaseListControl : public Element {
public:
    static constexpr std::string_view RowClass = "list-row";
    static constexpr float DefaultItemHeight = 22.0f;
    /// The rows realised before the drawing side has reported a viewport.
    static constexpr std::size_t DefaultRowCount = 20;

    BaseListControl();
    ~BaseListControl() override;

    /// Not owned: once it is gone the list shows nothing.
    void SetItemsSource(IItemsList* itemsSource);
    [[nodiscard]] IItemsList* GetItemsSource() const { return itemsSource_.Get(); }
    [[nodiscard]] std::size_t GetItemCount() const;

    [[nodiscard]] float GetFixedItemHeight() const { return fixedItemHeight_; }
    void SetFixedItemHeight(float height);
    [[nodiscard]] SelectionType GetSelectionType() const { return selectionType_; }
    void SetSelectionType(SelectionType type) { selectionType_ = type; }
    [[nodiscard]] VirtualizationMethod GetVirtualizationMethod() const { return virtualizationMethod_; }
    void SetVirtualizationMethod(VirtualizationMethod method) { virtualizationMethod_ = method; }
    [[nodiscard]] bool IsReorderable() const { return reorderable_; }
    void SetReorderable(bool reorderable) { reorderable_ = reorderable; }
    [[nodiscard]] ReorderMode GetReorderMode() const { return reorderMode_; }
    void SetReorderMode(ReorderMode mode) { reorderMode_ = mode; }

    /// -1 without a selection.
    [[nodiscard]] std::int32_t GetSelectedIndex() const { return selectedIndex_; }
    /// The selected entry, or null.
    [[nodiscard]] Object* GetSelectedItem() const;
    /// A negative index or one past the entries clears the selection. Raises SelectionChanged when the
    /// selection changes.
    void SetSelectedIndex(std::int32_t index);
    void SetSelectedIndexWithoutNotify(std::int32_t index);
    void ClearSelection() { SetSelectedIndex(-1); }

    /// Rebinds the rows in view and makes rows for entries that came into view.
    void RefreshItems();
    /// Destroys every row; the next update makes them anew.
    void Rebuild();

    /// The drawing side's viewport in the list's own pixels: how far it is scrolled, and how tall the
    /// visible part is. Rows are realised for the entries it covers at the next update. Until one is
    /// reported, the list realises the first DefaultRowCount rows from its scroll offset.
    void SetViewport(float scrollOffset, float height);
    [[nodiscard]] float GetScrollOffset() const { return scrollOffset_; }
    [[nodiscard]] float GetViewportHeight() const { return viewportHeight_; }
    /// Scrolls so that the entry is in view.
    void ScrollToItem(std::size_t index);

    /// The row showing entry `index`, or null when that entry has no row now.
    [[nodiscard]] Element* GetRow(std::size_t index) const;
    /// The entry index a row shows, or -1 for an element that is not a bound row of this list.
    [[nodiscard]] std::int32_t GetRowIndex(const Element& row) const;
    /// The rows, in entry order, that the last update realised.
    [[nodiscard]] std::vector<Element*> GetRows() const;

    /// The user clicks a row: selects it (the press has already taken the focus from a field being
    /// edited, see Element::SendMouseDown).
    void ClickRow(std::size_t index);
    /// The user drags entry `sourceIndex` to `destIndex` (counted after it was taken out): moves it in the
    /// items source, raises ItemIndexChanged and rebinds the rows. Nothing unless reorderable.
    void DragRow(std::size_t sourceIndex, std::size_t destIndex);

    [[nodiscard]] Event<>& ItemsSourceChanged() { return itemsSourceChanged_; }
    [[nodiscard]] Event<std::int32_t, std::int32_t>& ItemIndexChanged() { return itemIndexChanged_; }
    /// With the selected entries (none or one).
    [[nodiscard]] Event<std::span<Object* const>>& SelectionChanged() { return selectionChanged_; }

    void OnUpdate() override;

protected:
    /// A new, empty row for the subclass to fill with its cells.
    virtual std::unique_ptr<Element> MakeRow() = 0;
    virtual void BindRow(Element& row, std::size_t index) = 0;
    virtual void UnbindRow(Element& row, std::size_t index) = 0;
    /// The row is about to be destroyed.
    virtual void DestroyRow(Element& row) = 0;
    /// Destroys all rows, telling the subclass first (a bound row is unbound, then destroyed); for
    /// subclasses whose cells change, and for their destructors: the base's own destructor can no
    /// longer reach the subclass.
    void DestroyRows();

private:
    struct RowSlot {
        Element* row = nullptr;
        std::int32_t index = -1; // the entry bound, -1 while pooled
        Handle<Object> item;     // what it was bound to, to see a move from elsewhere
    };

    void Realise();
    void RealisePass(bool rebindAll);
    void UnbindSlot(std::size_t slot);
    void RaiseSelectionChanged();

    Handle<IItemsList> itemsSource_;
    Element* rowsContainer_ = nullptr;
    std::vector<RowSlot> rows_;
    float fixedItemHeight_ = DefaultItemHeight;
    float scrollOffset_ = 0.0f;
    float viewportHeight_ = 0.0f;
    SelectionType selectionType_ = SelectionType::Single;
    VirtualizationMethod virtualizationMethod_ = VirtualizationMethod::FixedHeight;
    ReorderMode reorderMode_ = ReorderMode::Simple;
    std::int32_t selectedIndex_ = -1;
    bool reorderable_ = false;
    bool needsRefresh_ = true;
    bool realising_ = false; // a callback's refresh during a pass waits for the next update
    Event<> itemsSourceChanged_;
    Event<std::int32_t, std::int32_t> itemIndexChanged_;
    Event<std::span<Object* const>> selectionChanged_;
};

/// A list whose rows are one element each, made and bound by callbacks.
class ListControl : public BaseListControl {
public:
    ListControl() = default;
    /// Calls unbindItem and destroyItem for its rows.
    ~ListControl() override;

    [[nodiscard]] std::string_view GetTypeName() const override { return "ListView"; }

    std::function<std::unique_ptr<Element>()> makeItem;
    std::function<void(Element&, std::int32_t)> bindItem;
    std::function<void(Element&, std::int32_t)> unbindItem;
    std::function<void(Element&)> destroyItem;

protected:
    std::unique_ptr<Element> MakeRow() override;
    void BindRow(Element& row, std::size_t index) override;
    void UnbindRow(Element& row, std::size_t index) override;
    void DestroyRow(Element& row) override;
};

/// One column of a multi-column list, with the callbacks that make, bind, unbind and destroy its cells.
struct Column {
    std::string name;
    std::string title;
    bool stretchable = false;
    /// Pixels; unset: the drawing side shares out what is left.
    std::optional<float> width;
    std::function<std::unique_ptr<Element>()> makeCell;
    std::function<void(Element&, std::int32_t)> bindCell;
    std::function<void(Element&, std::int32_t)> unbindCell;
    std::function<void(Element&)> destroyCell;
};

/// A list with a header and one cell per column in each row.
class MultiColumnListControl : public BaseListControl {
public:
    MultiColumnListControl() = default;
    /// Calls the columns' unbind and destroy callbacks for its rows' cells.
    ~MultiColumnListControl() override;

    [[nodiscard]] std::string_view GetTypeName() const override { return "MultiColumnListView"; }

    [[nodiscard]] const std::vector<Column>& GetColumns() const { return columns_; }
    [[nodiscard]] const Column* FindColumn(std::string_view name) const;
    /// Appends a column, or inserts it before the one at `index`. Rows are made anew.
    Column& AddColumn(Column column);
    Column& InsertColumn(std::size_t index, Column column);
    /// The cell of `column` in `row`, or null.
    [[nodiscard]] Element* GetCell(const Element& row, std::string_view column) const;

protected:
    std::unique_ptr<Element> MakeRow() override;
    void BindRow(Element& row, std::size_t index) override;
    void UnbindRow(Element& row, std::size_t index) override;
    void DestroyRow(Element& row) override;

private:
    std::vector<Column> columns_;
};

} // namespace Vantorel::Platform::Toolkit
