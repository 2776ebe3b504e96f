/*
 * Moves agents over the navigation mesh: a shared base wraps the mesh agent, and three actions use
 * it to follow a target, to go to where a target was, and to tour waypoints. An action sets the
 * speed and sends a destination at start, then polls for arrival on each update. Movement calls go
 * only to an agent that is active and enabled, while a disabled one counts as not arrived, so the
 * actions wait for it and do not fail.
 */
#include "vantorel/decision/library/NavMeshActions.h"

#include "vantorel/decision/library/AgentComponents.h"

#include <cstddef>
#include <limits>

namespace Vantorel::Cognara::Lib {

// ---- NavMeshActionTask

void NavMeshActionTask::OnWake() {
    ActionTask::OnWake();
    Detail::FillFromAgent(navMeshAgent, GetAgentFacade());
}

Platform::NavMeshAgent* NavMeshActionTask::GetRunningAgent() const {
    Platform::NavMeshAgent* agent = GetNavMeshAgent();
    return agent != nullptr && agent->IsActiveAndEnabled() ? agent : nullptr;
}

void NavMeshActionTask::StartMove(Platform::Vector3 destination) {
    if (Platform::NavMeshAgent* agent = GetRunningAgent()) {
        // `StopMove` leaves the agent marked as stopped, so the mark is cleared before a new
        // destination is given.
        agent->SetIsStopped(false);
        agent->SetDestination(destination);
    }
}

void NavMeshActionTask::StopMove() {
    if (Platform::NavMeshAgent* agent = GetRunningAgent()) {
        agent->SetIsStopped(true);
    }
}

void NavMeshActionTask::MoveToTarget() {
    if (const Platform::Transform* target = GetTargetTransform()) {
        StartMove(target->GetPosition());
    }
}

float NavMeshActionTask::GetRemainingDistance() const {
    const Platform::NavMeshAgent* agent = GetRunningAgent();
    // Infinity while the path is pending keeps a fresh move from looking finished, because no
    // finite stopping distance reaches it.
    return agent == nullptr || agent->IsPathPending() ? std::numeric_limits<float>::infinity()
                                                      : agent->GetRemainingDistance();
}

bool NavMeshActionTask::HasArrived() const {
    const Platform::NavMeshAgent* agent = GetNavMeshAgent();
    return agent != nullptr && GetRemainingDistance() <= agent->GetStoppingDistance();
}

void NavMeshActionTask::SetUpdateRotation(bool update) {
    if (Platform::NavMeshAgent* agent = GetNavMeshAgent()) {
        // Rotation and up axis are switched together, and also on a disabled agent, since this
        // uses the plain getter.
        agent->SetUpdateRotation(update);
        agent->SetUpdateUpAxis(update);
    }
}

// ---- ChaseTarget

void ChaseTarget::OnStart() {
    if (Platform::NavMeshAgent* agent = GetNavMeshAgent()) {
        agent->SetSpeed(speed.GetValue());
    }
    MoveToTarget();
}

UpdateStatus ChaseTarget::OnUpdate(float /*deltaTime*/) {
    if (GetNavMeshAgent() == nullptr || GetTargetTransform() == nullptr) {
        return UpdateStatus::Failure;
    }
    // Tested before the destination is renewed, so the distance belongs to the target's position
    // as last sent.
    if (HasArrived()) {
        return UpdateStatus::Success;
    }
    MoveToTarget(); // the target moves on
    return UpdateStatus::Running;
}

// ---- MoveToTarget

void MoveToTarget::OnStart() {
    if (Platform::NavMeshAgent* agent = GetNavMeshAgent()) {
        agent->SetSpeed(speed.GetValue());
    }
    // The destination is where the target is now; it is not updated.
    hasDestination_ = GetTargetTransform() != nullptr;
    // The qualifier is needed: inside this class the bare name means the class itself and would
    // create a temporary object instead of calling the base method.
    NavMeshActionTask::MoveToTarget();
}

UpdateStatus MoveToTarget::OnUpdate(float /*deltaTime*/) {
    // Looks at what was known at start and not at the target now, so a target that disappears on
    // the way does not fail the move.
    if (GetNavMeshAgent() == nullptr || !hasDestination_) {
        return UpdateStatus::Failure;
    }
    return HasArrived() ? UpdateStatus::Success : UpdateStatus::Running;
}

// ---- Patrol

bool Patrol::MoveToNextWaypoint() {
    const auto& points = waypoints.GetValue();
    const auto count = static_cast<std::int32_t>(points.size());
    // Each waypoint is tried once at most: destroyed ones are passed over.
    for (std::int32_t tried = 0; tried < count; ++tried) {
        if (waypointIndex_ < 0 || waypointIndex_ >= count) {
            waypointIndex_ = 0; // the list shrank below the index
        }
        const Platform::Transform* waypoint = points[static_cast<std::size_t>(waypointIndex_)].Get();
        // Advances before the null test, so a destroyed waypoint is passed over as well. With
        // three waypoints the index runs 0, 1, 2, 0.
        waypointIndex_ = waypointIndex_ + 1 < count ? waypointIndex_ + 1 : 0;
        if (waypoint != nullptr) {
            StartMove(waypoint->GetPosition());
            return true;
        }
    }
    // Reached for an empty list, or when every waypoint in it is gone.
    return false;
}

void Patrol::OnStart() {
    if (Platform::NavMeshAgent* agent = GetNavMeshAgent()) {
        agent->SetSpeed(speed.GetValue());
    }
    // Starting returns no status, so the failure is kept for the first update to report.
    lostWaypoints_ = !MoveToNextWaypoint();
}

UpdateStatus Patrol::OnUpdate(float /*deltaTime*/) {
    if (GetNavMeshAgent() == nullptr || lostWaypoints_) {
        return UpdateStatus::Failure;
    }
    // The next waypoint is taken only on arrival, as the second test is skipped before that. A
    // list of one sends the agent to the same point again.
    if (HasArrived() && !MoveToNextWaypoint()) {
        return UpdateStatus::Failure;
    }
    return UpdateStatus::Running; // a patrol never ends by itself
}

} // namespace Vantorel::Cognara::Lib
