#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"

#include <limits>

namespace Vantorel::Common {

/// Scores a normalized input on an influence curve. Runs for every consideration, target and pass:
/// pure, allocation-free and identical in its bits on every device.
class InfluenceCurveUtils {
public:
    InfluenceCurveUtils() = delete;

    /// Logistic results closer than this to 0 or 1 snap to it.
    static constexpr float logisticPrecision = 0.01f;

    /// The curve's score for `input`, always in [0, 1]; NaN and a type outside the list give 0.
    static float Evaluate(float input, const InfluenceCurve& curve) noexcept;

    /// Clamps a score into [0, 1]; NaN gives 0.
    static constexpr float Sanitize(float y) noexcept {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        if (y == infinity) {
            return 1.0f;
        }
        if (y == -infinity) {
            return 0.0f;
        }
        if (y < 0.0f) {
            return 0.0f;
        }
        if (y != y) {
            return 0.0f;
        }
        if (y > 1.0f) {
            return 1.0f;
        }
        return y;
    }
};

} // namespace Vantorel::Common
