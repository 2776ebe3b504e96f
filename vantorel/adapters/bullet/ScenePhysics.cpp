#include "vantorel/adapters/bullet/ScenePhysics.h"

#include "vantorel/adapters/bullet/ColliderBody.h"
#include "vantorel/adapters/bullet/ContactTracker.h"
#include "vantorel/adapters/bullet/SceneColliders.h"
#include "vantorel/platform/scene/Scene.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Vantorel::Adapters::Bullet {

using Platform::RaycastHit;
using Platform::Vector3;

namespace {

// Bullet's pools for pairs of shapes whose bounds overlap; more pairs than this still work, from the
// heap. The default of 4096 each would hold megabytes that a phone game seldom needs.
constexpr int kPairPoolSize = 1024;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPairPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPairPoolSize;
    return info;
}

// How far a ray clipped to the bodies' bounds goes past them, so that a surface on them is met.
constexpr float kPastBounds = 0.01f;

/// How far along the unit `direction` from `origin` the ray leaves the box; none when it misses.
std::optional<float> ExitDistance(const btVector3& origin, const btVector3& direction, const btVector3& min,
                                  const btVector3& max) {
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        if (d == 0.0f) {
            if (o < min[axis] || o > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float t0 = (min[axis] - o) / d;
        const float t1 = (max[axis] - o) / d;
        enter = std::max(enter, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
    }
    if (exit < enter) {
        return std::nullopt;
    }
    return exit;
}

/// The nearest hit among the bodies that accept the ray.
class NearestHit final : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestHit(const btVector3& from, const btVector3& to, std::uint32_t layers)
        : ClosestRayResultCallback(from, to)
        , layers_(layers) {
        // More exact than Bullet's default for rays against convex shapes.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return ColliderBody::Of(*object).AcceptsRay(m_rayFromWorld, layers_);
    }

private:
    std::uint32_t layers_;
};

} // namespace

/// The collision world with a body for each collider the last sync found in the scene.
class ScenePhysics::World {
public:
    World()
        : configuration_(PoolSizes())
        , dispatcher_(&configuration_)
        , world_(&dispatcher_, &broadphase_, &configuration_) {
        // Bodies at rest are put to sleep (see ColliderBody::Update), and their bounds stay as they are.
        world_.setForceUpdateAllAabbs(false);
    }

    void Sync(Platform::Scene& scene, float deltaTime) {
        colliders_.Sync(scene, deltaTime);
        ContactTracker::ForgetMoved(dispatcher_);
        world_.performDiscreteCollisionDetection();
        contacts_.Collect(dispatcher_);
    }

    void Deliver() {
        contacts_.Deliver();
        colliders_.Release(); // no pair names them any more
    }

    [[nodiscard]] std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                    Platform::LayerMask layers) const;

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    SceneColliders colliders_{world_}; // destroyed before the world, which its bodies leave
    ContactTracker contacts_;
};

std::optional<RaycastHit> ScenePhysics::World::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                       Platform::LayerMask layers) const {
    const float length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    const bool originFinite = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
    if (!(maxDistance > 0.0f) || layers.value == 0 || !(length > 0.0f) || !std::isfinite(length) ||
        !originFinite || colliders_.IsEmpty()) {
        return std::nullopt;
    }
    const btVector3 from(origin.x, origin.y, origin.z);
    const btVector3 unit = btVector3(direction.x, direction.y, direction.z) / length;
    // The ray stops where it leaves the bounds of all bodies: Bullet reports where along the ray it
    // hit as a fraction, which keeps its precision on a short ray and loses it on a very long one.
    btVector3 boundsMin;
    btVector3 boundsMax;
    broadphase_.getBroadphaseAabb(boundsMin, boundsMax);
    const std::optional<float> exit = ExitDistance(from, unit, boundsMin, boundsMax);
    if (!exit) {
        return std::nullopt;
    }
    const float reach = std::min(maxDistance, *exit + kPastBounds);
    NearestHit nearest(from, from + unit * reach, static_cast<std::uint32_t>(layers.value));
    world_.rayTest(from, from + unit * reach, nearest);
    if (!nearest.hasHit()) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.distance = nearest.m_closestHitFraction * reach;
    hit.point = origin + Vector3{unit.x(), unit.y(), unit.z()} * hit.distance;
    const btVector3 normal = nearest.m_hitNormalWorld.safeNormalize();
    hit.normal = {normal.x(), normal.y(), normal.z()};
    hit.collider = ColliderBody::Of(*nearest.m_collisionObject).GetCollider().Get();
    return hit;
}

ScenePhysics::ScenePhysics(Platform::Scene& scene)
    : scene_(scene)
    , world_(std::make_unique<World>()) {
    scene_.SetPhysics(this);
}

ScenePhysics::~ScenePhysics() {
    if (scene_.GetPhysics() == this) {
        scene_.SetPhysics(nullptr);
    }
}

void ScenePhysics::Sync(float deltaTime) {
    if (!(deltaTime >= 0.0f)) {
        throw std::invalid_argument("ScenePhysics::Sync: deltaTime must be 0 or more");
    }
    if (syncing_) {
        throw std::logic_error("ScenePhysics::Sync: called from inside its own callbacks");
    }
    syncing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{syncing_};
    world_->Sync(scene_, deltaTime);
    world_->Deliver();
}

std::optional<RaycastHit> ScenePhysics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                Platform::LayerMask layers) const {
    return world_->Raycast(origin, direction, maxDistance, layers);
}

} // namespace Vantorel::Adapters::Bullet
