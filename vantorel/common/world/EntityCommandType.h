#pragma once

#include <cstdint>

namespace Vantorel::Common {

/// The kinds of buffered entity command. A tick applies them in the order of their values.
enum class EntityCommandType : std::int32_t {
    Register = 0,
    Unregister = 1,
    Activate = 2,
    Deactivate = 3,
    Enable = 4,
    Disable = 5,
    Destroy = 6,
};

inline constexpr std::int32_t kEntityCommandTypeCount = 7;

} // namespace Vantorel::Common
