/*
 * Models an integer triple that can be added, subtracted, scaled by an integer, compared and
 * hashed. As in the 2D type, each component goes through Int32Math, so overflow and zero divisors
 * have defined results. Moving between two and three dimensions takes an explicit cast because it
 * invents or loses z, while the platform's integer vector converts implicitly both ways.
 */
#pragma once

#include "vantorel/common/math/HashUtils.h"
#include "vantorel/common/math/Int2.h"
#include "vantorel/common/math/Int32Math.h"
#include "vantorel/common/math/VectorText.h"
#include "vantorel/platform/core/Vectors.h"

#include <cstdint>
#include <string>

namespace Vantorel::Common {

/// A 3D vector of 32-bit integers with exact equality; a grid coordinate, so it has no negation and
/// no componentwise product or quotient. Arithmetic wraps on overflow, and a zero divisor gives 0.
struct Int3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr Int3() = default;
    constexpr Int3(std::int32_t xValue, std::int32_t yValue, std::int32_t zValue)
        : x(xValue)
        , y(yValue)
        , z(zValue) {}
    /// z = 0.
    constexpr explicit Int3(Int2 vector)
        : Int3(vector.x, vector.y, 0) {}
    // Implicit together with the conversion operator below, so platform calls take and return this
    // type without casts.
    constexpr Int3(Platform::Vector3Int vector) // NOLINT(google-explicit-constructor): interchangeable
        : Int3(vector.x, vector.y, vector.z) {}

    /// Drops z.
    constexpr explicit operator Int2() const { return {x, y}; }
    constexpr operator Platform::Vector3Int() const {
        return {x, y, z};
    } // NOLINT(google-explicit-constructor)

    static constexpr Int3 Zero() { return {0, 0, 0}; }
    static constexpr Int3 One() { return {1, 1, 1}; }
    static constexpr Int3 Up() { return {0, 1, 0}; }
    static constexpr Int3 Down() { return {0, -1, 0}; }
    static constexpr Int3 Left() { return {-1, 0, 0}; }
    static constexpr Int3 Right() { return {1, 0, 0}; }
    // Forward is +z and Up is +y, the same axes that Float3 uses.
    static constexpr Int3 Forward() { return {0, 0, 1}; }
    static constexpr Int3 Back() { return {0, 0, -1}; }

    // Exact comparison, unlike the tolerance in Float3, which makes the type fit for use as a hash
    // key.
    constexpr bool Equals(Int3 other) const { return x == other.x && y == other.y && z == other.z; }
    friend constexpr bool operator==(Int3 a, Int3 b) { return a.Equals(b); }

    /// "(x, y, z)".
    std::string ToString() const { return VectorText(x, y, z); }

    friend constexpr Int3 operator+(Int3 a, Int3 b) {
        using namespace Int32Math;
        return {Add(a.x, b.x), Add(a.y, b.y), Add(a.z, b.z)};
    }
    friend constexpr Int3 operator-(Int3 a, Int3 b) {
        using namespace Int32Math;
        return {Subtract(a.x, b.x), Subtract(a.y, b.y), Subtract(a.z, b.z)};
    }
    // (1, -2, 3) * 4 is (4, -8, 12).
    friend constexpr Int3 operator*(Int3 v, std::int32_t k) {
        using namespace Int32Math;
        return {Multiply(v.x, k), Multiply(v.y, k), Multiply(v.z, k)};
    }
    friend constexpr Int3 operator*(std::int32_t k, Int3 v) { return v * k; }
    // One divisor serves all three components, so k = 0 gives (0, 0, 0). Otherwise the quotient
    // goes toward zero: (5, -5, 1) / 2 is (2, -2, 0).
    friend constexpr Int3 operator/(Int3 v, std::int32_t k) {
        using namespace Int32Math;
        return {Divide(v.x, k), Divide(v.y, k), Divide(v.z, k)};
    }

    // A float factor would be truncated silently; scale a Float3 instead.
    friend Int3 operator*(Int3, float) = delete;
    // The double overloads stop a literal such as 0.5 from being cut to the integer 0.
    friend Int3 operator*(Int3, double) = delete;
    friend Int3 operator*(float, Int3) = delete;
    friend Int3 operator*(double, Int3) = delete;
    friend Int3 operator/(Int3, float) = delete;
    friend Int3 operator/(Int3, double) = delete;
};

} // namespace Vantorel::Common

template <>
struct std::hash<Vantorel::Common::Int3> {
    // Folds x, then y, then z. A component that takes part in Equals may be left out here, but one
    // that does not must stay out, or equal vectors could hash differently.
    std::size_t operator()(const Vantorel::Common::Int3& v) const noexcept {
        return Vantorel::Common::HashValues(v.x, v.y, v.z);
    }
};
