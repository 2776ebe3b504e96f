#pragma once

#include "vantorel/platform/core/Log.h"

#include <exception>
#include <string_view>

namespace Vantorel::Common {

/// Messages for development builds: they reach the engine's log only where NDEBUG is not defined,
/// and compile to nothing in release builds.
class StaticConsole {
public:
    StaticConsole() = delete;

    static void Log([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
        Platform::Log::Info(message);
#endif
    }

    static void LogWarning([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
        Platform::Log::Warning(message);
#endif
    }

    static void LogError([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
        Platform::Log::Error(message);
#endif
    }

    static void LogException([[maybe_unused]] const std::exception& exception) {
#ifndef NDEBUG
        Platform::Log::Exception(exception);
#endif
    }
};

} // namespace Vantorel::Common
