#include "vantorel/platform/toolkit/ListControls.h"

#include "vantorel/platform/toolkit/DeliveryScope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Vantorel::Platform::Toolkit {

BaseListControl::BaseListControl()
    : rowsContainer_(&Add(std::make_unique<Element>("rows"))) {
    rowsContainer_->AddClass("list-rows");
}

// Rows left here (a subclass that did not destroy them) go with the tree, without callbacks.
BaseListControl::~BaseListControl() = default;

// The source.

void BaseListControl::SetItemsSource(IItemsList* itemsSource) {
    if (itemsSource_.Get() == itemsSource) {
        return;
    }
    Handle<BaseListControl> self(this);
    DeliveryScope scope;
    // The rows show entries of the old list: they are let go while their indexes still mean those.
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        if (rows_[slot].index >= 0) {
            UnbindSlot(slot);
            if (!self) {
                return;
            }
        }
    }
    itemsSource_ = Handle<IItemsList>(itemsSource);
    if (selectedIndex_ >= static_cast<std::int32_t>(GetItemCount())) {
        selectedIndex_ = -1;
    }
    needsRefresh_ = true;
    itemsSourceChanged_.Raise();
}

std::size_t BaseListControl::GetItemCount() const {
    const IItemsList* source = itemsSource_.Get();
    return source != nullptr ? source->GetCount() : 0;
}

void BaseListControl::SetFixedItemHeight(float height) {
    if (!(height > 0.0f) || !std::isfinite(height)) {
        throw std::invalid_argument("BaseListControl::SetFixedItemHeight: the height must be positive");
    }
    fixedItemHeight_ = height;
}

// Selection.

Object* BaseListControl::GetSelectedItem() const {
    const IItemsList* source = itemsSource_.Get();
    if (source == nullptr || selectedIndex_ < 0 ||
        static_cast<std::size_t>(selectedIndex_) >= source->GetCount()) {
        return nullptr;
    }
    return source->GetItem(static_cast<std::size_t>(selectedIndex_));
}

namespace {

std::int32_t SelectableIndex(std::int32_t index, std::size_t count, SelectionType type) {
    if (type == SelectionType::None || index < 0 || static_cast<std::size_t>(index) >= count) {
        return -1;
    }
    return index;
}

// Where the entry at `index` is once the entry at `source` moved to `dest`.
std::int32_t IndexAfterMove(std::int32_t index, std::int32_t source, std::int32_t dest) {
    if (index < 0) {
        return index;
    }
    if (index == source) {
        return dest;
    }
    if (source < index && index <= dest) {
        return index - 1;
    }
    if (dest <= index && index < source) {
        return index + 1;
    }
    return index;
}

} // namespace

void BaseListControl::SetSelectedIndex(std::int32_t index) {
    const std::int32_t selected = SelectableIndex(index, GetItemCount(), selectionType_);
    if (selected == selectedIndex_) {
        return;
    }
    selectedIndex_ = selected;
    RaiseSelectionChanged();
}

void BaseListControl::SetSelectedIndexWithoutNotify(std::int32_t index) {
    selectedIndex_ = SelectableIndex(index, GetItemCount(), selectionType_);
}

void BaseListControl::RaiseSelectionChanged() {
    Object* selected = GetSelectedItem();
    const std::array<Object*, 1> items{selected};
    DeliveryScope scope;
    selectionChanged_.Raise(std::span<Object* const>(items.data(), selected != nullptr ? 1 : 0));
}

// User operations.

void BaseListControl::ClickRow(std::size_t index) {
    if (IsEnabledInHierarchy() && index < GetItemCount()) {
        SetSelectedIndex(static_cast<std::int32_t>(index));
    }
}

void BaseListControl::DragRow(std::size_t sourceIndex, std::size_t destIndex) {
    IItemsList* source = itemsSource_.Get();
    if (!reorderable_ || !IsEnabledInHierarchy() || source == nullptr) {
        return;
    }
    const std::size_t count = source->GetCount();
    if (sourceIndex >= count || destIndex >= count || sourceIndex == destIndex) {
        return;
    }
    source->Move(sourceIndex, destIndex);
    const auto from = static_cast<std::int32_t>(sourceIndex);
    const auto to = static_cast<std::int32_t>(destIndex);
    selectedIndex_ = IndexAfterMove(selectedIndex_, from, to); // the selection stays with its entry
    Handle<BaseListControl> self(this);
    DeliveryScope scope;
    itemIndexChanged_.Raise(from, to);
    if (self) {
        RefreshItems();
    }
}

// Rows.

void BaseListControl::RefreshItems() {
    needsRefresh_ = true;
    Realise();
}

void BaseListControl::Rebuild() {
    DestroyRows();
}

void BaseListControl::SetViewport(float scrollOffset, float height) {
    scrollOffset_ = std::max(0.0f, scrollOffset); // NaN reads as 0 as well
    viewportHeight_ = std::max(0.0f, height);
}

void BaseListControl::ScrollToItem(std::size_t index) {
    const float height = viewportHeight_ > 0.0f ? viewportHeight_ : fixedItemHeight_ * DefaultRowCount;
    const float top = static_cast<float>(index) * fixedItemHeight_;
    if (top < scrollOffset_) {
        scrollOffset_ = top;
    } else if (top + fixedItemHeight_ > scrollOffset_ + height) {
        scrollOffset_ = std::max(0.0f, top + fixedItemHeight_ - height);
    }
}

Element* BaseListControl::GetRow(std::size_t index) const {
    for (const RowSlot& slot : rows_) {
        if (slot.index >= 0 && static_cast<std::size_t>(slot.index) == index) {
            return slot.row;
        }
    }
    return nullptr;
}

std::int32_t BaseListControl::GetRowIndex(const Element& row) const {
    for (const RowSlot& slot : rows_) {
        if (slot.row == &row) {
            return slot.index;
        }
    }
    return -1;
}

std::vector<Element*> BaseListControl::GetRows() const {
    std::vector<const RowSlot*> bound;
    for (const RowSlot& slot : rows_) {
        if (slot.index >= 0) {
            bound.push_back(&slot);
        }
    }
    std::sort(bound.begin(), bound.end(),
              [](const RowSlot* a, const RowSlot* b) { return a->index < b->index; });
    std::vector<Element*> rows;
    rows.reserve(bound.size());
    for (const RowSlot* slot : bound) {
        rows.push_back(slot->row);
    }
    return rows;
}

void BaseListControl::OnUpdate() {
    Realise();
}

void BaseListControl::Realise() {
    if (realising_) {
        needsRefresh_ = true; // asked from a callback of this very pass: the next update does it
        return;
    }
    Handle<BaseListControl> self(this);
    struct Done {
        Handle<BaseListControl>& list;
        ~Done() {
            if (BaseListControl* alive = list.Get()) {
                alive->realising_ = false;
            }
        }
    } done{self};
    realising_ = true;
    // Callbacks may remove this list or its rows: they stay alive until the pass is over.
    DeliveryScope scope;
    RealisePass(std::exchange(needsRefresh_, false));
}

// One pass over the rows. Every callback may change the list under it (refresh, rebuild, replace the
// source, remove the list): after each one the pass checks that its row is still where it was, and
// stops otherwise, leaving the rest to the next update.
void BaseListControl::RealisePass(bool rebindAll) {
    Handle<BaseListControl> self(this);
    const auto stillThere = [&](std::size_t slot, const Element* row) {
        return self && slot < rows_.size() && rows_[slot].row == row;
    };

    const std::size_t count = GetItemCount();
    const float height = viewportHeight_ > 0.0f ? viewportHeight_ : fixedItemHeight_ * DefaultRowCount;
    // In double, so that a far scroll offset cannot overflow the conversion to an index.
    const auto clampRow = [count](double row) {
        return row >= static_cast<double>(count) ? count : static_cast<std::size_t>(std::max(0.0, row));
    };
    const double itemHeight = static_cast<double>(fixedItemHeight_);
    const double top = static_cast<double>(scrollOffset_);
    const std::size_t first = clampRow(std::floor(top / itemHeight));
    const std::size_t last = clampRow(std::ceil((top + static_cast<double>(height)) / itemHeight));

    // Rows whose entry left the view, or the list, go back to the pool.
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        const std::int32_t index = rows_[slot].index;
        if (index >= 0 &&
            (static_cast<std::size_t>(index) < first || static_cast<std::size_t>(index) >= last)) {
            const Element* row = rows_[slot].row;
            UnbindSlot(slot);
            if (!stillThere(slot, row)) {
                return;
            }
        }
    }

    std::vector<std::size_t> slotOf(last - first, rows_.size());
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        if (rows_[slot].index >= 0) {
            slotOf[static_cast<std::size_t>(rows_[slot].index) - first] = slot;
        }
    }
    std::size_t pooled = 0; // where to look for the next free row
    for (std::size_t index = first; index < last; ++index) {
        IItemsList* source = itemsSource_.Get();
        if (source == nullptr || index >= source->GetCount()) {
            return;
        }
        Object* item = source->GetItem(index);
        std::size_t slot = slotOf[index - first];
        if (slot < rows_.size() && rows_[slot].index == static_cast<std::int32_t>(index)) {
            // A row follows its entry: one moved or replaced from elsewhere is rebound here.
            if (!rebindAll && rows_[slot].item.Get() == item) {
                continue;
            }
            const Element* row = rows_[slot].row;
            UnbindSlot(slot);
            if (!stillThere(slot, row)) {
                return;
            }
        } else {
            while (pooled < rows_.size() && rows_[pooled].index >= 0) {
                ++pooled;
            }
            slot = pooled;
            if (slot == rows_.size()) {
                std::unique_ptr<Element> made = MakeRow();
                if (!self) {
                    return;
                }
                if (made == nullptr) {
                    made = std::make_unique<Element>();
                }
                made->AddClass(RowClass);
                slot = rows_.size();
                rows_.push_back(RowSlot{&rowsContainer_->Add(std::move(made)), -1, {}});
            }
        }
        RowSlot& bound = rows_[slot];
        bound.index = static_cast<std::int32_t>(index);
        bound.item = Handle<Object>(item);
        bound.row->GetStyle().display.reset();
        const Element* row = bound.row;
        BindRow(*bound.row, index);
        if (!stillThere(slot, row)) {
            return;
        }
    }
}

// The slot's state changes before the callback runs, so the callback sees the row as unbound.
void BaseListControl::UnbindSlot(std::size_t slot) {
    RowSlot& unbound = rows_[slot];
    const std::int32_t index = std::exchange(unbound.index, -1);
    unbound.item.Reset();
    unbound.row->GetStyle().display = Display::None;
    UnbindRow(*unbound.row, static_cast<std::size_t>(index));
}

void BaseListControl::DestroyRows() {
    std::vector<RowSlot> slots = std::exchange(rows_, {});
    needsRefresh_ = true;
    Handle<BaseListControl> self(this);
    DeliveryScope scope;
    for (const RowSlot& slot : slots) {
        Handle<Element> row(slot.row);
        if (row && slot.index >= 0 && self) {
            UnbindRow(*row, static_cast<std::size_t>(slot.index));
        }
        if (row && self) {
            DestroyRow(*row);
        }
        if (row) {
            row->RemoveFromParent();
        }
    }
}

// A list of one element per row.

ListControl::~ListControl() {
    DestroyRows();
}

// The callbacks are copied before they run: one may replace itself.

std::unique_ptr<Element> ListControl::MakeRow() {
    const auto make = makeItem;
    return make ? make() : nullptr;
}

void ListControl::BindRow(Element& row, std::size_t index) {
    if (const auto bind = bindItem) {
        bind(row, static_cast<std::int32_t>(index));
    }
}

void ListControl::UnbindRow(Element& row, std::size_t index) {
    if (const auto unbind = unbindItem) {
        unbind(row, static_cast<std::int32_t>(index));
    }
}

void ListControl::DestroyRow(Element& row) {
    if (const auto destroy = destroyItem) {
        destroy(row);
    }
}

// A list of one cell per column in each row: the row holds a box per column, in column order, named
// after the column, and each box holds the column's cell.

namespace {

constexpr std::string_view CellClass = "list-cell";

// The cell the column's callbacks see: the made cell, or the box itself when the column made none.
Element* CellAt(const Element& row, std::size_t column) {
    if (column >= row.GetChildCount()) {
        return nullptr;
    }
    Element& box = row.GetChild(column);
    return box.GetChildCount() > 0 ? &box.GetChild(0) : &box;
}

} // namespace

MultiColumnListControl::~MultiColumnListControl() {
    DestroyRows();
}

const Column* MultiColumnListControl::FindColumn(std::string_view name) const {
    auto found = std::find_if(columns_.begin(), columns_.end(),
                              [name](const Column& column) { return column.name == name; });
    return found != columns_.end() ? &*found : nullptr;
}

Column& MultiColumnListControl::AddColumn(Column column) {
    return InsertColumn(columns_.size(), std::move(column));
}

Column& MultiColumnListControl::InsertColumn(std::size_t index, Column column) {
    if (index > columns_.size()) {
        throw std::out_of_range("MultiColumnListControl::InsertColumn: index past the end");
    }
    // The old rows are destroyed by the columns they were made with.
    DestroyRows();
    index = std::min(index, columns_.size());
    return *columns_.insert(columns_.begin() + static_cast<std::ptrdiff_t>(index), std::move(column));
}

Element* MultiColumnListControl::GetCell(const Element& row, std::string_view column) const {
    const Element* rows = row.GetParent();
    if (rows == nullptr || rows->GetParent() != this || !row.HasClass(RowClass)) {
        return nullptr;
    }
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        if (columns_[index].name == column) {
            return CellAt(row, index);
        }
    }
    return nullptr;
}

std::unique_ptr<Element> MultiColumnListControl::MakeRow() {
    auto row = std::make_unique<Element>();
    row->GetStyle().flexDirection = FlexDirection::Row;
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        auto box = std::make_unique<Element>(columns_[index].name);
        box->AddClass(CellClass);
        box->GetStyle().width = columns_[index].width;
        if (columns_[index].stretchable) {
            box->GetStyle().flexGrow = 1.0f;
        }
        if (const auto make = columns_[index].makeCell) {
            if (std::unique_ptr<Element> cell = make()) {
                box->Add(std::move(cell));
            }
        }
        row->Add(std::move(box));
    }
    return row;
}

namespace {

// Runs one callback of every column on the row's cells, column by column; stops once the row has
// left the list (a callback rebuilt it).
template <class Callback, class... Args>
void ForEachCell(const std::vector<Column>& columns, Callback Column::*callback, Element& row, Args... args) {
    Handle<Element> watched(&row);
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const auto run = columns[index].*callback;
        Element* cell = CellAt(row, index);
        if (run && cell != nullptr) {
            run(*cell, args...);
        }
        if (!watched || row.GetParent() == nullptr) {
            return;
        }
    }
}

} // namespace

void MultiColumnListControl::BindRow(Element& row, std::size_t index) {
    ForEachCell(columns_, &Column::bindCell, row, static_cast<std::int32_t>(index));
}

void MultiColumnListControl::UnbindRow(Element& row, std::size_t index) {
    ForEachCell(columns_, &Column::unbindCell, row, static_cast<std::int32_t>(index));
}

void MultiColumnListControl::DestroyRow(Element& row) {
    ForEachCell(columns_, &Column::destroyCell, row);
}

} // namespace Vantorel::Platform::Toolkit
