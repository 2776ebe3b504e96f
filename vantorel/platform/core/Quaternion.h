#pragma once

#include "vantorel/platform/core/Vectors.h"

#include <cmath>

namespace Vantorel::Platform {

namespace Detail {
constexpr float kDegreesToRadians = 0.017453292519943295f;

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vector3 v) {
    return std::sqrt(Dot(v, v));
}
} // namespace Detail

/// A rotation as a unit quaternion. Axes as in `Vector3`: x right, y up, z forward; a positive angle
/// about up turns forward towards right, a positive angle about right turns forward downwards.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {}; }

    /// A rotation of `degrees` about `axis` (any length but zero; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const float length = Detail::Length(axis);
        if (length == 0.0f) {
            return Identity();
        }
        const float half = degrees * Detail::kDegreesToRadians * 0.5f;
        const float s = std::sin(half) / length;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    /// Angles in degrees, applied about z (roll) first, then x (pitch), then y (yaw).
    static Quaternion Euler(float pitch, float yaw, float roll) {
        return AngleAxis(yaw, Vector3::Up()) * AngleAxis(pitch, Vector3::Right()) *
               AngleAxis(roll, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    /// The rotation whose forward is `forward` and whose up lies as close to `up` as it can. A zero
    /// `forward` gives the identity; a `forward` along `up` keeps forward and picks some up.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        const float forwardLength = Detail::Length(forward);
        if (forwardLength == 0.0f) {
            return Identity();
        }
        const Vector3 f = forward * (1.0f / forwardLength);
        Vector3 r = Detail::Cross(up, f);
        float rightLength = Detail::Length(r);
        if (rightLength < 1e-6f) {
            r = Detail::Cross(std::fabs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward(), f);
            rightLength = Detail::Length(r);
        }
        r = r * (1.0f / rightLength);
        return FromBasis(r, Detail::Cross(f, r), f);
    }

    /// The opposite rotation (the conjugate, for a unit quaternion).
    [[nodiscard]] constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    [[nodiscard]] Quaternion Normalized() const {
        const float length = std::sqrt(x * x + y * y + z * z + w * w);
        if (length == 0.0f) {
            return Identity();
        }
        const float s = 1.0f / length;
        return {x * s, y * s, z * s, w * s};
    }

    /// `a * b` rotates by `b` first, then by `a`.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    /// Rotates `v`.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Detail::Cross(u, v) * 2.0f;
        return v + t * q.w + Detail::Cross(u, t);
    }

    friend constexpr bool operator==(Quaternion, Quaternion) = default;

private:
    /// The rotation that takes the axes right, up and forward onto `r`, `u` and `f` (orthonormal).
    static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
        const float trace = r.x + u.y + f.z;
        if (trace > 0.0f) {
            const float s = std::sqrt(trace + 1.0f) * 2.0f;
            return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        }
        if (r.x > u.y && r.x > f.z) {
            const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
            return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        }
        if (u.y > f.z) {
            const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
            return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        }
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
};

} // namespace Vantorel::Platform
