#pragma once

#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/ui/creators/BaseItemCreatorView.h"
#include "vantorel/ui/creators/BaseTypeItemCreatorView.h"
#include "vantorel/ui/creators/NameItemCreatorView.h"
#include "vantorel/ui/creators/NameTypeItemCreatorView.h"
#include "vantorel/ui/items/BaseItemView.h"
#include "vantorel/ui/items/BaseNameItemView.h"
#include "vantorel/ui/items/ControlsItemView.h"
#include "vantorel/ui/items/NameItemViews.h"
#include "vantorel/ui/items/ValueItemView.h"
#include "vantorel/ui/lists/BaseItemViewModel.h"
#include "vantorel/ui/lists/BaseListViewModel.h"
#include "vantorel/ui/lists/ContainerViewModel.h"
#include "vantorel/ui/lists/ListViewModelDetail.h"
#include "vantorel/ui/lists/NameListViewModel.h"
#include "vantorel/ui/listviews/BasicListView.h"
#include "vantorel/ui/listviews/MainListView.h"
#include "vantorel/ui/listviews/NameValueListView.h"
#include "vantorel/ui/views/MainView.h"
#include "vantorel/ui/views/NameView.h"
#include "vantorel/ui/views/SplitView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The view framework's generic classes with the editor's root: every view model of the editor belongs
// to a CognaraViewModel and every view to a CognaraView.
namespace Vantorel::Cognara::UI {

class CognaraViewModel;
class CognaraView;

/// The text of a value in an undo record's name: "True" or "False", numbers in their shortest form,
/// an enumeration value by its registered name (its number when it has none), text as it is.
template <class T>
[[nodiscard]] std::string RecordText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        for (const Platform::Type::Enumerator& enumerator : Platform::TypeOf<T>().GetEnumerators()) {
            if (enumerator.value == static_cast<std::int64_t>(value)) {
                return enumerator.name;
            }
        }
    }
    return Platform::Value::From(value).ToString();
}

/// `name`, or "None" when it is empty: how the editor shows an item without a name.
[[nodiscard]] inline const std::string& NameOrNone(const std::string& name) {
    static const std::string none = "None";
    return name.empty() ? none : name;
}

/// What a list does when its selection changes: shows the selected item in its sub view's detail
/// pane through `show`, or hides that pane through `hide` when nothing is selected. Nothing without a
/// sub view.
template <class TSubView, class TItem, class TShown>
void ShowSelectedDetail(TSubView* subView, TItem* selected, void (TSubView::*show)(TShown*),
                        void (TSubView::*hide)()) {
    if (subView == nullptr) {
        return;
    }
    if (selected != nullptr) {
        (subView->*show)(selected);
    } else {
        (subView->*hide)();
    }
}

using Common::UI::RecordMove;

/// An item of one of the editor's lists. Besides fixing the root it gives every item the one way its
/// setters change a model: RecordChange.
template <class TItemModel, class TListViewModel>
class BaseItemViewModel : public Common::UI::BaseItemViewModel<TItemModel, TListViewModel, CognaraViewModel> {
protected:
    BaseItemViewModel() = default;

    /// A setter's change: nothing when `unchanged` or without a model. Otherwise `apply` runs under
    /// the undo record `recordName` (without a root view model the record, and with it the change, is
    /// skipped), then `notifiedProperty` is notified unless it is empty. True when it recorded.
    bool RecordChange(bool unchanged, const std::string& recordName, const std::function<void()>& apply,
                      std::string_view notifiedProperty) {
        if (unchanged || !this->GetModel()) {
            return false;
        }
        this->Record(recordName, apply, false);
        if (!notifiedProperty.empty()) {
            this->Notify(notifiedProperty);
        }
        return true;
    }
};

template <class TModel, class TItemModel, class TItemViewModel>
using BaseListViewModel = Common::UI::BaseListViewModel<TModel, TItemModel, TItemViewModel, CognaraViewModel>;
template <class TModel, class TItemModel, class TItemViewModel>
using ContainerViewModel =
    Common::UI::ContainerViewModel<TModel, TItemModel, TItemViewModel, CognaraViewModel>;
template <class TModel, class TItemModel, class TItemViewModel>
using NameListViewModel = Common::UI::NameListViewModel<TModel, TItemModel, TItemViewModel, CognaraViewModel>;

template <class TItemViewModel>
using BaseItemView = Common::UI::BaseItemView<TItemViewModel, CognaraView>;
template <class TItemViewModel>
using BaseNameItemView = Common::UI::BaseNameItemView<TItemViewModel, CognaraView>;
template <class TItemViewModel>
using BasicNameItemView = Common::UI::BasicNameItemView<TItemViewModel, CognaraView>;
template <class TItemViewModel>
using TypeNameItemView = Common::UI::TypeNameItemView<TItemViewModel, CognaraView>;
template <class TViewModel>
using ValueItemView = Common::UI::ValueItemView<TViewModel, CognaraView>;
template <class TItemViewModel>
using ControlsItemView = Common::UI::ControlsItemView<TItemViewModel, CognaraView>;

template <class TListViewModel, class TItemViewModel>
using BasicListView = Common::UI::BasicListView<TListViewModel, TItemViewModel, CognaraView>;
template <class TListViewModel, class TItemViewModel, class TSubView>
using MainBasicListView =
    Common::UI::MainBasicListView<TListViewModel, TItemViewModel, TSubView, CognaraView>;
template <class TListViewModel, class TItemViewModel>
using NameValueListView = Common::UI::NameValueListView<TListViewModel, TItemViewModel, CognaraView>;

template <class TListViewModel, class TItemViewModel>
using ItemCreatorView = Common::UI::BaseItemCreatorView<TListViewModel, TItemViewModel, CognaraView>;
template <class TListViewModel, class TItemViewModel>
using BasicTypeItemCreatorView =
    Common::UI::BasicTypeItemCreatorView<TListViewModel, TItemViewModel, CognaraView>;
template <class TListViewModel, class TItemViewModel>
using NameTypeItemCreatorView =
    Common::UI::NameTypeItemCreatorView<TListViewModel, TItemViewModel, CognaraView>;
template <class TListViewModel, class TItemViewModel>
using NameItemCreatorView = Common::UI::NameItemCreatorView<TListViewModel, TItemViewModel, CognaraView>;

template <class TViewModel>
using NameView = Common::UI::NameView<TViewModel, CognaraView>;
template <class TViewModel, class TSubView>
using NameMainView = Common::UI::NameMainView<TViewModel, TSubView, CognaraView>;
template <class TViewModel, class TSubView>
using MainView = Common::UI::MainView<TViewModel, TSubView, CognaraView>;
template <class TMainView, class TSubView>
using SplitView = Common::UI::SplitView<TMainView, TSubView, CognaraView>;

} // namespace Vantorel::Cognara::UI
