#pragma once

#include <exception>
#include <string_view>

namespace Vantorel::Common {

/// Where the consoles' messages go. The untagged calls come from consoles with an empty tag.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void Log(std::string_view tag, std::string_view message) = 0;
    virtual void LogWarning(std::string_view tag, std::string_view message) = 0;
    virtual void LogError(std::string_view tag, std::string_view message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

} // namespace Vantorel::Common
