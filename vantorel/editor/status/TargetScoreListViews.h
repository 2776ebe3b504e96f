#pragma once

#include "vantorel/editor/common/EditorGenerics.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// The editor's main list whose items are told apart by their type: the name column is titled "Type".
template <class TListViewModel, class TItemViewModel, class TSubView>
class MainTypeListView : public MainBasicListView<TListViewModel, TItemViewModel, TSubView> {
protected:
    MainTypeListView() = default;

    [[nodiscard]] std::string GetNameColumnTitle() const override { return "Type"; }
};

} // namespace Vantorel::Cognara::UI
