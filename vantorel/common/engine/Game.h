#pragma once

#include "vantorel/common/engine/Singleton.h"

namespace Vantorel::Common {

/// The state of the game as a whole.
class IGame {
public:
    virtual ~IGame() = default;
    /// Whether the game is playing, as opposed to being edited.
    [[nodiscard]] virtual bool IsPlaying() const = 0;
};

/// The engine's game state: `Game::Instance().IsPlaying()`.
class Game final : public Singleton<Game>, public IGame {
public:
    [[nodiscard]] bool IsPlaying() const override;
};

} // namespace Vantorel::Common
