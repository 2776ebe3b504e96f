/*
 * Declares the stateless logger that `EnableConsole::Init` installs; `Console::Write` reaches it
 * through the two `Log` overloads.
 */
#pragma once

#include "vantorel/common/console/ILogger.h"

namespace Vantorel::Common {

/// Writes to the engine's log, tagged entries with their tag.
class EngineLogger final : public ILogger {
public:
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    // The tag comes first; `Console::Write` picks the one-argument overload when its tag is empty.
    void Log(std::string_view tag, std::string_view message) override;
    void LogWarning(std::string_view tag, std::string_view message) override;
    void LogError(std::string_view tag, std::string_view message) override;
    void LogException(const std::exception& exception) override;
};

} // namespace Vantorel::Common
