#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/actions/ActionTask.h"

#include <string>

namespace Vantorel::Cognara::Lib {

/// Writes "LogTask Message: " and `message` to the engine's log as information, and succeeds.
class Log final : public ActionTask {
public:
    std::string message;

protected:
    UpdateStatus OnUpdate(float deltaTime) override;

private:
    std::string line_; // reused, so a repeated message of steady length allocates nothing
};

/// Destroys the intelligence's agent entity (queued while it is registered in a running world, at
/// once otherwise) and succeeds; fails without an agent.
class DestroySelf final : public ActionTask {
protected:
    UpdateStatus OnUpdate(float deltaTime) override;
};

/// At start, writes the game's time (scaled seconds since the game started) into `cooldownStartTime`,
/// the variable that the cooldown input and normalization read; succeeds on the first update.
class StartCooldown final : public ActionTask {
public:
    Common::VariableReference<float> cooldownStartTime = 0.0f;

protected:
    void OnStart() override;
    UpdateStatus OnUpdate(float /*deltaTime*/) override { return UpdateStatus::Success; }
};

} // namespace Vantorel::Cognara::Lib
