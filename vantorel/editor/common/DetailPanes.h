#pragma once

#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"

#include <string>

// The small parts that the tabs' detail panes build alike. Each is added at the end of `parent` and
// returned for the caller to keep and bind.
namespace Vantorel::Cognara::UI {

/// Shows the detail pane `view` over `viewModel`; nothing without the pane.
template <class TView, class TViewModel>
void ShowDetail(TView* view, TViewModel* viewModel) {
    if (view != nullptr) {
        view->Show(true);
        view->UpdateView(viewModel);
    }
}

/// Shows the split view `view` with its main view over `viewModel`; nothing without the split view.
template <class TSplitView, class TViewModel>
void ShowSplitDetail(TSplitView* view, TViewModel* viewModel) {
    if (view == nullptr) {
        return;
    }
    view->Show(true);
    if (auto* mainView = view->GetMainView()) {
        mainView->UpdateView(viewModel);
    }
}

/// Hides the detail pane `view`; nothing without the pane.
template <class TView>
void HideDetail(TView* view) {
    if (view != nullptr) {
        view->Show(false);
    }
}

/// "Edit", 100 pixels wide, centred in a row of its own 20 pixels below what comes before.
Platform::Toolkit::Button& AddEditButton(Platform::Toolkit::Element& parent, float leftMargin);

/// A disabled text field: the pane shows what another tab edits.
Platform::Toolkit::TextField& AddReadOnlyTextField(Platform::Toolkit::Element& parent, std::string label);

/// The disabled "Normalized Input" field, as long as a value field's text.
Platform::Toolkit::FloatField& AddNormalizedInputField(Platform::Toolkit::Element& parent);

/// The foldout "Response Curve" with a graph of the curve centred in it; returns the graph.
Common::UI::InfluenceCurveGraphView& AddResponseCurveGraph(Platform::Toolkit::Element& parent);

} // namespace Vantorel::Cognara::UI
