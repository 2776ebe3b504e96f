#include "vantorel/common/engine/FPSDisplay.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Scene.h"

#include <cstdio>

namespace Vantorel::Common {

void FPSDisplay::Start() {
    fpsText_ = GetComponent<Platform::TextLabel>();
    if (!fpsText_) {
        Platform::Log::Warning(
            "FPSCounter: No TextLabel component found. Please assign one in the inspector.");
        SetEnabled(false);
    }
}

void FPSDisplay::Update() {
    // Real frame time, so that a slowed or paused game still shows how fast it draws.
    deltaTime_ += (GetScene().GetTime().GetUnscaledDeltaTime() - deltaTime_) * 0.1f;
    if (Platform::TextLabel* label = fpsText_.Get()) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime_ * 1000.0f),
                      static_cast<double>(1.0f / deltaTime_));
        label->SetText(text);
    }
}

} // namespace Vantorel::Common
