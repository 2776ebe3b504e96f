#pragma once

#include "vantorel/platform/core/Event.h"

#include <cstdio>
#include <vector>

namespace Vantorel::Platform {
class SceneObject;
}

namespace Arena {

class GameScene;
class Thief;

/// Watches the guards' pursuits and writes a line for every strike that catches a thief:
/// `strike FRAME GUARD THIEF DISTANCE BLOCKED`. A pursuit is the run of decisions in which a guard
/// keeps the same thief as its target; BLOCKED counts the frames of it at whose end a wall stood on
/// the straight line between the two (from the level's plan, not from the physics the guards see
/// by). DISTANCE is flat, at the strike.
class StrikeReport {
public:
    StrikeReport(GameScene& game, std::FILE* out);

    /// Counts the blocked frames of the pursuits under way; call it after each frame.
    void AfterFrame();
    /// The frame that strikes are written with, as for the trace.
    void SetFrame(int frame) { frame_ = frame; }

private:
    struct Pursuit {
        Vantorel::Platform::SceneObject* guard = nullptr;
        const Vantorel::Platform::SceneObject* thief = nullptr; // none between pursuits
        int blockedFrames = 0;
    };

    void OnCaught(Thief& thief, Vantorel::Platform::SceneObject& guard);

    GameScene& game_;
    std::FILE* out_;
    int frame_ = 0;
    std::vector<Pursuit> pursuits_; // one a guard
    std::vector<Vantorel::Platform::Subscription> subscriptions_;
};

} // namespace Arena
