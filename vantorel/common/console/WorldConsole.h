#pragma once

#include "vantorel/common/console/Console.h"

#include <string_view>

namespace Vantorel::Common {

/// Diagnostic output of the worlds.
class WorldConsole final : public ConsoleOf<WorldConsole> {
public:
    static constexpr std::string_view className = "WorldConsole";
};

} // namespace Vantorel::Common
