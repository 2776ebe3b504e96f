#pragma once

#include "vantorel/common/math/Float3.h"
#include "vantorel/platform/core/Vectors.h"

#include <cmath>

// The engine's vector steps that the movement actions take, in the order of float operations that
// keeps their results the same on every device.
namespace Vantorel::Cognara::Lib::Detail {

/// `v` scaled to length 1; zero for a length of 1e-5 or less.
[[nodiscard]] inline Platform::Vector3 Normalized(Platform::Vector3 v) {
    Common::Float3 unit(v);
    unit.Normalize();
    return unit;
}

/// Below this squared length a vector counts as zero (the engine's tolerant vector equality).
constexpr float kZeroSquaredLength = 1e-10f;

[[nodiscard]] inline float SquaredLength(Platform::Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

/// `current` moved towards `target` by at most `maxStep`; `target` itself when it is that near.
[[nodiscard]] inline Platform::Vector3 MoveTowards(Platform::Vector3 current, Platform::Vector3 target,
                                                   float maxStep) {
    const Platform::Vector3 offset = target - current;
    const float squaredDistance = SquaredLength(offset);
    if (squaredDistance == 0.0f || (maxStep >= 0.0f && squaredDistance <= maxStep * maxStep)) {
        return target;
    }
    const float distance = std::sqrt(squaredDistance);
    return {current.x + offset.x / distance * maxStep, current.y + offset.y / distance * maxStep,
            current.z + offset.z / distance * maxStep};
}

} // namespace Vantorel::Cognara::Lib::Detail
