#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"
#include "vantorel/editor/root/CognaraViewMember.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// The detail pane of the Input Normalization tab.
class InputNormalizationTabSubView : public CognaraViewMember {};

/// The list pane of the Input Normalization tab.
class InputNormalizationTabMainView
    : public MainView<InputNormalizationListViewModel, InputNormalizationTabSubView> {
public:
    InputNormalizationTabMainView()
        : MainView(std::string()) {}
};

/// The Input Normalization tab: its list beside the selected item's detail.
class InputNormalizationTabSplitView
    : public SplitView<InputNormalizationTabMainView, InputNormalizationTabSubView> {};

} // namespace Vantorel::Cognara::UI
