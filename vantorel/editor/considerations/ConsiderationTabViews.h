#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/root/CognaraViewMember.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// The detail pane of the Consideration tab.
class ConsiderationTabSubView : public CognaraViewMember {};

/// The list pane of the Consideration tab.
class ConsiderationTabMainView : public MainView<ConsiderationListViewModel, ConsiderationTabSubView> {
public:
    ConsiderationTabMainView()
        : MainView(std::string()) {}
};

/// The Consideration tab: its list beside the selected item's detail.
class ConsiderationTabSplitView : public SplitView<ConsiderationTabMainView, ConsiderationTabSubView> {};

} // namespace Vantorel::Cognara::UI
