/*
 * Gives each of the three decision consoles a distinct switch type to register; the classes add
 * nothing to their base.
 */
#pragma once

#include "vantorel/common/console/EnableConsole.h"
#include "vantorel/decision/members/DecisionConsoles.h"

namespace Vantorel::Cognara {

class EnableStateMachineConsole final : public Common::EnableConsoleOf<StateMachineConsole> {};
class EnableTaskConsole final : public Common::EnableConsoleOf<TaskConsole> {};
class EnableCognaraConsole final : public Common::EnableConsoleOf<CognaraConsole> {};

} // namespace Vantorel::Cognara
