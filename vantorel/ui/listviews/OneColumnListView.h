#pragma once

#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/listviews/BaseListView.h"
#include "vantorel/ui/listviews/MultiColumnListView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantorel::Common::UI {

/// A list view over the toolkit's one-column list: one cell per row, made and bound by the
/// subclass. It binds only indices inside the list view model's items.
template <class TListViewModel, class TItemViewModel, class TRootView>
class OneColumnListView
    : public BaseListView<TListViewModel, TItemViewModel, Platform::Toolkit::ListControl, TRootView> {
    using Base = BaseListView<TListViewModel, TItemViewModel, Platform::Toolkit::ListControl, TRootView>;

protected:
    explicit OneColumnListView(std::string visualAssetPath)
        : Base(std::move(visualAssetPath)) {}

    /// The cell callbacks first (there is no unbind), then the common settings.
    void InitListView(Platform::Toolkit::ListControl& listView) final {
        // The control keeps the callbacks: each looks at the view's token first, so none runs on a
        // view that is being destroyed.
        auto alive = this->GetAliveToken();
        listView.makeItem = [this, alive]() -> std::unique_ptr<Platform::Toolkit::Element> {
            std::unique_ptr<Platform::Toolkit::Element> cell = alive.expired() ? nullptr : OnMakeItem();
            if (cell == nullptr) {
                return std::make_unique<Platform::Toolkit::Element>();
            }
            Detail::SetCellRootView(*cell, this->GetRootView());
            return cell;
        };
        listView.bindItem = [this, alive](Platform::Toolkit::Element& element, std::int32_t index) {
            if (!alive.expired() && index >= 0 &&
                static_cast<std::size_t>(index) < this->GetViewModelItemCount()) {
                OnBindItem(element, index);
            }
        };
        listView.destroyItem = [alive](Platform::Toolkit::Element& element) {
            if (!alive.expired()) {
                Detail::SetCellRootView<TRootView>(element, nullptr);
            }
        };
        Base::InitListView(listView);
    }

    virtual std::unique_ptr<Platform::Toolkit::Element> OnMakeItem() = 0;
    virtual void OnBindItem(Platform::Toolkit::Element& element, std::int32_t index) = 0;
};

} // namespace Vantorel::Common::UI
