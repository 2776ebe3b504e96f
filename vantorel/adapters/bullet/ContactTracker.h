#pragma once

// Inside the physics adapter only: it brings in Bullet's headers, which the adapter keeps to itself.

#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Collision.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <cstdint>
#include <vector>

namespace Vantorel::Adapters::Bullet {

class ColliderBody;

/// Which pairs of colliders touch, sync by sync, and the callbacks that follow: began the first sync
/// a pair touches, stayed each later one, ended the first sync it does not. A pair is told as
/// triggers when either collider is a trigger; a pair that turns from one to the other ends and
/// begins again.
///
/// Pairs are ordered by their bodies' serials, so the callbacks come in the same order on every run.
/// Its lists keep their room from sync to sync: a steady scene allocates nothing here.
class ContactTracker {
public:
    /// Before the narrow phase: drops the contact points of every pair with a body awake (one that
    /// moved or changed shape), so that the points read after it are all new. Bullet would otherwise
    /// keep points it can only judge along their old normal, and a box that jumps past another
    /// would still touch it, deep inside.
    static void ForgetMoved(btDispatcher& dispatcher);

    /// Reads the pairs that touch now from the dispatcher's contact manifolds, whose bodies are
    /// `ColliderBody`s that the sync has just brought up to date. Bodies of the pairs read by the
    /// `Collect` before must still be readable (those that left the world included) until `Deliver`
    /// has returned.
    void Collect(btDispatcher& dispatcher);

    /// Calls back both colliders' objects of every pair that began, stayed or ended in the last
    /// `Collect`, older collider first, each told of the other. A collider that is gone by then (even
    /// through an earlier callback) is neither called back nor named.
    void Deliver() const;

private:
    enum class Phase : std::uint8_t { Began, Stayed, Ended };

    struct Pair {
        std::uint64_t first = 0;  // serial of body a, the older
        std::uint64_t second = 0; // serial of body b
        const ColliderBody* a = nullptr;
        const ColliderBody* b = nullptr;
        Platform::Vector3 relativeVelocity; // of b against a
        std::uint32_t contactStart = 0;     // a's view in `contacts_`; b's view follows it
        std::uint32_t contactCount = 0;
        bool trigger = false;
    };

    /// An ended pair is in `previous_`, the others in `current_`.
    struct Notice {
        Phase phase;
        std::uint32_t pair;
    };

    void AddPair(const btPersistentManifold& manifold);
    void SortPairs();
    void Compare();
    void Notify(const Pair& pair, Phase phase, bool toA) const;

    std::vector<Pair> previous_; // touching after the sync before the last
    std::vector<Pair> current_;  // touching after the last sync
    std::vector<Platform::ContactPoint> contacts_;
    std::vector<Notice> notices_;
};

} // namespace Vantorel::Adapters::Bullet
