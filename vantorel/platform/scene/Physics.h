#pragma once

#include "vantorel/platform/core/LayerMask.h"
#include "vantorel/platform/core/Vectors.h"

#include <optional>

namespace Vantorel::Platform {

class Collider;

/// The first shape a ray met.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr; // never null in a hit; its scene object is the object hit
};

/// The 3D physics queries of a scene, as the engine offers them. A host implements it over its own
/// physics and installs it with `Scene::SetPhysics`.
class Physics {
public:
    Physics() = default;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    virtual ~Physics() = default;

    /// The nearest collider (triggers included) of the selected layers that the ray from `origin`
    /// along the unit `direction` meets within `maxDistance`. A collider that the origin lies inside
    /// is not met.
    [[nodiscard]] virtual std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                                            float maxDistance, LayerMask layers) const = 0;
};

} // namespace Vantorel::Platform
