/*
 * Composes world position and rotation by walking the parent chain on each read, and converts
 * world values to local ones on write, storing them through the local setters so that the move
 * count advances.
 */
#include "vantorel/platform/scene/Transform.h"

#include "vantorel/platform/scene/SceneObject.h"

namespace Vantorel::Platform {

Transform* Transform::GetParent() const {
    SceneObject* parent = owner_->GetParent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::GetPosition() const {
    Vector3 position = localPosition_;
    for (const Transform* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
        // Rotation comes before the offset: local (1,0,0) under a parent at (5,0,0) turned 180
        // degrees about y gives (4,0,0).
        position = parent->localRotation_ * position + parent->localPosition_;
    }
    return position;
}

Quaternion Transform::GetRotation() const {
    Quaternion rotation = localRotation_;
    for (const Transform* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
        rotation = parent->localRotation_ * rotation;
    }
    return rotation;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = GetParent();
    // Undoes GetPosition in reverse order: offset first, then rotation.
    SetLocalPosition(parent != nullptr ? parent->GetRotation().Inverse() * (position - parent->GetPosition())
                                       : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = GetParent();
    SetLocalRotation(parent != nullptr ? parent->GetRotation().Inverse() * rotation : rotation);
}

} // namespace Vantorel::Platform
