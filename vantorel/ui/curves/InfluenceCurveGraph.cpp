/*
 * Maps between graph units and layer pixels, paints the grid, the curve and the input marker, and
 * turns numbers into label text. The two layer methods turn away a size without area first,
 * because the mappings they rely on divide by it or clamp to it. The curve is sampled by pixel
 * column: column to graph x, x to score, score back to pixel y. Drawing changes none of the
 * settings, so the layers can be repainted independently.
 */
#include "vantorel/ui/curves/InfluenceCurveGraph.h"

#include "vantorel/common/curves/InfluenceCurveUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Vantorel::Common::UI {

using Platform::Vector2;
using Platform::Toolkit::FillRule;
using Platform::Toolkit::LineCap;
using Platform::Toolkit::LineJoin;
using Platform::Toolkit::Painter2D;

namespace {

bool HasArea(Vector2 size) {
    // Also false for NaN.
    return size.x > 0.0f && size.y > 0.0f;
}

} // namespace

// With the default range and a 200 by 100 layer, (0.25, 0.75) gives x = 50 and y = 100 - 75 = 25.
// A score of 1.5 would give y = -50 and is pinned to the top edge.
Vector2 InfluenceCurveGraph::ToPixel(Vector2 point, Vector2 size) const {
    const float x = point.x / (max.x - min.x) * size.x;
    const float y = size.y - point.y / (max.y - min.y) * size.y;
    return {std::clamp(x, 0.0f, size.x), std::clamp(y, 0.0f, size.y)};
}

Vector2 InfluenceCurveGraph::ToGraph(Vector2 pixel, Vector2 size) const {
    return {(max.x - min.x) * pixel.x / size.x, (max.y - min.y) * (size.y - pixel.y) / size.y};
}

void InfluenceCurveGraph::DrawCurveLayer(Painter2D& painter, const InfluenceCurve& curve,
                                         Vector2 size) const {
    if (!HasArea(size)) {
        return;
    }
    painter.SetLineJoin(LineJoin::Round);
    painter.SetLineCap(LineCap::Round);
    // The grid goes first so that the curve is painted over it.
    DrawGrid(painter, size);
    DrawCurve(painter, curve, size);
}

void InfluenceCurveGraph::DrawGrid(Painter2D& painter, Vector2 size) const {
    painter.SetStrokeColor(gridColor);
    painter.SetLineWidth(gridLineWidth);
    // Summed in float: ten steps of 0.1 come to a little over 1, so the default grid stops at 0.9.
    const float perIncrement = 1.0f / gridIncrements;
    // Starts at the multiple of the step at or below the minimum, which keeps the lines on round
    // values. The step must be positive for the loop to reach its end.
    for (float y = gridIncrements * std::floor(min.y * perIncrement); y < max.y; y += gridIncrements) {
        DrawLine(painter, {min.x, y}, {max.x, y}, size);
    }
    for (float x = gridIncrements * std::floor(min.x * perIncrement); x < max.x; x += gridIncrements) {
        DrawLine(painter, {x, min.y}, {x, max.y}, size);
    }
}

void InfluenceCurveGraph::DrawLine(Painter2D& painter, Vector2 from, Vector2 to, Vector2 size) const {
    painter.BeginPath();
    painter.MoveTo(ToPixel(from, size));
    painter.LineTo(ToPixel(to, size));
    painter.Stroke();
}

void InfluenceCurveGraph::DrawCurve(Painter2D& painter, const InfluenceCurve& curve, Vector2 size) const {
    painter.SetStrokeColor(curveColor);
    painter.SetLineWidth(curveLineWidth);
    painter.BeginPath();
    painter.MoveTo({0.0f, CurvePixelY(curve, 0.0f, size)});
    const auto lastColumn = static_cast<int>(size.x);
    for (int column = 0; column <= lastColumn; ++column) {
        const auto x = static_cast<float>(column);
        painter.LineTo({x, CurvePixelY(curve, x, size)});
    }
    // A layer 200.5 pixels wide has sampled columns 0 to 200; this adds the last half pixel. At a
    // whole width it repeats the last point.
    painter.LineTo({size.x, CurvePixelY(curve, size.x, size)});
    painter.Stroke();
}

float InfluenceCurveGraph::CurvePixelY(const InfluenceCurve& curve, float column, Vector2 size) const {
    const float x = ToGraph({column, 0.0f}, size).x;
    return ToPixel({x, InfluenceCurveUtils::Evaluate(x, curve)}, size).y;
}

void InfluenceCurveGraph::DrawInputLayer(Painter2D& painter, const InfluenceCurve& curve, float input,
                                         Vector2 size) const {
    if (!HasArea(size)) {
        return;
    }
    painter.SetFillColor(curveColor);
    painter.BeginPath();
    painter.Arc(ToPixel({input, InfluenceCurveUtils::Evaluate(input, curve)}, size), inputCircleRadius, 0.0f,
                360.0f);
    painter.Fill(FillRule::NonZero);
}

std::string InfluenceCurveGraph::FormatLabel(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    // Seven significant digits first, all that a float holds: 0.285 is stored a little below 0.285
    // and must still read 0.29.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits{scientific[0]};
    // Skipping index 1 leaves out the decimal separator, which follows the locale; a plain dot is
    // put in at the end.
    digits.append(scientific + 2, 6);          // "d.dddddde+XX": the digits after the point
    int point = std::atoi(scientific + 9) + 1; // digits before the decimal point
    // For 0.285 the digits are 2850000 and the exponent of -1 gives point = 0, so one zero goes in
    // front: 02850000, with the point after its first digit.
    if (point < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    if (digits.size() < static_cast<std::size_t>(point)) {
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    }
    // Two decimals, halves away from zero.
    const auto kept = static_cast<std::size_t>(point + 2);
    if (digits.size() > kept) {
        const bool roundUp = digits[kept] >= '5';
        digits.resize(kept);
        // Carries leftwards through nines: 028 followed by a 5 becomes 029, read as 0.29. For
        // 9.999 the kept 999 turns into 000, and the 1 put in front moves the point, giving 10.
        for (std::size_t index = kept; roundUp && index-- > 0;) {
            if (digits[index] != '9') {
                ++digits[index];
                break;
            }
            digits[index] = '0';
            if (index == 0) {
                digits.insert(0, 1, '1');
                ++point;
            }
        }
    }
    std::string integer = digits.substr(0, static_cast<std::size_t>(point));
    std::string fraction = digits.substr(static_cast<std::size_t>(point));
    // For a lone zero the search gives npos; the limit of size - 1 then keeps that digit, so 0.5
    // does not become ".5".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string text = fraction.empty() ? integer : integer + "." + fraction;
    // A small negative such as -0.001 has rounded to 0 by now and loses its sign.
    return value < 0.0f && text != "0" ? "-" + text : text;
}

} // namespace Vantorel::Common::UI
