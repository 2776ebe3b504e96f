#pragma once

#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Component.h"

#include <optional>

namespace Vantorel::Platform {

/// An agent that moves its scene object over a navigation mesh. A host implements it over its own
/// navigation system.
class NavMeshAgent : public Component {
public:
    [[nodiscard]] virtual float GetSpeed() const = 0;
    virtual void SetSpeed(float unitsPerSecond) = 0;
    [[nodiscard]] virtual float GetStoppingDistance() const = 0;
    virtual void SetStoppingDistance(float distance) = 0;
    /// A stopped agent keeps its path but does not move along it.
    [[nodiscard]] virtual bool IsStopped() const = 0;
    virtual void SetIsStopped(bool stopped) = 0;
    [[nodiscard]] virtual Vector3 GetDestination() const = 0;
    /// Asks for a path to `destination`; false when no path can be asked for.
    virtual bool SetDestination(Vector3 destination) = 0;
    /// A path was asked for and is not computed yet.
    [[nodiscard]] virtual bool IsPathPending() const = 0;
    /// Along the current path, in units; infinite while unknown.
    [[nodiscard]] virtual float GetRemainingDistance() const = 0;
    [[nodiscard]] virtual bool GetUpdateRotation() const = 0;
    virtual void SetUpdateRotation(bool update) = 0;
    [[nodiscard]] virtual bool GetUpdateUpAxis() const = 0;
    virtual void SetUpdateUpAxis(bool update) = 0;
};

/// The navigation mesh of a scene, as the engine offers it.
class NavMesh {
public:
    NavMesh() = default;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    virtual ~NavMesh() = default;

    /// The nearest point on the mesh within `maxDistance` of `position`, over all areas, or none.
    [[nodiscard]] virtual std::optional<Vector3> SamplePosition(Vector3 position,
                                                                float maxDistance) const = 0;
};

} // namespace Vantorel::Platform
