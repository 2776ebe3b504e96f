#pragma once

#include "vantorel/common/engine/Singleton.h"

#include <cstdint>

namespace Vantorel::Common {

/// The game's clock.
class IWorldTime {
public:
    virtual ~IWorldTime() = default;
    /// Frames since the start of the game.
    [[nodiscard]] virtual std::int32_t GetFrame() const = 0;
    /// Scaled seconds since the start of the game.
    [[nodiscard]] virtual float GetTime() const = 0;
};

/// The engine's clock: `WorldTime::Instance().GetTime()`.
class WorldTime final : public Singleton<WorldTime>, public IWorldTime {
public:
    [[nodiscard]] std::int32_t GetFrame() const override;
    [[nodiscard]] float GetTime() const override;
};

} // namespace Vantorel::Common
