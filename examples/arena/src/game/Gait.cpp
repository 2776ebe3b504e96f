/*
 * Measures each frame how far the object moved over the floor since the last one and hands the
 * smoothed speed to the animator.
 */
#include "game/Gait.h"

#include "game/Roles.h"

#include "vantorel/platform/scene/Animator.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/Transform.h"

namespace Arena {

void Gait::Start() {
    lastPosition_ = GetTransform().GetPosition();
}

void Gait::LateUpdate() {
    const float deltaTime = GetScene().GetTime().GetDeltaTime();
    const Vantorel::Platform::Vector3 position = GetTransform().GetPosition();
    if (deltaTime > 0.0f) {
        // Moves a quarter of the way to the measured speed: at a steady 4, `speed_` goes 0, 1,
        // 1.75, 2.31.
        speed_ += (FlatDistance(position, lastPosition_) / deltaTime - speed_) * 0.25f;
    }
    lastPosition_ = position;
    if (auto* animator = GetComponent<Vantorel::Platform::Animator>()) {
        animator->SetFloat("Speed", speed_);
    }
}

} // namespace Arena
