#include "vantorel/adapters/bullet/SceneColliders.h"

#include "vantorel/platform/scene/Scene.h"

#include <utility>

namespace Vantorel::Adapters::Bullet {

using Platform::Collider;
using Platform::Component;
using Platform::SceneObject;

SceneColliders::~SceneColliders() {
    // Out of the world while it still stands.
    retired_.clear();
    bodies_.clear();
}

void SceneColliders::Sync(Platform::Scene& scene, float deltaTime) {
    ++stamp_;
    next_ = 0;
    visited_.clear();
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
        Visit(scene.GetRoot(i), deltaTime);
    }
    std::swap(order_, visited_);
    Sweep();
}

void SceneColliders::Visit(SceneObject& object, float deltaTime) {
    if (!object.IsActiveInHierarchy() || object.IsDestroyed()) {
        return; // nor are its children
    }
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        ColliderBody* expected = next_ < order_.size() ? order_[next_] : nullptr;
        if (expected != nullptr && expected->Tracks(component)) {
            ++next_;
            Collider* collider = expected->GetCollider().Get();
            if (collider != nullptr && collider->IsActiveAndEnabled()) {
                Track(*collider, expected, expected->GetKind(), deltaTime);
            }
            continue;
        }
        const std::optional<ShapeKind> kind = KindOf(component);
        if (!kind) {
            continue;
        }
        auto& collider = static_cast<Collider&>(component);
        if (collider.IsActiveAndEnabled()) {
            Track(collider, Find(collider), *kind, deltaTime);
        }
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        Visit(object.GetChild(i), deltaTime);
    }
}

void SceneColliders::Track(Collider& collider, ColliderBody* body, ShapeKind kind, float deltaTime) {
    const std::optional<ColliderGeometry> geometry = ReadGeometry(collider, kind);
    const std::optional<ColliderPose> pose = ReadPose(collider);
    if (!geometry || !pose) {
        return; // not finite: left out, and an existing body is swept
    }
    if (body != nullptr) {
        body->Update(collider, *geometry, *pose, deltaTime, stamp_);
    } else {
        bodies_.push_back(
            std::make_unique<ColliderBody>(world_, collider, *geometry, *pose, ++serial_, stamp_));
        body = bodies_.back().get();
        index_[&collider] = body;
    }
    visited_.push_back(body);
}

ColliderBody* SceneColliders::Find(const Collider& collider) {
    const auto it = index_.find(&collider);
    if (it == index_.end()) {
        return nullptr;
    }
    if (it->second->Tracks(collider)) {
        return it->second;
    }
    // The collider that body was made for was freed and this one took its address: the old body
    // goes in the sweep, and this collider gets a body of its own.
    index_.erase(it);
    return nullptr;
}

std::optional<ShapeKind> SceneColliders::KindOf(const Component& component) {
    // Pointers to type_info are compared: a class met twice under two of them costs one more entry.
    const std::type_info& type = typeid(component);
    for (const ClassKind& known : classes_) {
        if (known.type == &type) {
            return known.kind;
        }
    }
    const auto* collider = dynamic_cast<const Collider*>(&component);
    classes_.push_back({&type, collider != nullptr ? ShapeKindOf(*collider) : std::nullopt});
    return classes_.back().kind;
}

void SceneColliders::Sweep() {
    for (std::unique_ptr<ColliderBody>& body : bodies_) {
        if (body->GetStamp() == stamp_) {
            continue;
        }
        const auto it = index_.find(body->GetKey());
        if (it != index_.end() && it->second == body.get()) {
            index_.erase(it);
        }
        body->Leave();
        retired_.push_back(std::move(body));
    }
    std::erase(bodies_, nullptr);
}

} // namespace Vantorel::Adapters::Bullet
