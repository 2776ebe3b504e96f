/*
 * Forwards each entry to the engine's log at the matching severity and keeps no state.
 */
#include "vantorel/common/console/EngineLogger.h"

#include "vantorel/platform/core/Log.h"

namespace Vantorel::Common {

using Platform::Log;

void EngineLogger::Log(std::string_view message) {
    // Before `::` only types and namespaces are looked up, so `Log` here is the platform's type,
    // not this method.
    Log::Info(message);
}

void EngineLogger::LogWarning(std::string_view message) {
    Log::Warning(message);
}

void EngineLogger::LogError(std::string_view message) {
    Log::Error(message);
}

void EngineLogger::Log(std::string_view tag, std::string_view message) {
    // The engine's log takes the tag last; both arguments are string views, so a swap would still
    // compile.
    Log::Info(message, tag);
}

void EngineLogger::LogWarning(std::string_view tag, std::string_view message) {
    Log::Warning(message, tag);
}

void EngineLogger::LogError(std::string_view tag, std::string_view message) {
    Log::Error(message, tag);
}

void EngineLogger::LogException(const std::exception& exception) {
    Log::Exception(exception);
}

} // namespace Vantorel::Common
