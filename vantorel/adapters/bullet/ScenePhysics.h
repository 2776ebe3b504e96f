#pragma once

#include "vantorel/platform/scene/Physics.h"

#include <memory>
#include <optional>

namespace Vantorel::Platform {
class Scene;
}

namespace Vantorel::Adapters::Bullet {

/// A scene's 3D physics over Bullet's collision world: ray casts against the scene's colliders, and
/// the contact and trigger callbacks of their objects. It has no dynamics: the host moves the objects.
///
/// Box, sphere and capsule colliders (and classes derived from them) take part while they are enabled
/// on an active object; other collider classes are not seen. Each follows its object's world place and
/// turn (transforms have no scale), its centre and size, its object's layer and its trigger flag.
///
/// Made on a scene, it installs itself as the scene's physics and uninstalls itself when destroyed;
/// the scene must outlive it. The host then syncs it once a frame (or once per fixed step), after
/// moving things, on the scene's thread:
///
///     Scene scene;
///     ScenePhysics physics(scene); // scene.GetPhysics() == &physics
///     ...
///     scene.Step(deltaTime);
///     physics.Sync(deltaTime);
///
/// A steady scene (the same colliders touching, moving or not) syncs and casts rays without
/// allocating.
class ScenePhysics final : public Platform::Physics {
public:
    explicit ScenePhysics(Platform::Scene& scene);
    ~ScenePhysics() override;

    /// Brings the collision world in step with the scene, then calls back the objects whose
    /// colliders began, went on or stopped touching since the last sync:
    /// - OnContactBegan on both objects of a pair the first sync it touches, OnContactStayed each
    ///   later sync, OnContactEnded the first sync it does not: when the two separate, or one
    ///   collider is disabled, its object deactivated or destroyed. Each object is told of the other
    ///   object and its collider; the contact points' normals point away from the other, and
    ///   `relativeVelocity` is the other object's velocity less this one's, from their moves between
    ///   the last two syncs. An ended contact has no points.
    /// - Pairs where either collider is a trigger get OnTriggerBegan, OnTriggerStayed and
    ///   OnTriggerEnded instead.
    /// Colliders of one object never touch each other. Pairs are called back in the order their
    /// colliders were first seen, the older collider's object first.
    ///
    /// Callbacks may change or destroy anything. A collider gone by the time its turn comes is not
    /// called back, nor named to the other side: a pair whose collider was freed ends without a word,
    /// there being nothing left to name. Colliders whose transform or size is not finite are left out
    /// until they are.
    ///
    /// `deltaTime` is in seconds since the last sync, for the velocities; 0 gives zero velocities.
    /// Throws std::invalid_argument for a negative or NaN `deltaTime`, std::logic_error when called
    /// from inside its own callbacks.
    void Sync(float deltaTime);

    /// Meets colliders where the last sync left them; one disabled, deactivated or destroyed since is
    /// not met, and the layers are those of the objects now. `direction` need not be of unit length (it is
    /// normalised); a zero one meets nothing, as do a `maxDistance` that is not above 0 and an empty mask.
    /// Triggers are met.
    [[nodiscard]] std::optional<Platform::RaycastHit> Raycast(Platform::Vector3 origin,
                                                              Platform::Vector3 direction, float maxDistance,
                                                              Platform::LayerMask layers) const override;

private:
    class World;

    Platform::Scene& scene_;
    std::unique_ptr<World> world_;
    bool syncing_ = false;
};

} // namespace Vantorel::Adapters::Bullet
