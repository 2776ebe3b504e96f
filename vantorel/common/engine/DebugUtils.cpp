/*
 * Reduces debug rays and points to plain line segments for the engine's debug drawing.
 */
#include "vantorel/common/engine/DebugUtils.h"

#include "vantorel/platform/scene/DebugDraw.h"

namespace Vantorel::Common {

using Platform::Vector3;

void DebugUtils::DrawRay(Vector3 position, Vector3 direction, Platform::Color color, float scale,
                         float duration, bool depthTest) {
    // Half the extent goes to each side: direction (0, 3, 0) with scale 2 reaches 3 above and 3
    // below `position`. The direction is not normalized, so its length counts too.
    const Vector3 half = direction * scale * 0.5f;
    Platform::DebugDraw::DrawLine(position + half, position - half, color, duration, depthTest);
}

void DebugUtils::DrawPoint(Vector3 position, Platform::Color color, float scale, float duration,
                           bool depthTest) {
    DrawRay(position, Vector3::Up(), color, scale, duration, depthTest);
    DrawRay(position, Vector3::Right(), color, scale, duration, depthTest);
    DrawRay(position, Vector3::Forward(), color, scale, duration, depthTest);
}

} // namespace Vantorel::Common
