#pragma once

#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/listviews/BaseListView.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

namespace Detail {
/// A cell made for a list of this tree gets the list's root view, and loses it when destroyed.
template <class TRootView>
void SetCellRootView(Platform::Toolkit::Element& cell, TRootView* rootView) {
    if (auto* member = dynamic_cast<IRootViewMemberOf<TRootView>*>(&cell)) {
        member->SetRootView(rootView);
    }
}
} // namespace Detail

/// A list view over the toolkit's multi-column list: subclasses register the columns and make,
/// bind and unbind the cells of each by its name.
template <class TListViewModel, class TItemViewModel, class TRootView>
class MultiColumnListView : public BaseListView<TListViewModel, TItemViewModel,
                                                Platform::Toolkit::MultiColumnListControl, TRootView> {
    using Base =
        BaseListView<TListViewModel, TItemViewModel, Platform::Toolkit::MultiColumnListControl, TRootView>;

protected:
    explicit MultiColumnListView(std::string visualAssetPath)
        : Base(std::move(visualAssetPath)) {}

    /// The columns first, then the common settings.
    void InitListView(Platform::Toolkit::MultiColumnListControl& listView) final {
        RegisterColumns(listView);
        Base::InitListView(listView);
    }

    virtual void RegisterColumns(Platform::Toolkit::MultiColumnListControl& /*listView*/) {}
    /// A new cell for the column; null for a column the view does not know (an empty cell is shown).
    virtual std::unique_ptr<Platform::Toolkit::Element> OnMakeCell(std::string_view columnName) = 0;
    virtual void OnBindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                            std::int32_t index) = 0;
    virtual void OnUnbindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                              std::int32_t index) = 0;

    /// Appends a column whose cells this view makes, binds and unbinds.
    Platform::Toolkit::Column& RegisterColumn(Platform::Toolkit::MultiColumnListControl& listView,
                                              std::string_view columnName, std::string_view titleName) {
        return listView.AddColumn(MakeColumn(columnName, titleName));
    }
    /// The same, inserted before the column at `index`.
    Platform::Toolkit::Column& RegisterColumn(Platform::Toolkit::MultiColumnListControl& listView,
                                              std::string_view columnName, std::string_view titleName,
                                              std::size_t index) {
        return listView.InsertColumn(index, MakeColumn(columnName, titleName));
    }

private:
    // The control keeps the callbacks: each looks at the view's token first, so none runs on a view
    // that is being destroyed.
    Platform::Toolkit::Column MakeColumn(std::string_view columnName, std::string_view titleName) {
        Platform::Toolkit::Column column;
        column.name = std::string(columnName);
        column.title = std::string(titleName);
        auto alive = this->GetAliveToken();
        column.makeCell = [this, alive, name = column.name]() -> std::unique_ptr<Platform::Toolkit::Element> {
            std::unique_ptr<Platform::Toolkit::Element> cell = alive.expired() ? nullptr : OnMakeCell(name);
            if (cell == nullptr) {
                return std::make_unique<Platform::Toolkit::Element>();
            }
            Detail::SetCellRootView(*cell, this->GetRootView());
            return cell;
        };
        column.bindCell = [this, alive, name = column.name](Platform::Toolkit::Element& element,
                                                            std::int32_t index) {
            if (!alive.expired()) {
                OnBindCell(name, element, index);
            }
        };
        column.unbindCell = [this, alive, name = column.name](Platform::Toolkit::Element& element,
                                                              std::int32_t index) {
            if (!alive.expired()) {
                OnUnbindCell(name, element, index);
            }
        };
        column.destroyCell = [alive](Platform::Toolkit::Element& element) {
            if (!alive.expired()) {
                Detail::SetCellRootView<TRootView>(element, nullptr);
            }
        };
        return column;
    }
};

} // namespace Vantorel::Common::UI
