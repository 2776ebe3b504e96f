/*
 * Matches releases to presses by scancode. BeginFrame empties both lists and so must run before
 * each frame's events; otherwise keys pressed in earlier frames would still have their releases
 * held back.
 */
#include "window/KeyTaps.h"

#include <algorithm>
#include <utility>

namespace Arena {

std::vector<SDL_Event> KeyTaps::BeginFrame() {
    pressed_.clear();
    return std::exchange(held_, {});
}

bool KeyTaps::Admit(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        pressed_.push_back(event.key.keysym.scancode);
        return true;
    }
    if (event.type != SDL_KEYUP ||
        std::find(pressed_.begin(), pressed_.end(), event.key.keysym.scancode) == pressed_.end()) {
        return true;
    }
    held_.push_back(event);
    return false;
}

} // namespace Arena
