#pragma once

#include "vantorel/platform/core/Vectors.h"

#include <cmath>

namespace Vantorel::Common {

/// The system's float tolerance and its single-precision math. The library functions run in double
/// and round back to float, so every device gets the same bits from the same inputs.
class MathUtils {
public:
    MathUtils() = delete;

    /// Tolerance of the float vectors, the influence curves and the float setters of the editor.
    static constexpr float Epsilon = 1e-5f;

    /// True when a and b differ by strictly less than `Epsilon`; a NaN on either side gives false.
    static constexpr bool NearlyEqual(float a, float b) {
        const float difference = a - b;
        return difference < Epsilon && -difference < Epsilon;
    }

    static float Distance(Platform::Vector3 startPoint, Platform::Vector3 endPoint);
    static float DistanceSquared(Platform::Vector3 startPoint, Platform::Vector3 endPoint);

    static float Pow(float x, float y) {
        return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
    }
    static float Exp(float x) { return static_cast<float>(std::exp(static_cast<double>(x))); }
    static float Log(float x) { return static_cast<float>(std::log(static_cast<double>(x))); }
    static float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
};

} // namespace Vantorel::Common
