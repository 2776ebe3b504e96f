#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// The detail pane of the Target Filter tab.
class TargetFilterTabSubView : public CognaraViewMember {};

/// The list pane of the Target Filter tab.
class TargetFilterTabMainView : public MainView<TargetFilterListViewModel, TargetFilterTabSubView> {
public:
    TargetFilterTabMainView()
        : MainView(std::string()) {}
};

/// The Target Filter tab: its list beside the selected item's detail.
class TargetFilterTabSplitView : public SplitView<TargetFilterTabMainView, TargetFilterTabSubView> {};

} // namespace Vantorel::Cognara::UI
