#pragma once

#include <cstdint>

namespace Vantorel::Cognara {

/// A task's current status.
enum class Status : std::uint8_t { Start = 0, Running = 1, Success = 2, Failure = 3, Aborted = 4, End = 5 };

/// What one update of a running task returns.
enum class UpdateStatus : std::uint8_t { Running = 1, Success = 2, Failure = 3 };

/// How a task last ended; Start while it has not ended since the last reset.
enum class EndStatus : std::uint8_t { Start = 0, Success = 2, Failure = 3, Aborted = 4 };

/// What one execution step returns.
enum class ExecuteStatus : std::uint8_t { Start = 0, Running = 1, End = 5 };

// The four enumerations share the numbers of the values they have in common, so they convert by value.
[[nodiscard]] constexpr Status ToStatus(UpdateStatus status) {
    return static_cast<Status>(status);
}
[[nodiscard]] constexpr EndStatus ToEndStatus(Status status) {
    return static_cast<EndStatus>(status);
}
[[nodiscard]] constexpr ExecuteStatus ToExecuteStatus(Status status) {
    return static_cast<ExecuteStatus>(status);
}
[[nodiscard]] constexpr UpdateStatus ToUpdateStatus(EndStatus status) {
    return static_cast<UpdateStatus>(status);
}

} // namespace Vantorel::Cognara
