/*
 * Gives task trees small actions on the agent and its surroundings: writing a message to the log,
 * destroying the agent, and stamping a cooldown's start with the current world time.
 */
#include "vantorel/decision/library/AgentActions.h"

#include "vantorel/common/engine/WorldTime.h"
#include "vantorel/decision/world/UtilityAgent.h"
#include "vantorel/platform/core/Log.h"

namespace Vantorel::Cognara::Lib {

UpdateStatus Log::OnUpdate(float /*deltaTime*/) {
    line_.assign("LogTask Message: ");
    line_ += message;
    Platform::Log::Info(line_);
    return UpdateStatus::Success;
}

UpdateStatus DestroySelf::OnUpdate(float /*deltaTime*/) {
    UtilityAgent* agent = GetAgent();
    if (agent == nullptr) {
        // Without an agent there is nothing to destroy, so the task fails.
        return UpdateStatus::Failure;
    }
    agent->Destroy();
    return UpdateStatus::Success;
}

void StartCooldown::OnStart() {
    cooldownStartTime.SetValue(Common::WorldTime::Instance().GetTime());
}

} // namespace Vantorel::Cognara::Lib
