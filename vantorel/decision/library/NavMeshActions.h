#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Navigation.h"
#include "vantorel/platform/scene/Transform.h"

#include <cstdint>
#include <vector>

namespace Vantorel::Cognara::Lib {

/// An action that moves the agent through its navigation-mesh agent component. While that component
/// is inactive or disabled, moves and stops are skipped and the agent never arrives, so the action
/// keeps running; without a component at all the action fails.
class NavMeshActionTask : public ActionTask {
public:
    /// Empty until the tree wakes, which fills it with the first navigation-mesh agent on the agent's
    /// scene object or below it (into the bound variable when bound).
    Common::VariableReference<Platform::Handle<Platform::NavMeshAgent>> navMeshAgent;

    /// The reference's current component, or null.
    [[nodiscard]] Platform::NavMeshAgent* GetNavMeshAgent() const { return navMeshAgent.GetValue().Get(); }

    /// Clears the stopped flag and asks for a path to `destination`.
    void StartMove(Platform::Vector3 destination);
    void StopMove();
    /// Starts a move to where the target is now; nothing without a target.
    void MoveToTarget();
    /// Along the path, in units; infinite while the component does not run or its path is pending.
    [[nodiscard]] float GetRemainingDistance() const;
    /// Within the component's stopping distance of the end of its path.
    [[nodiscard]] bool HasArrived() const;
    /// Whether the component turns the agent (both the rotation and the up axis).
    void SetUpdateRotation(bool update);

protected:
    NavMeshActionTask() = default;

    void OnWake() override;
    /// The component, when it is active and enabled; else null.
    [[nodiscard]] Platform::NavMeshAgent* GetRunningAgent() const;
};

/// Follows the target's current position until it arrives (success); stops the agent at the end.
/// Fails without a navigation-mesh agent or once the target is gone.
class ChaseTarget final : public NavMeshActionTask {
public:
    /// Units per second, given to the component at start.
    Common::VariableReference<float> speed = 5.0f;

protected:
    void OnStart() override;
    UpdateStatus OnUpdate(float deltaTime) override;
    void OnEnd() override { StopMove(); }
};

/// Goes to where the target was at start and succeeds on arrival; stops the agent at the end. Fails
/// without a navigation-mesh agent, or without a target at start.
class MoveToTarget final : public NavMeshActionTask {
public:
    Common::VariableReference<float> speed = 5.0f;

protected:
    void OnStart() override;
    UpdateStatus OnUpdate(float deltaTime) override;
    void OnEnd() override { StopMove(); }

private:
    bool hasDestination_ = false;
};

/// Walks the waypoints in order, from the first again after the last, for ever; each run starts at
/// the first. Destroyed waypoints are passed over and a list that shrinks is followed from its start;
/// the action fails when no waypoint is left, or without a navigation-mesh agent. It leaves the agent
/// moving when it ends.
class Patrol final : public NavMeshActionTask {
public:
    Common::VariableReference<float> speed = 5.0f;
    Common::VariableReference<std::vector<Platform::Handle<Platform::Transform>>> waypoints;

    /// Moves towards the next waypoint; false when no waypoint is left.
    bool MoveToNextWaypoint();

protected:
    void OnStart() override;
    UpdateStatus OnUpdate(float deltaTime) override;
    void OnEnd() override { waypointIndex_ = 0; }

private:
    std::int32_t waypointIndex_ = 0;
    bool lostWaypoints_ = false;
};

} // namespace Vantorel::Cognara::Lib
