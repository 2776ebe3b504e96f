#pragma once

#include "vantorel/common/console/Console.h"

#include <string_view>

namespace Vantorel::Cognara {

/// The decision engine's logging categories; nothing logs through them in the default build.
class CognaraConsole final : public Common::ConsoleOf<CognaraConsole> {
public:
    static constexpr std::string_view className = "CognaraConsole";
};

class StateMachineConsole final : public Common::ConsoleOf<StateMachineConsole> {
public:
    static constexpr std::string_view className = "StateMachineConsole";
};

class TaskConsole final : public Common::ConsoleOf<TaskConsole> {
public:
    static constexpr std::string_view className = "TaskConsole";
};

} // namespace Vantorel::Cognara
