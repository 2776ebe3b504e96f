#pragma once

#include "vantorel/common/math/HashUtils.h"
#include "vantorel/common/math/MathUtils.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Vantorel::Common {

/// The formula of an influence curve. Stored as one byte; a value outside the list evaluates to 0.
enum class InfluenceCurveType : std::uint8_t {
    Linear = 0,
    Polynomial = 1,
    Logistic = 2,
    Logit = 3,
    Normal = 4,
    Sine = 5,
};

/// The name of a listed type ("Linear"), or empty for a byte outside the list.
std::string_view GetName(InfluenceCurveType type);

/// The response curve of a consideration: maps a normalized input in 0..1 to a score in 0..1 (see
/// `InfluenceCurveUtils::Evaluate`). The default curve is all zeros, a flat line at 0.
struct InfluenceCurve {
    InfluenceCurveType type = InfluenceCurveType::Linear;
    float slope = 0.0f;    // vertical scale; a negative slope mirrors the curve
    float exponent = 0.0f; // power of the polynomial, steepness of the logistic and bell curves
    float xShift = 0.0f;   // subtracted from the input
    float yShift = 0.0f;   // added to the result

    constexpr InfluenceCurve() = default;
    constexpr InfluenceCurve(InfluenceCurveType curveType, float curveSlope, float curveExponent,
                             float curveXShift, float curveYShift)
        : type(curveType)
        , slope(curveSlope)
        , exponent(curveExponent)
        , xShift(curveXShift)
        , yShift(curveYShift) {}

    // The presets, in the order of the editor's list (`InfluenceCurvePresets`).
    static constexpr InfluenceCurve BasicLinear() { return {InfluenceCurveType::Linear, 1, 0, 0, 0}; }
    static constexpr InfluenceCurve InverseLinear() { return {InfluenceCurveType::Linear, -1, 0, 0, 1}; }
    static constexpr InfluenceCurve Constant() { return {InfluenceCurveType::Linear, 0, 0, 0, 0.5f}; }
    static constexpr InfluenceCurve BasicLogistic() { return {InfluenceCurveType::Logistic, 1, 1, 0, 0}; }
    static constexpr InfluenceCurve InverseLogistic() { return {InfluenceCurveType::Logistic, -1, 1, 0, 1}; }
    static constexpr InfluenceCurve BasicLogit() { return {InfluenceCurveType::Logit, 0.5f, 0, 0, 0}; }
    static constexpr InfluenceCurve InverseLogit() { return {InfluenceCurveType::Logit, -0.5f, 0, 0, 0}; }
    static constexpr InfluenceCurve BasicQuadricLowerLeft() {
        return {InfluenceCurveType::Polynomial, 1, 4, 1, 0};
    }
    static constexpr InfluenceCurve BasicQuadricLowerRight() {
        return {InfluenceCurveType::Polynomial, 1, 4, 0, 0};
    }
    static constexpr InfluenceCurve BasicQuadricUpperLeft() {
        return {InfluenceCurveType::Polynomial, -1, 4, 1, 1};
    }
    static constexpr InfluenceCurve BasicQuadricUpperRight() {
        return {InfluenceCurveType::Polynomial, -1, 4, 0, 1};
    }
    static constexpr InfluenceCurve BasicSine() { return {InfluenceCurveType::Sine, 1, 1, 0, 0}; }
    static constexpr InfluenceCurve InverseSine() { return {InfluenceCurveType::Sine, -1, 1, 0, 0}; }
    static constexpr InfluenceCurve BasicBellCurve() { return {InfluenceCurveType::Normal, 1, 1, 0, 0}; }
    static constexpr InfluenceCurve InverseBellCurve() { return {InfluenceCurveType::Normal, -1, 1, 0, 1}; }

    /// Same type, and each parameter differs by less than `MathUtils::Epsilon`.
    constexpr bool Equals(const InfluenceCurve& other) const {
        return type == other.type && MathUtils::NearlyEqual(slope, other.slope) &&
               MathUtils::NearlyEqual(exponent, other.exponent) &&
               MathUtils::NearlyEqual(xShift, other.xShift) && MathUtils::NearlyEqual(yShift, other.yShift);
    }
    friend constexpr bool operator==(const InfluenceCurve& a, const InfluenceCurve& b) { return a.Equals(b); }

    /// The type's name and the four parameters, separated by blanks: "Linear 1 0 0 0". A type byte
    /// outside the list is written as its number.
    std::string ToString() const;
};

} // namespace Vantorel::Common

template <>
struct std::hash<Vantorel::Common::InfluenceCurve> {
    std::size_t operator()(const Vantorel::Common::InfluenceCurve& curve) const noexcept {
        return Vantorel::Common::HashValues(static_cast<std::uint8_t>(curve.type), curve.slope,
                                            curve.exponent, curve.xShift, curve.yShift);
    }
};
