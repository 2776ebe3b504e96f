#pragma once

#include "vantorel/decision/members/CognaraMemberTask.h"
#include "vantorel/decision/statemachines/BaseStateMachineState.h"

namespace Vantorel::Cognara {

/// The member base of a state machine that is a state of the intelligence (a decision maker). Its
/// IsRuntime is the intelligence's, not the machine's own flag.
template <class TState>
class CognaraMemberStateMachineState : public CognaraMemberOf<BaseStateMachineState<TState>> {};

} // namespace Vantorel::Cognara
