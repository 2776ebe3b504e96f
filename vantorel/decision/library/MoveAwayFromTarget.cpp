/*
 * Sends the agent to a point on the navigation mesh, found by trying eight directions taken from
 * the target's axes. Each update does one of two things: it tries one direction, or, once a point
 * is found, it waits for arrival there. The end of a run stops the agent and resets both the state
 * and the direction index, which the next run relies on.
 */
#include "vantorel/decision/library/MoveAwayFromTarget.h"

#include "vantorel/common/engine/DebugUtils.h"
#include "vantorel/decision/library/VectorSteps.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <optional>
#include <stdexcept>

namespace Vantorel::Cognara::Lib {

using Platform::Vector3;

namespace {
/// How far from a candidate point the mesh is searched, in units.
constexpr float kSampleDistance = 1.0f;
} // namespace

Vector3 MoveAwayFromTarget::GetDirection(DirectionPriority priority, Vector3 targetForward,
                                         Vector3 targetRight) {
    const Vector3 f = targetForward;
    const Vector3 r = targetRight;
    switch (priority) {
    case DirectionPriority::Backward:
        // The target's own forward leads away from it on the side it faces, so an agent standing
        // there and facing it backs off.
        return f;
    case DirectionPriority::BackwardLeft:
        return f + r;
    case DirectionPriority::BackwardRight:
        return f - r;
    case DirectionPriority::Left:
        return r;
    case DirectionPriority::Right:
        return -r;
    case DirectionPriority::ForwardLeft:
        return r - f;
    case DirectionPriority::ForwardRight:
        return -r - f;
    case DirectionPriority::Forward:
        return -f;
    }
    throw std::out_of_range("MoveAwayFromTarget: no direction of that priority");
}

void MoveAwayFromTarget::OnStart() {
    if (Platform::NavMeshAgent* agent = GetNavMeshAgent()) {
        agent->SetSpeed(speed);
    }
}

UpdateStatus MoveAwayFromTarget::OnUpdate(float /*deltaTime*/) {
    const Platform::Transform* self = GetTransform();
    const Platform::Transform* target = GetTargetTransform();
    // Checked in both states, so losing the target fails the action even when the point is already
    // chosen.
    if (GetNavMeshAgent() == nullptr || self == nullptr || target == nullptr) {
        return UpdateStatus::Failure;
    }
    if (currentState_ == MoveAwayState::MoveToNextPoint) {
        return HasArrived() ? UpdateStatus::Success : UpdateStatus::Running;
    }
    Vector3 point;
    if (TryFindNextPoint(*self, *target, point)) {
        currentState_ = MoveAwayState::MoveToNextPoint;
        StartMove(point);
    }
    // Returned whether or not a point was found: a miss tries the next direction on the next
    // update, and a new move is first tested for arrival then.
    return UpdateStatus::Running;
}

void MoveAwayFromTarget::OnEnd() {
    StopMove();
    currentState_ = MoveAwayState::FindNextPoint;
    directionPriorityIndex_ = 0;
}

bool MoveAwayFromTarget::TryFindNextPoint(const Platform::Transform& self, const Platform::Transform& target,
                                          Vector3& point) {
    const Vector3 direction = GetDirection(static_cast<DirectionPriority>(directionPriorityIndex_),
                                           target.Forward(), target.Right());
    // Normalizing keeps diagonals at the same reach: F + R has length 1.41, so a distance of 5
    // would otherwise become about 7.07.
    const Vector3 candidate = self.GetPosition() + Detail::Normalized(direction) * distanceToNextPoint;
    const Platform::NavMesh* mesh = self.GetSceneObject().GetScene().GetNavMesh();
    const std::optional<Vector3> sampled =
        mesh == nullptr ? std::nullopt : mesh->SamplePosition(candidate, kSampleDistance);
    if (!sampled) {
        point = Vector3{};
        // Wraps from 7 to 0, so with no usable direction the search goes round every eight updates
        // and the action keeps running.
        directionPriorityIndex_ = (directionPriorityIndex_ + 1) % kDirectionCount;
        return false;
    }
    point = *sampled;
    if (debugNextPoint) {
        Common::DebugUtils::DrawPoint(point, Platform::Color::Red(), 1.0f, 1.0f, true);
    }
    return true;
}

} // namespace Vantorel::Cognara::Lib
