#pragma once

#include "vantorel/platform/core/Vectors.h"

namespace Vantorel::Common {

/// Debug lines through the engine's debug drawing (`Platform::DebugDraw`).
class DebugUtils {
public:
    DebugUtils() = delete;

    /// One segment centred on `position`, along `direction * scale` and as long as it; kept for
    /// `duration` seconds, hidden behind geometry when `depthTest` is set.
    static void DrawRay(Platform::Vector3 position, Platform::Vector3 direction, Platform::Color color,
                        float scale, float duration, bool depthTest);
    /// Three such segments through `position`, along up, right and forward.
    static void DrawPoint(Platform::Vector3 position, Platform::Color color, float scale, float duration,
                          bool depthTest);
};

} // namespace Vantorel::Common
