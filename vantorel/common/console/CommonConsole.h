#pragma once

#include "vantorel/common/console/Console.h"

#include <string_view>

namespace Vantorel::Common {

/// Diagnostic output of the foundation.
class CommonConsole final : public ConsoleOf<CommonConsole> {
public:
    static constexpr std::string_view className = "CommonConsole";
};

} // namespace Vantorel::Common
