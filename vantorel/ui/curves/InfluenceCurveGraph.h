#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/toolkit/Painter.h"

#include <string>

namespace Vantorel::Common::UI {

/// How the graph of an influence curve is drawn: the range shown, the colours and widths, the
/// mapping between graph points and the pixels of the curve layer, and the two layers' drawing.
/// `size` is always the resolved size of the curve layer, in pixels; the input layer lies over it at
/// the same size.
struct InfluenceCurveGraph {
    Platform::Vector2 min{0.0f, 0.0f};
    Platform::Vector2 max{1.0f, 1.0f};
    Platform::Color gridColor{0.5f, 0.5f, 0.5f, 1.0f};
    Platform::Color curveViewBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Color curveColor{0.0f, 1.0f, 0.0f, 1.0f};
    Platform::Color inputViewBackgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    float gridIncrements = 0.1f; // graph units between grid lines
    float gridLineWidth = 0.5f;  // pixels
    float curveLineWidth = 2.0f; // pixels
    float inputCircleRadius = 5.0f;

    /// The pixel of a graph point, clamped into the layer; y grows downwards.
    [[nodiscard]] Platform::Vector2 ToPixel(Platform::Vector2 point, Platform::Vector2 size) const;
    /// The graph point of a pixel.
    [[nodiscard]] Platform::Vector2 ToGraph(Platform::Vector2 pixel, Platform::Vector2 size) const;

    /// The grid, each line its own stroked path, then the curve as one stroked path through every
    /// whole pixel column and the right edge, so it looks smooth at any width. Nothing for a layer
    /// without area.
    void DrawCurveLayer(Platform::Toolkit::Painter2D& painter, const InfluenceCurve& curve,
                        Platform::Vector2 size) const;
    /// A filled circle on the curve at `input`. Nothing for a layer without area.
    void DrawInputLayer(Platform::Toolkit::Painter2D& painter, const InfluenceCurve& curve, float input,
                        Platform::Vector2 size) const;

    /// A label's text: at most two decimals, no trailing zeros, a dot whatever the locale ("0.33",
    /// "0.5", "1").
    [[nodiscard]] static std::string FormatLabel(float value);

private:
    void DrawGrid(Platform::Toolkit::Painter2D& painter, Platform::Vector2 size) const;
    void DrawCurve(Platform::Toolkit::Painter2D& painter, const InfluenceCurve& curve,
                   Platform::Vector2 size) const;
    void DrawLine(Platform::Toolkit::Painter2D& painter, Platform::Vector2 from, Platform::Vector2 to,
                  Platform::Vector2 size) const;
    // The pixel y of the curve at a pixel column.
    [[nodiscard]] float CurvePixelY(const InfluenceCurve& curve, float column, Platform::Vector2 size) const;
};

} // namespace Vantorel::Common::UI
