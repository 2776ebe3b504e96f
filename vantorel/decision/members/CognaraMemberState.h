#pragma once

#include "vantorel/decision/members/CognaraMemberTask.h"
#include "vantorel/decision/statemachines/BaseState.h"

namespace Vantorel::Cognara {

/// The member base of a state of an intelligence's machines (a decision).
class CognaraMemberState : public CognaraMemberOf<BaseState> {};

} // namespace Vantorel::Cognara
