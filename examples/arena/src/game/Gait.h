#pragma once

#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Component.h"

namespace Arena {

/// Tells the animator on its object how fast the object moves: the "Speed" float parameter, in
/// units per second, smoothed over a few frames so that a crowd's small corrections do not flicker.
class Gait final : public Vantorel::Platform::Component {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    Vantorel::Platform::Vector3 lastPosition_;
    float speed_ = 0.0f;
};

} // namespace Arena
