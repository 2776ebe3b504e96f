/*
 * Forwards both readings to the engine's current time object on each call, keeping no copy.
 */
#include "vantorel/common/engine/WorldTime.h"

#include "vantorel/platform/scene/Time.h"

namespace Vantorel::Common {

std::int32_t WorldTime::GetFrame() const {
    return Platform::Time::Current().GetFrameCount();
}

float WorldTime::GetTime() const {
    return Platform::Time::Current().GetTime();
}

} // namespace Vantorel::Common
