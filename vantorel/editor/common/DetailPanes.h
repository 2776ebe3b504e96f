#pragma once

#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"

#include <string>

// The small parts that the tabs' detail panes build alike. Each is added at the end of `parent` and
// returned for the caller to keep and bind.
namespace Vantorel::Cognara::UI {

/// "Edit", 100 pixels wide, centred in a row of its own 20 pixels below what comes before.
Platform::Toolkit::Button& AddEditButton(Platform::Toolkit::Element& parent, float leftMargin);

/// A disabled text field: the pane shows what another tab edits.
Platform::Toolkit::TextField& AddReadOnlyTextField(Platform::Toolkit::Element& parent, std::string label);

/// The disabled "Normalized Input" field, as long as a value field's text.
Platform::Toolkit::FloatField& AddNormalizedInputField(Platform::Toolkit::Element& parent);

/// The foldout "Response Curve" with a graph of the curve centred in it; returns the graph.
Common::UI::InfluenceCurveGraphView& AddResponseCurveGraph(Platform::Toolkit::Element& parent);

} // namespace Vantorel::Cognara::UI
