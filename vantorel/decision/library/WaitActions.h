#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/common/extensions/Random.h"
#include "vantorel/decision/actions/ActionTask.h"

namespace Vantorel::Cognara::Lib {

/// Succeeds on the first update after more than `waitTime` seconds of the task's delta times have
/// added up since it started. The time is read on every update, so a bound variable's change applies.
class Wait final : public ActionTask {
public:
    /// Seconds.
    Common::VariableReference<float> waitTime = 1.0f;

protected:
    void OnStart() override { elapsed_ = 0.0f; }
    UpdateStatus OnUpdate(float deltaTime) override;

private:
    float elapsed_ = 0.0f;
};

/// Like `Wait`, for a time drawn afresh at every start between `waitTimeMin` and `waitTimeMax`
/// seconds. A minimum above the maximum throws std::out_of_range at start.
class RandomWait final : public ActionTask {
public:
    Common::VariableReference<float> waitTimeMax = 0.0f;
    Common::VariableReference<float> waitTimeMin = 0.0f;

protected:
    void OnStart() override;
    UpdateStatus OnUpdate(float deltaTime) override;

private:
    Common::Extensions::Random random_;
    float elapsed_ = 0.0f;
    float waitTime_ = 0.0f;
};

/// Keeps its decision running until the decision is aborted or its repeater ends it.
class Idle final : public ActionTask {
protected:
    UpdateStatus OnUpdate(float /*deltaTime*/) override { return UpdateStatus::Running; }
};

} // namespace Vantorel::Cognara::Lib
