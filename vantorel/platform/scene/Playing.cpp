/*
 * Holds one program-wide flag, false at first, behind a getter and a setter.
 */
#include "vantorel/platform/scene/Playing.h"

namespace Vantorel::Platform {
namespace {
bool playing = false;
} // namespace

bool IsPlaying() {
    return playing;
}

void SetPlaying(bool isPlaying) {
    playing = isPlaying;
}

} // namespace Vantorel::Platform
