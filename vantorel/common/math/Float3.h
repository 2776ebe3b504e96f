#pragma once

#include "vantorel/common/math/Float2.h"
#include "vantorel/common/math/HashUtils.h"
#include "vantorel/common/math/Int3.h"
#include "vantorel/common/math/Int32Math.h"
#include "vantorel/common/math/MathUtils.h"
#include "vantorel/common/math/VectorText.h"
#include "vantorel/platform/core/Vectors.h"

#include <cmath>
#include <limits>
#include <string>

namespace Vantorel::Common {

/// A 3D vector of floats; y is up and z forward, as in the engine. Two vectors are equal when every
/// component differs by less than `MathUtils::Epsilon`, so a NaN component is never equal.
struct Float3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Float3() = default;
    constexpr Float3(float xValue, float yValue, float zValue)
        : x(xValue)
        , y(yValue)
        , z(zValue) {}
    /// z = 0.
    constexpr explicit Float3(Float2 vector)
        : Float3(vector.x, vector.y, 0.0f) {}
    constexpr Float3(Int3 vector) // NOLINT(google-explicit-constructor): widening, as for numbers
        : Float3(static_cast<float>(vector.x), static_cast<float>(vector.y), static_cast<float>(vector.z)) {}
    constexpr Float3(Platform::Vector3 vector) // NOLINT(google-explicit-constructor): interchangeable
        : Float3(vector.x, vector.y, vector.z) {}

    /// Truncates each component toward zero; NaN gives 0, and out of range the nearest end.
    constexpr explicit operator Int3() const {
        using Int32Math::FromFloat;
        return {FromFloat(x), FromFloat(y), FromFloat(z)};
    }
    /// Drops z.
    constexpr explicit operator Float2() const { return {x, y}; }
    constexpr operator Platform::Vector3() const { return {x, y, z}; } // NOLINT(google-explicit-constructor)

    static constexpr Float3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Float3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Float3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Float3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Float3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Float3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Float3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Float3 Back() { return -Forward(); }
    static constexpr Float3 PositiveInfinity() {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        return {infinity, infinity, infinity};
    }
    static constexpr Float3 NegativeInfinity() { return -PositiveInfinity(); }

    constexpr float LengthSquared() const { return (x * x + y * y) + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Scales to length 1 in place; a vector of length `MathUtils::Epsilon` or less becomes zero.
    void Normalize() {
        const float length = Length();
        if (length > MathUtils::Epsilon) {
            x = x / length;
            y = y / length;
            z = z / length;
        } else {
            *this = Zero();
        }
    }

    static constexpr float DistanceSquared(Float3 a, Float3 b) { return (a - b).LengthSquared(); }
    static float Distance(Float3 a, Float3 b) { return (a - b).Length(); }

    constexpr bool Equals(Float3 other) const {
        return MathUtils::NearlyEqual(x, other.x) && MathUtils::NearlyEqual(y, other.y) &&
               MathUtils::NearlyEqual(z, other.z);
    }
    friend constexpr bool operator==(Float3 a, Float3 b) { return a.Equals(b); }

    /// "(x, y, z)".
    std::string ToString() const { return VectorText(x, y, z); }

    friend constexpr Float3 operator+(Float3 a, Float3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Float3 operator-(Float3 a, Float3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Float3 operator-(Float3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Float3 operator*(Float3 a, Float3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Float3 operator*(Float3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Float3 operator*(float s, Float3 v) { return {s * v.x, s * v.y, s * v.z}; }
    friend constexpr Float3 operator/(Float3 a, Float3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    friend constexpr Float3 operator/(Float3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    /// (s / x, s / y, s / z).
    friend constexpr Float3 operator/(float s, Float3 v) { return {s / v.x, s / v.y, s / v.z}; }
};

} // namespace Vantorel::Common

template <>
struct std::hash<Vantorel::Common::Float3> {
    std::size_t operator()(const Vantorel::Common::Float3& v) const noexcept {
        return Vantorel::Common::HashValues(v.x, v.y, v.z);
    }
};
