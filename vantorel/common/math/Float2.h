#pragma once

#include "vantorel/common/math/HashUtils.h"
#include "vantorel/common/math/Int2.h"
#include "vantorel/common/math/Int32Math.h"
#include "vantorel/common/math/MathUtils.h"
#include "vantorel/common/math/VectorText.h"
#include "vantorel/platform/core/Vectors.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Vantorel::Common {

/// A 2D vector of floats. Two vectors are equal when every component differs by less than
/// `MathUtils::Epsilon`, so a NaN component is never equal, not even to itself.
struct Float2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Float2() = default;
    constexpr Float2(float xValue, float yValue)
        : x(xValue)
        , y(yValue) {}
    constexpr Float2(Int2 vector) // NOLINT(google-explicit-constructor): widening, as for numbers
        : Float2(static_cast<float>(vector.x), static_cast<float>(vector.y)) {}
    constexpr Float2(Platform::Vector2 vector) // NOLINT(google-explicit-constructor): interchangeable
        : Float2(vector.x, vector.y) {}

    /// Truncates each component toward zero; NaN gives 0, and out of range the nearest end.
    constexpr explicit operator Int2() const { return {Int32Math::FromFloat(x), Int32Math::FromFloat(y)}; }
    constexpr operator Platform::Vector2() const { return {x, y}; } // NOLINT(google-explicit-constructor)

    static constexpr Float2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Float2 One() { return {1.0f, 1.0f}; }
    static constexpr Float2 Up() { return {0.0f, 1.0f}; }
    static constexpr Float2 Down() { return {0.0f, -1.0f}; }
    static constexpr Float2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Float2 Right() { return {1.0f, 0.0f}; }
    static constexpr Float2 PositiveInfinity() {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        return {infinity, infinity};
    }
    static constexpr Float2 NegativeInfinity() { return -PositiveInfinity(); }

    static constexpr float DistanceSquared(Float2 a, Float2 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy;
    }
    static float Distance(Float2 a, Float2 b) { return std::sqrt(DistanceSquared(a, b)); }

    constexpr bool Equals(Float2 other) const {
        return MathUtils::NearlyEqual(x, other.x) && MathUtils::NearlyEqual(y, other.y);
    }
    friend constexpr bool operator==(Float2 a, Float2 b) { return a.Equals(b); }

    /// "(x, y)".
    std::string ToString() const { return VectorText(x, y); }

    friend constexpr Float2 operator+(Float2 a, Float2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Float2 operator-(Float2 a, Float2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Float2 operator-(Float2 v) { return {-v.x, -v.y}; }
    friend constexpr Float2 operator*(Float2 a, Float2 b) { return {a.x * b.x, a.y * b.y}; }

    /// The scale is an integer, converted to float first.
    friend constexpr Float2 operator*(Float2 v, std::int32_t scale) {
        const auto s = static_cast<float>(scale);
        return {v.x * s, v.y * s};
    }
    friend constexpr Float2 operator*(std::int32_t scale, Float2 v) {
        const auto s = static_cast<float>(scale);
        return {s * v.x, s * v.y};
    }
    friend constexpr Float2 operator/(Float2 v, std::int32_t scale) {
        const auto s = static_cast<float>(scale);
        return {v.x / s, v.y / s};
    }

    // The scale is an integer: a float scale would be truncated silently, so it does not compile.
    friend Float2 operator*(Float2, float) = delete;
    friend Float2 operator*(Float2, double) = delete;
    friend Float2 operator*(float, Float2) = delete;
    friend Float2 operator*(double, Float2) = delete;
    friend Float2 operator/(Float2, float) = delete;
    friend Float2 operator/(Float2, double) = delete;
};

} // namespace Vantorel::Common

template <>
struct std::hash<Vantorel::Common::Float2> {
    std::size_t operator()(const Vantorel::Common::Float2& v) const noexcept {
        return Vantorel::Common::HashValues(v.x, v.y);
    }
};
