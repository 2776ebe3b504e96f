#pragma once

// Inside the physics adapter only: it brings in Bullet's headers, which the adapter keeps to itself.

#include "vantorel/adapters/bullet/ColliderBody.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Vantorel::Platform {
class Scene;
class SceneObject;
} // namespace Vantorel::Platform

namespace Vantorel::Adapters::Bullet {

/// The bodies of a scene's colliders, kept in step by walking the scene at each sync: a collider that
/// is enabled on an active object gets a body, one that no longer is loses it.
///
/// A steady scene is cheap to walk: the colliders come in the order of the sync before, so each is
/// matched with the next body by its address, and the class of each component is recognised from a
/// short list of the classes seen. Only a change falls back on the index of bodies by collider.
class SceneColliders {
public:
    explicit SceneColliders(btCollisionWorld& world)
        : world_(world) {}
    SceneColliders(const SceneColliders&) = delete;
    SceneColliders& operator=(const SceneColliders&) = delete;
    ~SceneColliders();

    /// Brings the bodies in step with `scene`. Bodies that lose their collider leave the world at
    /// once and stay readable until `Release`.
    void Sync(Platform::Scene& scene, float deltaTime);
    /// Frees the bodies that left the world in the last sync.
    void Release() { retired_.clear(); }

    [[nodiscard]] bool IsEmpty() const { return bodies_.empty(); }

private:
    /// What components of one class are to the physics.
    struct ClassKind {
        const std::type_info* type;
        std::optional<ShapeKind> kind; // none: not a collider, or one with no shape built here
    };

    void Visit(Platform::SceneObject& object, float deltaTime);
    void Track(Platform::Collider& collider, ColliderBody* body, ShapeKind kind, float deltaTime);
    [[nodiscard]] ColliderBody* Find(const Platform::Collider& collider);
    [[nodiscard]] std::optional<ShapeKind> KindOf(const Platform::Component& component);
    void Sweep();

    btCollisionWorld& world_;
    std::vector<std::unique_ptr<ColliderBody>> bodies_; // in the order they were made
    std::vector<std::unique_ptr<ColliderBody>> retired_;
    std::unordered_map<const Platform::Component*, ColliderBody*> index_; // by GetKey()
    std::vector<ColliderBody*> order_;                                    // as the last sync met them
    std::vector<ColliderBody*> visited_;                                  // as this sync meets them
    std::vector<ClassKind> classes_;
    std::size_t next_ = 0;     // in order_: the body the walk expects next
    std::uint64_t stamp_ = 0;  // counts syncs
    std::uint64_t serial_ = 0; // counts bodies made
};

} // namespace Vantorel::Adapters::Bullet
