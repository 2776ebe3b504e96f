#pragma once

#include "vantorel/common/console/Console.h"

#include <string_view>

namespace Vantorel::Common {

/// Diagnostic output of the entities.
class EntityConsole final : public ConsoleOf<EntityConsole> {
public:
    static constexpr std::string_view className = "EntityConsole";
};

} // namespace Vantorel::Common
