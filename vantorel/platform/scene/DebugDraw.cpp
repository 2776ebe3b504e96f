#include "vantorel/platform/scene/DebugDraw.h"

#include "vantorel/platform/scene/Scene.h"

#include <algorithm>

namespace Vantorel::Platform {

void DebugLineList::DrawLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) {
    lines_.push_back({from, to, color, clock_->GetUnscaledTime() + std::max(duration, 0.0f), depthTest});
}

void DebugLineList::Prune(float now) {
    std::erase_if(lines_, [now](const DebugLine& line) { return line.expiresAt <= now; });
}

void DebugDraw::DrawLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) {
    if (Scene* scene = Scene::Current()) {
        scene->GetDebugDrawer().DrawLine(from, to, color, duration, depthTest);
    }
}

} // namespace Vantorel::Platform
