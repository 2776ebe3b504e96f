/*
 * Pairs preset curves with their names in a table built at compile time, so that one index yields
 * both the label and the curve.
 */
#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"

#include <array>
#include <string_view>

namespace Vantorel::Common {

// One row of the table. `name` is a view and owns no characters: the rows below point at string
// literals, which last as long as the program, while a row made from a temporary string would be
// left dangling. `curve` is a copy of its own.
struct NamedInfluenceCurve {
    std::string_view name;
    InfluenceCurve curve;
};

/// The fifteen presets in the order that the curve editor lists them.
inline constexpr std::array<NamedInfluenceCurve, 15> InfluenceCurvePresets{{
    {"BasicLinear", InfluenceCurve::BasicLinear()},
    {"InverseLinear", InfluenceCurve::InverseLinear()},
    {"Constant", InfluenceCurve::Constant()},
    {"BasicLogistic", InfluenceCurve::BasicLogistic()},
    {"InverseLogistic", InfluenceCurve::InverseLogistic()},
    {"BasicLogit", InfluenceCurve::BasicLogit()},
    {"InverseLogit", InfluenceCurve::InverseLogit()},
    {"BasicQuadricLowerLeft", InfluenceCurve::BasicQuadricLowerLeft()},
    {"BasicQuadricLowerRight", InfluenceCurve::BasicQuadricLowerRight()},
    {"BasicQuadricUpperLeft", InfluenceCurve::BasicQuadricUpperLeft()},
    {"BasicQuadricUpperRight", InfluenceCurve::BasicQuadricUpperRight()},
    {"BasicSine", InfluenceCurve::BasicSine()},
    {"InverseSine", InfluenceCurve::InverseSine()},
    {"BasicBellCurve", InfluenceCurve::BasicBellCurve()},
    {"InverseBellCurve", InfluenceCurve::InverseBellCurve()},
}};

} // namespace Vantorel::Common
