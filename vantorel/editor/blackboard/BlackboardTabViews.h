#pragma once

#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/root/CognaraViewMember.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// The detail pane of the Blackboard tab.
class BlackboardTabSubView : public CognaraViewMember {};

/// The list pane of the Blackboard tab.
class BlackboardTabMainView : public MainView<BlackboardViewModel, BlackboardTabSubView> {
public:
    BlackboardTabMainView()
        : MainView(std::string()) {}
};

/// The Blackboard tab: its list beside the selected item's detail.
class BlackboardTabSplitView : public SplitView<BlackboardTabMainView, BlackboardTabSubView> {};

} // namespace Vantorel::Cognara::UI
