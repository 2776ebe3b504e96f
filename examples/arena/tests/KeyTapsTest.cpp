#include "window/KeyTaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace Arena {
namespace {

SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    return event;
}

// A tap within one frame reaches Dear ImGui as a press in that frame and a release in the next; a
// key held across frames, other events and other keys' releases pass at once.
TEST(KeyTaps, AReleaseInTheFrameOfItsPressWaitsForTheNextFrame) {
    KeyTaps taps;
    EXPECT_TRUE(taps.BeginFrame().empty());
    EXPECT_TRUE(taps.Admit(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)));
    EXPECT_TRUE(taps.Admit(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE))); // pressed in an earlier frame
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_TRUE(taps.Admit(motion));
    EXPECT_FALSE(taps.Admit(Key(SDL_KEYUP, SDL_SCANCODE_RETURN)));

    const std::vector<SDL_Event> held = taps.BeginFrame();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].type, static_cast<Uint32>(SDL_KEYUP));
    EXPECT_EQ(held[0].key.keysym.scancode, SDL_SCANCODE_RETURN);
    EXPECT_TRUE(taps.BeginFrame().empty()); // handed over once

    // Held down over a frame: its release passes in the frame it comes.
    EXPECT_TRUE(taps.Admit(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE)));
    EXPECT_TRUE(taps.BeginFrame().empty());
    EXPECT_TRUE(taps.Admit(Key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE)));
}

} // namespace
} // namespace Arena
