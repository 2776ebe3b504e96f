#pragma once

#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Component.h"

namespace Vantorel::Platform {

/// A point of view of the host's renderer. The main camera is the first active and enabled camera
/// marked main, in the order cameras were enabled.
class Camera final : public Component {
public:
    /// The current scene's main camera, or null.
    [[nodiscard]] static Camera* Main();

    [[nodiscard]] bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }

    /// The direction the camera looks in, in world space.
    [[nodiscard]] Vector3 GetForward() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool main_ = false;

    friend void RegisterSceneTypes();
};

} // namespace Vantorel::Platform
