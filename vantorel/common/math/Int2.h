/*
 * Gives integer pairs value semantics: arithmetic, comparison, lengths, text and hashing. The
 * operators work component by component and hand the sums, products and quotients to Int32Math,
 * which defines the result where plain int32 arithmetic would not. Lengths and distances leave the
 * integers and come back as float. Conversion to and from the platform's integer vector is
 * implicit, so the two mix freely in calls.
 */
#pragma once

#include "vantorel/common/math/HashUtils.h"
#include "vantorel/common/math/Int32Math.h"
#include "vantorel/common/math/VectorText.h"
#include "vantorel/platform/core/Vectors.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Vantorel::Common {

/// A 2D vector of 32-bit integers with exact equality. Arithmetic wraps on overflow, and a zero
/// divisor gives 0 in that component.
struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Int2() = default;
    constexpr Int2(std::int32_t xValue, std::int32_t yValue)
        : x(xValue)
        , y(yValue) {}
    constexpr Int2(Platform::Vector2Int vector) // NOLINT(google-explicit-constructor): interchangeable
        : Int2(vector.x, vector.y) {}
    constexpr operator Platform::Vector2Int() const { return {x, y}; } // NOLINT(google-explicit-constructor)

    static constexpr Int2 Zero() { return {0, 0}; }
    static constexpr Int2 One() { return {1, 1}; }
    static constexpr Int2 Up() { return {0, 1}; }
    static constexpr Int2 Down() { return {0, -1}; }
    static constexpr Int2 Left() { return {-1, 0}; }
    static constexpr Int2 Right() { return {1, 0}; }

    constexpr void Set(std::int32_t xValue, std::int32_t yValue) {
        x = xValue;
        y = yValue;
    }

    /// x*x + y*y, summed in 32-bit integers, then converted.
    constexpr float LengthSquared() const {
        using namespace Int32Math;
        // (3, 4) gives 9 + 16 = 25, and Length then gives 5. The result is the true square while
        // the integer sum stays within 2147483647.
        return static_cast<float>(Add(Multiply(x, x), Multiply(y, y)));
    }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// The differences are integers; their squares and sum are taken in float.
    static constexpr float DistanceSquared(Int2 a, Int2 b) {
        // Converting before squaring keeps large gaps from wrapping: a difference of 50000 squares
        // to 2500000000, which is beyond int32 but fits a float.
        const auto dx = static_cast<float>(Int32Math::Subtract(a.x, b.x));
        const auto dy = static_cast<float>(Int32Math::Subtract(a.y, b.y));
        return dx * dx + dy * dy;
    }
    static float Distance(Int2 a, Int2 b) { return std::sqrt(DistanceSquared(a, b)); }

    constexpr bool Equals(Int2 other) const { return x == other.x && y == other.y; }
    friend constexpr bool operator==(Int2 a, Int2 b) { return a.Equals(b); }

    /// "(x, y)".
    std::string ToString() const { return VectorText(x, y); }

    friend constexpr Int2 operator+(Int2 a, Int2 b) {
        using namespace Int32Math;
        return {Add(a.x, b.x), Add(a.y, b.y)};
    }
    friend constexpr Int2 operator-(Int2 a, Int2 b) {
        using namespace Int32Math;
        return {Subtract(a.x, b.x), Subtract(a.y, b.y)};
    }
    // The lowest int32 has no positive counterpart and stays as it is.
    friend constexpr Int2 operator-(Int2 v) {
        using namespace Int32Math;
        return {Negate(v.x), Negate(v.y)};
    }
    friend constexpr Int2 operator*(Int2 a, Int2 b) {
        using namespace Int32Math;
        return {Multiply(a.x, b.x), Multiply(a.y, b.y)};
    }
    friend constexpr Int2 operator*(Int2 v, std::int32_t k) {
        using namespace Int32Math;
        return {Multiply(v.x, k), Multiply(v.y, k)};
    }
    // The order of the factors makes no difference, even when the product wraps, so this reuses
    // the form above.
    friend constexpr Int2 operator*(std::int32_t k, Int2 v) { return v * k; }
    // Each component has its own divisor, so one zero leaves the other quotient intact: (7, 9) /
    // (2, 0) is (3, 0).
    friend constexpr Int2 operator/(Int2 a, Int2 b) {
        using namespace Int32Math;
        return {Divide(a.x, b.x), Divide(a.y, b.y)};
    }
    // Quotients go toward zero, not down: (-7, 7) / 2 is (-3, 3). Code that maps positions to
    // cells must allow for -1, 0 and 1 all giving 0 when divided by 2.
    friend constexpr Int2 operator/(Int2 v, std::int32_t k) {
        using namespace Int32Math;
        return {Divide(v.x, k), Divide(v.y, k)};
    }

    // A float factor would be truncated silently; scale a Float2 instead.
    friend Int2 operator*(Int2, float) = delete;
    // Without these deletions (3, 5) * 0.5 would pick the int32 overload, turn 0.5 into 0 and give
    // (0, 0).
    friend Int2 operator*(Int2, double) = delete;
    friend Int2 operator*(float, Int2) = delete;
    friend Int2 operator*(double, Int2) = delete;
    friend Int2 operator/(Int2, float) = delete;
    friend Int2 operator/(Int2, double) = delete;
};

} // namespace Vantorel::Common

template <>
struct std::hash<Vantorel::Common::Int2> {
    // Agrees with the exact equality above, since equal vectors feed the same values in the same
    // order.
    std::size_t operator()(const Vantorel::Common::Int2& v) const noexcept {
        return Vantorel::Common::HashValues(v.x, v.y);
    }
};
