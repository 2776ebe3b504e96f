#pragma once

#include <cstdint>

namespace Vantorel::Platform {

class Scene;

/// The clock of one scene, advanced by `Scene::Step`. Times are in seconds; "scaled" times run at
/// `GetTimeScale()` against real time and stop while it is 0.
class Time {
public:
    /// The clock of the current scene (the one stepping, else the last one made current); without any
    /// scene, an idle clock that stays at zero and is not playing.
    static Time& Current();

    /// The scaled length of this frame; inside fixed updates, the fixed step.
    [[nodiscard]] float GetDeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    /// The real length of this frame, whatever the time scale.
    [[nodiscard]] float GetUnscaledDeltaTime() const { return unscaledDeltaTime_; }

    /// The scaled time between two fixed updates; 0.02 unless set. Throws std::invalid_argument unless > 0.
    [[nodiscard]] float GetFixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds);

    /// Fixed updates run per frame at most; whole steps beyond it are dropped, so a slow frame cannot
    /// make the next one slower still. 8 unless set; throws std::invalid_argument below 1.
    [[nodiscard]] int GetMaxFixedStepsPerFrame() const { return maxFixedStepsPerFrame_; }
    void SetMaxFixedStepsPerFrame(int steps);

    /// Scaled time since the first step.
    [[nodiscard]] float GetTime() const { return static_cast<float>(time_); }
    /// The same, unrounded; routines wait on it.
    [[nodiscard]] double GetTimeAsDouble() const { return time_; }
    /// Real time since the first step.
    [[nodiscard]] float GetUnscaledTime() const { return static_cast<float>(unscaledTime_); }

    /// Frames stepped so far, counting the one under way: 1 during the first step.
    [[nodiscard]] std::int32_t GetFrameCount() const { return frameCount_; }

    /// 1 runs at real speed, 0 pauses scaled time. Throws std::invalid_argument below 0.
    [[nodiscard]] float GetTimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    /// Whether the game is playing, as opposed to being edited; set by the host, true by default.
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }

private:
    friend class Scene;

    void BeginFrame(float unscaledDeltaTime);
    /// Adds this frame's scaled time to the fixed-step account; gives the fixed updates to run now.
    int TakeFixedSteps();

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedAccount_ = 0.0; // scaled time not yet spent on fixed steps
    std::int32_t frameCount_ = 0;
    int maxFixedStepsPerFrame_ = 8;
    bool playing_ = true;
    bool inFixedStep_ = false;
};

} // namespace Vantorel::Platform
