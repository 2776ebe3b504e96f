#pragma once

#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/items/BaseNameItemView.h"
#include "vantorel/ui/items/ControlsItemView.h"
#include "vantorel/ui/views/BaseView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

namespace Detail {
/// Binds (or, for null, unbinds) the element when it is a cell of type TCell.
template <class TCell, class TItemViewModel>
void UpdateCell(Platform::Toolkit::Element& element, TItemViewModel* item) {
    if (auto* cell = dynamic_cast<TCell*>(&element)) {
        cell->UpdateView(item);
    }
}
} // namespace Detail

/// The column set "Name" (stretchable, a name cell) and "Controls" (a remove button in edit mode)
/// on a multi-column list view `TListBase`. Subclasses that add columns handle theirs first and
/// leave the rest to these.
template <class TListBase>
class NameControlsColumns : public TListBase {
public:
    using ItemViewModel = typename TListBase::ItemViewModel;
    using RootView = typename TListBase::RootView;
    using NameCell = BaseNameItemView<ItemViewModel, RootView>;
    using ControlsCell = ControlsItemView<ItemViewModel, RootView>;
    static constexpr float ControlsColumnWidth = 28.0f;

    static constexpr std::string_view NameColumnName = "Name";
    static constexpr std::string_view ControlsColumnName = "Controls";

protected:
    explicit NameControlsColumns(std::string visualAssetPath)
        : TListBase(std::move(visualAssetPath)) {}

    [[nodiscard]] virtual std::string GetNameColumnTitle() const { return "Name"; }
    /// A new name cell.
    virtual std::unique_ptr<NameCell> MakeCellName() = 0;
    /// A remove button; a plain empty element while the data shown is a running copy.
    virtual std::unique_ptr<Platform::Toolkit::Element> MakeCellControls() {
        if (this->IsRuntime()) {
            return std::make_unique<Platform::Toolkit::Element>();
        }
        return CreateView<ControlsCell>();
    }
    virtual void BindCellName(Platform::Toolkit::Element& element, std::int32_t index) {
        if (ItemViewModel* item = this->GetItemAt(index)) {
            Detail::UpdateCell<NameCell>(element, item);
        }
    }

    void RegisterColumns(Platform::Toolkit::MultiColumnListControl& listView) override {
        RegisterNameColumn(listView);
        RegisterControlsColumn(listView);
    }
    void RegisterNameColumn(Platform::Toolkit::MultiColumnListControl& listView) {
        this->RegisterColumn(listView, NameColumnName, GetNameColumnTitle()).stretchable = true;
    }
    /// Just wide enough for a remove button.
    void RegisterControlsColumn(Platform::Toolkit::MultiColumnListControl& listView) {
        this->RegisterColumn(listView, ControlsColumnName, {}).width = ControlsColumnWidth;
    }

    std::unique_ptr<Platform::Toolkit::Element> OnMakeCell(std::string_view columnName) override {
        if (columnName == NameColumnName) {
            return MakeCellName();
        }
        if (columnName == ControlsColumnName) {
            return MakeCellControls();
        }
        return nullptr;
    }
    void OnBindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                    std::int32_t index) override {
        if (columnName == NameColumnName) {
            BindCellName(element, index);
        } else if (columnName == ControlsColumnName) {
            if (ItemViewModel* item = this->GetItemAt(index)) {
                Detail::UpdateCell<ControlsCell>(element, item);
            }
        }
    }
    void OnUnbindCell(std::string_view columnName, Platform::Toolkit::Element& element,
                      std::int32_t /*index*/) override {
        if (columnName == NameColumnName) {
            Detail::UpdateCell<NameCell>(element, static_cast<ItemViewModel*>(nullptr));
        } else if (columnName == ControlsColumnName) {
            Detail::UpdateCell<ControlsCell>(element, static_cast<ItemViewModel*>(nullptr));
        }
    }
};

} // namespace Vantorel::Common::UI
