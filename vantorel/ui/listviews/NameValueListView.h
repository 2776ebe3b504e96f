/*
 * Adds a value column to a list view that already has name and controls columns. Each cell
 * callback arrives with a column name: this class handles its own and passes every other name to
 * its base. Binding finds the item through the row index, while unbinding hands the cell a null
 * item.
 */
#pragma once

#include "vantorel/ui/items/ValueItemView.h"
#include "vantorel/ui/listviews/BasicListView.h"
#include "vantorel/ui/views/BaseView.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Vantorel::Common::UI {

/// A list of named values: the columns Name, Value and Controls. Made without template, so the view
/// makes its control.
template <class TListViewModel, class TItemViewModel, class TRootView>
class NameValueListView : public BasicListView<TListViewModel, TItemViewModel, TRootView> {
    using Base = BasicListView<TListViewModel, TItemViewModel, TRootView>;

public:
    using ValueCell = ValueItemView<TItemViewModel, TRootView>;

    static constexpr std::string_view ValueColumnName = "Value";

protected:
    NameValueListView()
        : Base({}) {}

    /// A value cell.
    virtual std::unique_ptr<Platform::Toolkit::Element> MakeCellValue() { return CreateView<ValueCell>(); }
    virtual void BindCellValue(Platform::Toolkit::Element& element, std::int32_t index) {
        // Without an item at the index the cell is left as it was; only unbinding passes it null.
        if (TItemViewModel* item = this->GetItemAt(index)) {
            // Does nothing when the element is not a ValueCell, so a subclass whose MakeCellValue
            // returns another type must bind it in its own override.
            Detail::UpdateCell<ValueCell>(element, item);
        }
    }

    /// The value column goes between the name and the controls.
    void RegisterColumns(Platform::Toolkit::MultiColumnListControl& listView) override {
        this->RegisterNameColumn(listView);
        // Index 1 counts on the name column being there at 0; the controls column is then appended
        // as 2.
        this->RegisterColumn(listView, ValueColumnName, "Value", 1).stretchable = true;
        this->RegisterControlsColumn(listView);
    }

    std::unique_ptr<Platform::Toolkit::Element> OnMakeCell(std::string_view columnName) override {
        return columnName == ValueColumnName ? MakeCellValue() : Base::OnMakeCell(columnName);
    }
    void OnBindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                    std::int32_t index) override {
        if (columnName == ValueColumnName) {
            BindCellValue(element, index);
        } else {
            Base::OnBindCell(columnName, element, index);
        }
    }
    void OnUnbindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                      std::int32_t index) override {
        if (columnName == ValueColumnName) {
            Detail::UpdateCell<ValueCell>(element, static_cast<TItemViewModel*>(nullptr));
        } else {
            Base::OnUnbindCell(columnName, element, index);
        }
    }
};

} // namespace Vantorel::Common::UI
