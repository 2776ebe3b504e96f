#pragma once

// Inside the physics adapter only: it brings in Bullet's headers, which the adapter keeps to itself.

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Quaternion.h"
#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Collision.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace Vantorel::Adapters::Bullet {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule };

/// The shape a collider asks for, in its object's space. `extents` are the box's half edges; the
/// sphere's radius in x; the capsule's radius in x and half its straight middle in y. All finite, none
/// negative.
struct ColliderGeometry {
    ShapeKind kind = ShapeKind::Box;
    Platform::Vector3 center;
    Platform::Vector3 extents;

    friend bool operator==(const ColliderGeometry&, const ColliderGeometry&) = default;
};

/// Where the collider's object is in the world.
struct ColliderPose {
    Platform::Vector3 position;
    Platform::Quaternion rotation; // of unit length

    friend bool operator==(const ColliderPose&, const ColliderPose&) = default;
};

/// The kind of shape the collider's class stands for; none for classes this adapter cannot build.
[[nodiscard]] std::optional<ShapeKind> ShapeKindOf(const Platform::Collider& collider);
/// The collider's shape now; none while one of its sizes is not finite. Negative sizes count as
/// positive.
[[nodiscard]] std::optional<ColliderGeometry> ReadGeometry(const Platform::Collider& collider,
                                                           ShapeKind kind);
/// The collider's object's place and turn now; none while they are not finite.
[[nodiscard]] std::optional<ColliderPose> ReadPose(const Platform::Collider& collider);

/// One collider's collision object in the collision world: it enters the world when made and leaves
/// it on `Leave` or when destroyed. Bullet's user pointer of the collision object leads back here.
///
/// Between syncs it keeps what the last sync read; the collider itself is reached through a handle,
/// so a body outlives its collider safely.
class ColliderBody {
public:
    /// `serial` ranks bodies, older ones lower; it is never reused.
    ColliderBody(btCollisionWorld& world, Platform::Collider& collider, const ColliderGeometry& geometry,
                 const ColliderPose& pose, std::uint64_t serial, std::uint64_t stamp);
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;
    ~ColliderBody();

    /// The body whose collision object this is.
    [[nodiscard]] static const ColliderBody& Of(const btCollisionObject& object) {
        return *static_cast<const ColliderBody*>(object.getUserPointer());
    }

    /// Takes this sync's shape, pose and trigger flag of its collider. `deltaTime` (seconds since the
    /// last sync, 0 for none) turns the move into a velocity. Only a body that moved or changed shape
    /// stays awake, so resting pairs cost the narrow phase nothing.
    void Update(const Platform::Collider& collider, const ColliderGeometry& geometry,
                const ColliderPose& pose, float deltaTime, std::uint64_t stamp);

    /// Takes the collision object out of the world; the body stays readable.
    void Leave();

    /// Whether this body stands for `component`, and not for one that was freed at the same address.
    /// The address is compared first: it is the cheaper test, and most often tells.
    [[nodiscard]] bool Tracks(const Platform::Component& component) const {
        return key_ == &component && handle_.Get() != nullptr;
    }
    /// The address of the collider this body was made for; only compared, never followed.
    [[nodiscard]] const Platform::Component* GetKey() const { return key_; }
    [[nodiscard]] const Platform::Handle<Platform::Collider>& GetCollider() const { return handle_; }
    /// Valid during the sync that read the body; two bodies of one object never touch.
    [[nodiscard]] const Platform::SceneObject* GetOwner() const { return owner_; }
    [[nodiscard]] ShapeKind GetKind() const { return geometry_.kind; }
    [[nodiscard]] std::uint64_t GetSerial() const { return serial_; }
    [[nodiscard]] std::uint64_t GetStamp() const { return stamp_; }
    [[nodiscard]] bool IsTrigger() const { return trigger_; }
    /// Of the object, in units per second, from its move between the last two syncs.
    [[nodiscard]] Platform::Vector3 GetVelocity() const { return velocity_; }

    /// Whether a ray from `origin` may meet this body: its collider is still enabled on an active
    /// object of a layer in `layers`, and does not hold `origin` (surface included).
    [[nodiscard]] bool AcceptsRay(const btVector3& origin, std::uint32_t layers) const;

private:
    [[nodiscard]] bool Contains(const btVector3& point) const;
    void Place(const ColliderPose& pose);
    void Reshape(const ColliderGeometry& geometry);
    void SetAwake(bool awake);

    btCollisionWorld& world_;
    Platform::Handle<Platform::Collider> handle_;
    const Platform::Component* key_;
    const Platform::SceneObject* owner_;
    btCollisionObject object_;
    std::unique_ptr<btCollisionShape> shape_;
    ColliderGeometry geometry_;
    ColliderPose pose_;
    Platform::Vector3 velocity_;
    std::uint64_t serial_;
    std::uint64_t stamp_; // the last sync that found the collider
    bool trigger_;
    bool inWorld_ = false;
};

} // namespace Vantorel::Adapters::Bullet
