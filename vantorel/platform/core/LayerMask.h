#pragma once

#include <cstdint>

namespace Vantorel::Platform {

/// The engine's selection of physics and rendering layers: bit n set selects layer n.
struct LayerMask {
    std::int32_t value = 0;

    bool operator==(const LayerMask&) const = default;
};

} // namespace Vantorel::Platform
