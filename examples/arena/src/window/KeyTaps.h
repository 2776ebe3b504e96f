#pragma once

#include <SDL.h>

#include <vector>

namespace Arena {

/// Dear ImGui before 1.87 reads each key as down or up once a frame, so a key pressed and released
/// between two frames (a quick tap, or any tap during a slow frame) never reaches it: Return would
/// not end an edit, nor Escape. The release of a key pressed in the same frame is held back to the
/// next frame, so that Dear ImGui sees the key down for one frame.
class KeyTaps {
public:
    /// Starts a frame's events: returns the releases held back from the last frame, to be handed to
    /// Dear ImGui before this frame's events.
    [[nodiscard]] std::vector<SDL_Event> BeginFrame();
    /// Whether Dear ImGui is to have `event` now; false for a release held back to the next frame.
    [[nodiscard]] bool Admit(const SDL_Event& event);

private:
    std::vector<SDL_Scancode> pressed_; // this frame
    std::vector<SDL_Event> held_;
};

} // namespace Arena
