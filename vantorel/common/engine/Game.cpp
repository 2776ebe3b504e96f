/*
 * Asks the engine's current time object on each call and caches nothing.
 */
#include "vantorel/common/engine/Game.h"

#include "vantorel/platform/scene/Time.h"

namespace Vantorel::Common {

bool Game::IsPlaying() const {
    return Platform::Time::Current().IsPlaying();
}

} // namespace Vantorel::Common
