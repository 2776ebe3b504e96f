#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Vantorel::Platform {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string_view tag; // empty for an untagged entry
    std::string_view message;
};

/// The engine's log. Entries go to the installed sink; the default sink writes warnings and errors
/// to standard error and drops information.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, std::string_view tag = {});
    static void Warning(std::string_view message, std::string_view tag = {});
    static void Error(std::string_view message, std::string_view tag = {});
    static void Exception(const std::exception& exception, std::string_view tag = {});
    /// Logs whatever is in flight; call it from a catch block.
    static void CurrentException(std::string_view where);

    /// Installs a sink and gives back the one it replaces; an empty sink restores the default.
    static Sink SetSink(Sink sink);
    static void Write(const LogEntry& entry);
};

/// Routes the engine's log to a handler for its lifetime, then puts the previous sink back.
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink)
        : previous_(Log::SetSink(std::move(sink))) {}
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;
    ~ScopedLogSink() { Log::SetSink(std::move(previous_)); }

private:
    Log::Sink previous_;
};

} // namespace Vantorel::Platform
