/*
 * Keeps a scene's scaled and real time and works out how many fixed updates a frame owes.
 * `BeginFrame` has to come before `TakeFixedSteps`, which spends the scaled length it sets.
 */
#include "vantorel/platform/scene/Time.h"

#include "vantorel/platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vantorel::Platform {

Time& Time::Current() {
    if (Scene* scene = Scene::Current()) {
        return scene->GetTime();
    }
    static Time idle;
    // Reset on every call, so nothing set through an earlier reference lasts.
    idle = Time();
    idle.playing_ = false;
    return idle;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("Time: the fixed step must be greater than 0");
    }
    fixedDeltaTime_ = seconds;
}

void Time::SetMaxFixedStepsPerFrame(int steps) {
    if (steps < 1) {
        throw std::invalid_argument("Time: at least one fixed step per frame is needed");
    }
    maxFixedStepsPerFrame_ = steps;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        throw std::invalid_argument("Time: the time scale must be 0 or more");
    }
    timeScale_ = scale;
}

void Time::BeginFrame(float unscaledDeltaTime) {
    unscaledDeltaTime_ = unscaledDeltaTime;
    deltaTime_ = unscaledDeltaTime * timeScale_;
    unscaledTime_ += static_cast<double>(unscaledDeltaTime);
    time_ += static_cast<double>(deltaTime_);
    ++frameCount_;
}

int Time::TakeFixedSteps() {
    const double step = static_cast<double>(fixedDeltaTime_);
    fixedAccount_ += static_cast<double>(deltaTime_);
    // The tolerance keeps rounding from losing a step: three frames of 0.02 s give three steps.
    const double whole = std::floor((fixedAccount_ + step * 1e-5) / step);
    // All whole steps are taken off, even those the cap drops: 0.5 s at a step of 0.02 gives 25,
    // of which 8 run and none carry over. The tolerance can push the rest just below 0, hence the
    // `max`.
    fixedAccount_ = std::max(0.0, fixedAccount_ - whole * step);
    return static_cast<int>(std::min(whole, static_cast<double>(maxFixedStepsPerFrame_)));
}

} // namespace Vantorel::Platform
