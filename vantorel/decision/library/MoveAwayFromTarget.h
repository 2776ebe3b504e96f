#pragma once

#include "vantorel/decision/library/NavMeshActions.h"
#include "vantorel/platform/core/Vectors.h"

#include <cstdint>

namespace Vantorel::Cognara::Lib {

/// Moves the agent `distanceToNextPoint` away along the first direction, in priority order, that
/// leads onto the navigation mesh, and succeeds on arrival. A direction whose point is off the mesh is
/// given up for the next one, one per update. Each run starts again with `Backward` and ends with
/// the agent stopped. Fails without a navigation-mesh agent, a target or an agent transform.
class MoveAwayFromTarget final : public NavMeshActionTask {
public:
    enum class MoveAwayState : std::int32_t {
        FindNextPoint = 0,
        MoveToNextPoint = 1,
    };

    /// The directions, named as seen by an agent that faces a target which faces it; built from the
    /// target's forward F and right R.
    enum class DirectionPriority : std::int32_t {
        Backward = 0,      // F
        BackwardLeft = 1,  // F + R
        BackwardRight = 2, // F - R
        Left = 3,          // R
        Right = 4,         // -R
        ForwardLeft = 5,   // R - F
        ForwardRight = 6,  // -R - F
        Forward = 7,       // -F
    };
    static constexpr std::int32_t kDirectionCount = 8;

    /// Units per second, given to the component at start.
    float speed = 5.0f;
    /// Units from the agent to the point it heads for.
    float distanceToNextPoint = 5.0f;
    /// Draws each point found, for a second.
    bool debugNextPoint = false;

    /// The direction of `priority` (not normalised); std::out_of_range outside the table.
    [[nodiscard]] static Platform::Vector3
    GetDirection(DirectionPriority priority, Platform::Vector3 targetForward, Platform::Vector3 targetRight);

protected:
    void OnStart() override;
    UpdateStatus OnUpdate(float deltaTime) override;
    void OnEnd() override;

private:
    /// The point on the mesh for the current direction; else advances to the next direction.
    bool TryFindNextPoint(const Platform::Transform& self, const Platform::Transform& target,
                          Platform::Vector3& point);

    std::int32_t directionPriorityIndex_ = 0;
    MoveAwayState currentState_ = MoveAwayState::FindNextPoint;
};

} // namespace Vantorel::Cognara::Lib
