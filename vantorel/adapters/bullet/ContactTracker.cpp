/*
 * Turns Bullet's contact manifolds into an ordered list of began, stayed and ended notices, then
 * into callbacks on the scene objects. ForgetMoved runs before the narrow phase, Collect after it,
 * and Deliver last. Collect builds the touching pairs, sorts them by body serial and merges them
 * with the list of the sync before. Pairs and notices refer to points and pairs by index, so those
 * indexes hold only until the next Collect.
 */
#include "vantorel/adapters/bullet/ContactTracker.h"

#include "vantorel/adapters/bullet/ColliderBody.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Vantorel::Adapters::Bullet {

using Platform::Collider;
using Platform::Collision;
using Platform::ContactPoint;
using Platform::SceneObject;
using Platform::Vector3;

namespace {

// Bullet's manifolds also keep points of shapes that are close but apart. Shapes count as touching
// within a tenth of a millimetre, so that faces resting on each other do not flicker.
constexpr float kTouchDistance = 1.0e-4f;

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Orders by the first serial and lets the second decide ties: (2, 9) comes before (3, 1), and (3,
// 1) before (3, 4).
bool PairPrecedes(std::uint64_t firstA, std::uint64_t secondA, std::uint64_t firstB, std::uint64_t secondB) {
    return firstA != firstB ? firstA < firstB : secondA < secondB;
}

} // namespace

void ContactTracker::ForgetMoved(btDispatcher& dispatcher) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // One awake body is enough, since its move makes the shared points stale. A pair with both
        // bodies asleep must keep its points: the narrow phase skips it and would not refill them,
        // so Compare would report the resting contact as ended.
        if (manifold.getBody0()->isActive() || manifold.getBody1()->isActive()) {
            manifold.clearManifold();
        }
    }
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    std::swap(previous_, current_);
    current_.clear();
    contacts_.clear();
    notices_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        AddPair(*dispatcher.getManifoldByIndexInternal(i));
    }
    SortPairs();
    Compare();
}

void ContactTracker::AddPair(const btPersistentManifold& manifold) {
    const ColliderBody& body0 = ColliderBody::Of(*manifold.getBody0());
    const ColliderBody& body1 = ColliderBody::Of(*manifold.getBody1());
    if (body0.GetOwner() == body1.GetOwner()) {
        return;
    }
    // Bullet's normal points from body 1 towards body 0: away from the other, as body 0 sees it.
    const bool zeroIsA = body0.GetSerial() < body1.GetSerial();
    // If body 0 has serial 7 and body 1 serial 3, body 1 is a, and the factor -1 turns the normal
    // to point from body 0 towards it.
    const float towardsA = zeroIsA ? 1.0f : -1.0f;
    const auto start = static_cast<std::uint32_t>(contacts_.size());
    const int points = manifold.getNumContacts();
    for (int i = 0; i < points; ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // The distance is negative where shapes overlap, so deep contacts pass too.
        if (point.getDistance() <= kTouchDistance) {
            const Vector3 at = FromBullet((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f);
            contacts_.push_back({at, FromBullet(point.m_normalWorldOnB) * towardsA, point.getDistance()});
        }
    }
    const auto count = static_cast<std::uint32_t>(contacts_.size()) - start;
    if (count == 0) {
        return; // near, not touching
    }
    for (std::uint32_t i = 0; i < count; ++i) { // b's view: the same points, normals turned round
        // Copied before the push, which may move the vector's storage.
        ContactPoint flipped = contacts_[start + i];
        flipped.normal = -flipped.normal;
        contacts_.push_back(flipped);
    }
    const ColliderBody& a = zeroIsA ? body0 : body1;
    const ColliderBody& b = zeroIsA ? body1 : body0;
    current_.push_back({a.GetSerial(), b.GetSerial(), &a, &b, b.GetVelocity() - a.GetVelocity(), start, count,
                        a.IsTrigger() || b.IsTrigger()});
}

void ContactTracker::SortPairs() {
    // Both std::unique, which compares only neighbours, and the merge in Compare depend on this
    // order.
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) {
        return PairPrecedes(x.first, x.second, y.first, y.second);
    });
    // Convex shapes meet in one manifold per pair; should Bullet ever split one, it is still one pair.
    const auto duplicates = std::unique(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) {
        return x.first == y.first && x.second == y.second;
    });
    // Compare needs each pair once: a second entry would find its partner already consumed and be
    // told as a new contact.
    current_.erase(duplicates, current_.end());
}

// Walks both sorted lists at once. With (1,2), (1,4) before and (1,3), (1,4) now, it notes (1,2)
// ended, (1,3) began and (1,4) stayed.
void ContactTracker::Compare() {
    std::size_t i = 0; // in previous_
    std::size_t j = 0; // in current_
    while (i < previous_.size() || j < current_.size()) {
        // The end of current_ is tested first, so neither list is read past its end; when this is
        // false, j is a valid index for the tests below.
        const bool onlyBefore = j == current_.size() ||
                                (i < previous_.size() && PairPrecedes(previous_[i].first, previous_[i].second,
                                                                      current_[j].first, current_[j].second));
        const bool onlyNow =
            !onlyBefore && (i == previous_.size() || PairPrecedes(current_[j].first, current_[j].second,
                                                                  previous_[i].first, previous_[i].second));
        if (onlyBefore) {
            notices_.push_back({Phase::Ended, static_cast<std::uint32_t>(i++)});
        } else if (onlyNow) {
            notices_.push_back({Phase::Began, static_cast<std::uint32_t>(j++)});
        } else if (previous_[i].trigger == current_[j].trigger) {
            ++i;
            notices_.push_back({Phase::Stayed, static_cast<std::uint32_t>(j++)});
        } else {
            // The ended notice points at the old pair and the began notice at the new one, so each
            // goes out with the trigger flag of its own sync.
            notices_.push_back({Phase::Ended, static_cast<std::uint32_t>(i++)});
            notices_.push_back({Phase::Began, static_cast<std::uint32_t>(j++)});
        }
    }
}

void ContactTracker::Deliver() const {
    // By index: the lists stay as they are while callbacks run, whatever those do to the scene.
    for (const Notice& notice : notices_) {
        const Pair& pair = notice.phase == Phase::Ended ? previous_[notice.pair] : current_[notice.pair];
        Notify(pair, notice.phase, true);
        Notify(pair, notice.phase, false);
    }
}

void ContactTracker::Notify(const Pair& pair, Phase phase, bool toA) const {
    Collider* self = (toA ? pair.a : pair.b)->GetCollider().Get();
    Collider* other = (toA ? pair.b : pair.a)->GetCollider().Get();
    if (self == nullptr || other == nullptr) {
        return;
    }
    SceneObject& target = self->GetSceneObject();
    // The flag is the one read at the sync, so both sides get the same kind of callback even if
    // the first one changes it.
    if (pair.trigger) {
        switch (phase) {
        case Phase::Began:
            target.SendTriggerBegan(*other);
            return;
        case Phase::Stayed:
            target.SendTriggerStayed(*other);
            return;
        case Phase::Ended:
            target.SendTriggerEnded(*other);
            return;
        }
        return;
    }
    Collision collision;
    collision.sceneObject = &other->GetSceneObject();
    collision.collider = other;
    // Stored as b less a: with a at rest and b moving at 3 along x, a is told 3 and b is told -3.
    collision.relativeVelocity = toA ? pair.relativeVelocity : -pair.relativeVelocity;
    if (phase != Phase::Ended) { // an ended pair's points belonged to an earlier sync
        // With contactStart 6 and contactCount 2, a reads points 6 and 7, and b reads 8 and 9. The
        // span borrows from contacts_, so it must not be kept past the next Collect.
        const std::uint32_t start = pair.contactStart + (toA ? 0 : pair.contactCount);
        collision.contacts = std::span<const ContactPoint>(contacts_.data() + start, pair.contactCount);
    }
    switch (phase) {
    case Phase::Began:
        target.SendContactBegan(collision);
        return;
    case Phase::Stayed:
        target.SendContactStayed(collision);
        return;
    case Phase::Ended:
        target.SendContactEnded(collision);
        return;
    }
}

} // namespace Vantorel::Adapters::Bullet
