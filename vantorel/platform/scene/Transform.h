#pragma once

#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/core/Quaternion.h"
#include "vantorel/platform/core/Vectors.h"

#include <cstdint>

namespace Vantorel::Platform {

class SceneObject;

/// Where a scene object is and which way it faces. It stores values relative to the parent object and
/// composes the world values from the chain of parents on each read (there is no scale).
class Transform final : public Object {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& GetSceneObject() const { return *owner_; }
    /// The parent object's transform, or null at the root.
    [[nodiscard]] Transform* GetParent() const;

    [[nodiscard]] Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);

    [[nodiscard]] Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        ++moves_;
    }
    [[nodiscard]] Quaternion GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = rotation;
        ++moves_;
    }

    /// How many times any transform has been moved or turned (objects never change parents), so that
    /// a reader may keep a world position for as long as the count stays. Main thread only.
    [[nodiscard]] static std::uint64_t GetMoveCount() { return moves_; }

    /// The object's axes in world space, of unit length.
    [[nodiscard]] Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    [[nodiscard]] Vector3 Up() const { return GetRotation() * Vector3::Up(); }

private:
    friend class SceneObject;

    explicit Transform(SceneObject& owner)
        : owner_(&owner) {}

    SceneObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;

    static inline std::uint64_t moves_ = 0;
};

} // namespace Vantorel::Platform
