#include "vantorel/platform/scene/Camera.h"

#include "vantorel/platform/scene/Scene.h"

#include <algorithm>

namespace Vantorel::Platform {

Camera* Camera::Main() {
    Scene* scene = Scene::Current();
    return scene != nullptr ? scene->GetMainCamera() : nullptr;
}

Vector3 Camera::GetForward() const {
    return GetTransform().Forward();
}

void Camera::OnEnable() {
    GetScene().cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetScene().cameras_, this);
}

} // namespace Vantorel::Platform
