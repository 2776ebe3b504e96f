#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/actions/ActionTask.h"

namespace Vantorel::Cognara::Lib {

/// Turns the agent about the vertical to face its target once, and succeeds. Fails without a target
/// or an agent transform.
class FaceTarget final : public ActionTask {
protected:
    UpdateStatus OnUpdate(float deltaTime) override;
};

/// Keeps the agent facing its target on every update; runs until aborted, or fails once the target
/// or the agent transform is gone.
class FaceTargetForever final : public ActionTask {
protected:
    UpdateStatus OnUpdate(float deltaTime) override;
};

/// Moves the agent's transform in a straight line towards its target at `speed` per second of frame
/// time, and succeeds once within `stoppingDistance`. Fails without a target or an agent transform.
class MoveTowardsTarget final : public ActionTask {
public:
    /// Units per second.
    Common::VariableReference<float> speed = 5.0f;
    /// Units.
    float stoppingDistance = 0.5f;

protected:
    UpdateStatus OnUpdate(float deltaTime) override;
};

} // namespace Vantorel::Cognara::Lib
