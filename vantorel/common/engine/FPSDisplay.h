#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/TextLabel.h"

namespace Vantorel::Common {

/// Shows the smoothed frame time and frame rate in the text label on its own object, as
/// "16.7 ms (60 fps)". Without a label it warns once, at start, and disables itself.
class FPSDisplay final : public Platform::Component {
protected:
    void Start() override;
    void Update() override;

private:
    Platform::Handle<Platform::TextLabel> fpsText_;
    float deltaTime_ = 0.0f; // real seconds per frame, smoothed over about ten frames
};

} // namespace Vantorel::Common
