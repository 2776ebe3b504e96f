#pragma once

#include "vantorel/platform/toolkit/Style.h"

#include <span>
#include <vector>

namespace Vantorel::Adapters::ImGui {

/// One child of a row as the row sees it: the width it asks for and how it may grow or shrink. Widths
/// are outer widths in pixels, margins included.
struct RowItem {
    /// A set width, or the content's natural width.
    float basis = 0.0f;
    /// Share of the free space; 0 keeps the basis.
    float grow = 0.0f;
    float minWidth = 0.0f;
    /// Negative: no limit.
    float maxWidth = -1.0f;
};

/// The widths of a row's children and where the first one starts.
struct RowPlacement {
    std::vector<float> widths;
    /// From the row's left edge: what justifyContent leaves before the first child.
    float offset = 0.0f;
};

/// Shares `available` pixels (the gaps between children already taken out) among `items`: growing
/// children share the free space by their grow factors; when the bases do not fit, every child gives
/// up width in proportion to its basis, down to its minimum. So the children never reach past the
/// row unless their minimums do.
void PlaceRow(std::span<const RowItem> items, float available, Platform::Toolkit::Align justify,
              RowPlacement& placement);

} // namespace Vantorel::Adapters::ImGui
