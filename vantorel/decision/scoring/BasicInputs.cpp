/*
 * Computes a cooldown's elapsed time from the world clock, without using the context.
 */
#include "vantorel/decision/scoring/BasicInputs.h"

#include "vantorel/common/engine/WorldTime.h"

namespace Vantorel::Cognara {

float CooldownElapsedTimeInput::OnGetRawInput(const InputContext& /*context*/) {
    // At world time 12.5 a start of 10 gives 2.5; a start still ahead gives a negative value.
    return Common::WorldTime::Instance().GetTime() - cooldownStartTime.GetValue();
}

} // namespace Vantorel::Cognara
