#pragma once

#include "vantorel/ui/listviews/MainListView.h"
#include "vantorel/ui/listviews/MultiColumnListView.h"
#include "vantorel/ui/listviews/NameControlsColumns.h"

#include <string>

namespace Vantorel::Common::UI {

/// A list with a name column and a controls column.
template <class TListViewModel, class TItemViewModel, class TRootView>
class BasicListView
    : public NameControlsColumns<MultiColumnListView<TListViewModel, TItemViewModel, TRootView>> {
protected:
    explicit BasicListView(std::string visualAssetPath)
        : NameControlsColumns<MultiColumnListView<TListViewModel, TItemViewModel, TRootView>>(
              std::move(visualAssetPath)) {}
};

/// The same columns on a list that keeps its selection and drives a sub view.
template <class TListViewModel, class TItemViewModel, class TSubView, class TRootView>
class MainBasicListView : public NameControlsColumns<
                              MainMultiColumnListView<TListViewModel, TItemViewModel, TSubView, TRootView>> {
protected:
    /// Without template the list control is made by the view.
    explicit MainBasicListView(std::string visualAssetPath = {})
        : NameControlsColumns<MainMultiColumnListView<TListViewModel, TItemViewModel, TSubView, TRootView>>(
              std::move(visualAssetPath)) {}
};

} // namespace Vantorel::Common::UI
