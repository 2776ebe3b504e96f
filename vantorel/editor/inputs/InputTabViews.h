#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/root/CognaraViewMember.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// The detail pane of the Input tab.
class InputTabSubView : public CognaraViewMember {};

/// The list pane of the Input tab.
class InputTabMainView : public MainView<InputListViewModel, InputTabSubView> {
public:
    InputTabMainView()
        : MainView(std::string()) {}
};

/// The Input tab: its list beside the selected item's detail.
class InputTabSplitView : public SplitView<InputTabMainView, InputTabSubView> {};

} // namespace Vantorel::Cognara::UI
