/*
 * Gives all consoles the engine logger, unless `Console::Init` has already run, even with null.
 */
#include "vantorel/common/console/EnableConsole.h"

#include "vantorel/common/console/EngineLogger.h"

#include <memory>

namespace Vantorel::Common {

void EnableConsole::Init() {
    if (!Console::IsInitialized()) {
        Console::Init(std::make_unique<EngineLogger>());
    }
}

} // namespace Vantorel::Common
