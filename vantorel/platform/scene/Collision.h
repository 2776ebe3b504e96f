#pragma once

#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Component.h"

#include <span>

namespace Vantorel::Platform {

/// A 3D physics shape of the host's physics, on the object it belongs to. The host derives its
/// shapes from it or uses it as it is.
class Collider : public Component {
public:
    /// A trigger reports overlaps (OnTrigger...) instead of contacts.
    [[nodiscard]] bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { trigger_ = trigger; }

private:
    bool trigger_ = false;

    friend void RegisterSceneTypes();
};

/// A box around `center` (in the object's local space) with edges `size`, turned and scaled with
/// the object.
class BoxCollider : public Collider {
public:
    [[nodiscard]] Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    [[nodiscard]] Vector3 GetSize() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};

    friend void RegisterSceneTypes();
};

/// A ball around `center` (in the object's local space).
class SphereCollider : public Collider {
public:
    [[nodiscard]] Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    [[nodiscard]] float GetRadius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

private:
    Vector3 center_;
    float radius_ = 0.5f;

    friend void RegisterSceneTypes();
};

/// An upright capsule around `center`: `height` from end to end, caps included.
class CapsuleCollider : public Collider {
public:
    [[nodiscard]] Vector3 GetCenter() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    [[nodiscard]] float GetRadius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    [[nodiscard]] float GetHeight() const { return height_; }
    void SetHeight(float height) { height_ = height; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;

    friend void RegisterSceneTypes();
};

/// A 2D physics shape of the host's physics.
class Collider2D : public Component {
public:
    [[nodiscard]] bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { trigger_ = trigger; }

private:
    bool trigger_ = false;

    friend void RegisterSceneTypes();
};

/// One point where two 3D shapes touch. `normal` points away from the other shape; `separation`
/// is negative while they overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
};

/// A 3D contact, as the host's physics reports it to one of the two objects.
struct Collision {
    SceneObject* sceneObject = nullptr; // the other object
    Collider* collider = nullptr;       // the other object's shape, when it has one
    Vector3 relativeVelocity;           // of the other object against this one
    std::span<const ContactPoint> contacts;
};

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
};

/// A 2D contact, as the host's physics reports it to one of the two objects.
struct Collision2D {
    SceneObject* sceneObject = nullptr;
    Collider2D* collider = nullptr;
    Vector2 relativeVelocity;
    std::span<const ContactPoint2D> contacts;
};

/// A character controller ran into a shape while moving.
struct ControllerColliderHit {
    SceneObject* sceneObject = nullptr; // the object hit
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection; // unit direction of the move that hit
    float moveLength = 0.0f;
};

} // namespace Vantorel::Platform
