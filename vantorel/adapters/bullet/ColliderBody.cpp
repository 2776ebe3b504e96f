#include "vantorel/adapters/bullet/ColliderBody.h"

#include "vantorel/platform/scene/SceneObject.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace Vantorel::Adapters::Bullet {

using Platform::BoxCollider;
using Platform::CapsuleCollider;
using Platform::Collider;
using Platform::Quaternion;
using Platform::SphereCollider;
using Platform::Vector3;

namespace {

// Bullet rounds a box's edges by its margin, which rays see; a millimetre keeps its ray test sound
// and the box all but sharp. Without a margin, or inside one, a ray meets nothing: a box thinner than
// two margins (a floor of no thickness) is made that thick.
constexpr float kBoxMargin = 0.001f;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 Absolute(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry) {
    const Vector3 e = geometry.extents;
    switch (geometry.kind) {
    case ShapeKind::Box: {
        const Vector3 thick{std::max(e.x, kBoxMargin), std::max(e.y, kBoxMargin), std::max(e.z, kBoxMargin)};
        auto box = std::make_unique<btBoxShape>(ToBullet(thick));
        box->setMargin(kBoxMargin);
        return box;
    }
    case ShapeKind::Sphere:
        return std::make_unique<btSphereShape>(e.x);
    case ShapeKind::Capsule: // upright, along y, as Bullet's capsule is
        return std::make_unique<btCapsuleShape>(e.x, 2.0f * e.y);
    }
    return nullptr;
}

} // namespace

std::optional<ShapeKind> ShapeKindOf(const Collider& collider) {
    if (dynamic_cast<const BoxCollider*>(&collider) != nullptr) {
        return ShapeKind::Box;
    }
    if (dynamic_cast<const SphereCollider*>(&collider) != nullptr) {
        return ShapeKind::Sphere;
    }
    if (dynamic_cast<const CapsuleCollider*>(&collider) != nullptr) {
        return ShapeKind::Capsule;
    }
    return std::nullopt;
}

std::optional<ColliderGeometry> ReadGeometry(const Collider& collider, ShapeKind kind) {
    ColliderGeometry geometry{kind, {}, {}};
    switch (kind) {
    case ShapeKind::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        geometry.center = box.GetCenter();
        geometry.extents = Absolute(box.GetSize()) * 0.5f;
        break;
    }
    case ShapeKind::Sphere: {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        geometry.center = sphere.GetCenter();
        geometry.extents = {std::fabs(sphere.GetRadius()), 0.0f, 0.0f};
        break;
    }
    case ShapeKind::Capsule: {
        // The height runs from end to end, caps included; one shorter than its width is a ball.
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        const float radius = std::fabs(capsule.GetRadius());
        geometry.center = capsule.GetCenter();
        geometry.extents = {radius, std::max(0.0f, std::fabs(capsule.GetHeight()) * 0.5f - radius), 0.0f};
        break;
    }
    }
    if (!IsFinite(geometry.center) || !IsFinite(geometry.extents)) {
        return std::nullopt;
    }
    return geometry;
}

std::optional<ColliderPose> ReadPose(const Collider& collider) {
    const Platform::Transform& transform = collider.GetSceneObject().GetTransform();
    const Quaternion rotation = transform.GetRotation();
    const ColliderPose pose{transform.GetPosition(), rotation.Normalized()};
    if (!IsFinite(pose.position) || !std::isfinite(rotation.x) || !std::isfinite(rotation.y) ||
        !std::isfinite(rotation.z) || !std::isfinite(rotation.w)) {
        return std::nullopt;
    }
    return pose;
}

ColliderBody::ColliderBody(btCollisionWorld& world, Collider& collider, const ColliderGeometry& geometry,
                           const ColliderPose& pose, std::uint64_t serial, std::uint64_t stamp)
    : world_(world)
    , handle_(&collider)
    , key_(&collider)
    , owner_(&collider.GetSceneObject())
    , shape_(MakeShape(geometry))
    , geometry_(geometry)
    , pose_(pose)
    , serial_(serial)
    , stamp_(stamp)
    , trigger_(collider.IsTrigger()) {
    object_.setUserPointer(this);
    object_.setCollisionShape(shape_.get());
    Place(pose);
    world_.addCollisionObject(&object_);
    inWorld_ = true;
}

ColliderBody::~ColliderBody() {
    Leave();
}

void ColliderBody::Leave() {
    if (inWorld_) {
        world_.removeCollisionObject(&object_);
        inWorld_ = false;
    }
}

void ColliderBody::Update(const Collider& collider, const ColliderGeometry& geometry,
                          const ColliderPose& pose, float deltaTime, std::uint64_t stamp) {
    stamp_ = stamp;
    trigger_ = collider.IsTrigger();
    velocity_ = deltaTime > 0.0f ? (pose.position - pose_.position) * (1.0f / deltaTime) : Vector3{};
    const bool moved = !(pose == pose_) || !(geometry.center == geometry_.center);
    const bool reshaped = !(geometry.extents == geometry_.extents);
    if (moved || reshaped) {
        geometry_.center = geometry.center;
        Place(pose);
    }
    if (reshaped) {
        Reshape(geometry);
    }
    SetAwake(moved || reshaped);
}

bool ColliderBody::AcceptsRay(const btVector3& origin, std::uint32_t layers) const {
    const Collider* collider = handle_.Get();
    if (collider == nullptr || !collider->IsActiveAndEnabled()) {
        return false; // gone or switched off since the last sync
    }
    const auto layer = static_cast<std::uint32_t>(collider->GetSceneObject().GetLayer());
    return (layers & (1u << layer)) != 0 && !Contains(origin);
}

bool ColliderBody::Contains(const btVector3& point) const {
    const btVector3 local = object_.getWorldTransform().invXform(point);
    const Vector3 e = geometry_.extents;
    switch (geometry_.kind) {
    case ShapeKind::Box:
        return std::fabs(local.x()) <= e.x && std::fabs(local.y()) <= e.y && std::fabs(local.z()) <= e.z;
    case ShapeKind::Sphere:
        return local.length2() <= e.x * e.x;
    case ShapeKind::Capsule: {
        const btVector3 axisPoint(0.0f, std::clamp(local.y(), -e.y, e.y), 0.0f);
        return (local - axisPoint).length2() <= e.x * e.x;
    }
    }
    return false;
}

void ColliderBody::Place(const ColliderPose& pose) {
    pose_ = pose;
    const Quaternion q = pose.rotation;
    const btQuaternion rotation(q.x, q.y, q.z, q.w);
    object_.setWorldTransform(btTransform(rotation, ToBullet(pose.position + q * geometry_.center)));
}

void ColliderBody::Reshape(const ColliderGeometry& geometry) {
    // Out of the world and back, so that no pair keeps contact points of the old shape; the pair
    // tracker sees the pair again in this sync and calls it stayed.
    world_.removeCollisionObject(&object_);
    std::unique_ptr<btCollisionShape> shape = MakeShape(geometry);
    object_.setCollisionShape(shape.get());
    shape_ = std::move(shape);
    geometry_ = geometry;
    world_.addCollisionObject(&object_);
}

void ColliderBody::SetAwake(bool awake) {
    // Bullet skips the narrow phase of a pair when neither body is active, and keeps its contact
    // points as they were, which for two bodies at rest is exactly right.
    object_.forceActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
}

} // namespace Vantorel::Adapters::Bullet
