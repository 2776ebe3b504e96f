#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/root/CognaraViewMember.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// The detail pane of the Decision tab.
class DecisionTabSubView : public CognaraViewMember {};

/// The list pane of the Decision tab.
class DecisionTabMainView : public MainView<DecisionListViewModel, DecisionTabSubView> {
public:
    DecisionTabMainView()
        : MainView(std::string()) {}
};

/// The Decision tab: its list beside the selected item's detail.
class DecisionTabSplitView : public SplitView<DecisionTabMainView, DecisionTabSubView> {};

} // namespace Vantorel::Cognara::UI
