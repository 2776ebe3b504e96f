/*
 * Answers component lookups by walking the object's own lists, and hands activation, attaching and
 * event delivery to the scene, which keeps the callback order. The typed templates in the header
 * reach the lookups here through a cast function for their type, so one untyped walk serves every
 * type. The senders take the opposite path: each erases its argument to a `const void*` and gives
 * `Scene::Broadcast` a function that restores the type and calls the matching component callback.
 */
#include "vantorel/platform/scene/SceneObject.h"

#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/Scene.h"

#include <stdexcept>

namespace Vantorel::Platform {

// Links upward only: the parent's child list is not touched here, and `activeInHierarchy_` starts
// false even when `active` is true. `transform_` receives this object while the members declared
// after it, among them `activeSelf_`, are not yet set.
SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name, bool active)
    : scene_(&scene)
    , parent_(parent)
    , name_(std::move(name))
    , transform_(*this)
    , activeSelf_(active) {
}

// Members go in reverse order of declaration: the components first, then the children, then the
// transform.
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    // The check comes before the assignment, so a refused value such as 32 leaves the old layer in
    // place.
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("SceneObject: the layer must be 0 to 31");
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    scene_->SetObjectActive(*this, active);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    return scene_->AttachComponent(*this, std::move(component));
}

// The result is the pointer as `cast` gave it, already of the wanted type, and the caller turns it
// back with a `static_cast`. It therefore has to be read as the same `T` that the cast function
// was made for.
void* SceneObject::FindComponent(Detail::ComponentCast cast) const {
    for (const auto& component : components_) {
        if (!component->Has(Component::kPending)) {
            if (void* match = cast(*component)) {
                return match;
            }
        }
    }
    return nullptr;
}

void* SceneObject::FindComponentInChildren(Detail::ComponentCast cast, bool includeInactive) const {
    // Giving up here skips the whole subtree, not just this object. For inactive objects that
    // loses nothing, since no child of one can be active in the hierarchy.
    if (pending_ || (!includeInactive && !activeInHierarchy_)) {
        return nullptr;
    }
    if (void* match = FindComponent(cast)) {
        return match;
    }
    for (const auto& child : children_) {
        if (void* match = child->FindComponentInChildren(cast, includeInactive)) {
            return match;
        }
    }
    return nullptr;
}

void* SceneObject::FindComponentInParent(Detail::ComponentCast cast, bool includeInactive) const {
    for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
        // An inactive object is passed over without ending the climb, because its parent may still
        // be active.
        if (includeInactive || object->activeInHierarchy_) {
            if (void* match = object->FindComponent(cast)) {
                return match;
            }
        }
    }
    return nullptr;
}

// `list` is the caller's `std::vector<T*>` with its type erased, so `cast` and `sink` must be made
// for that same `T`. Matches are appended in callback order.
void SceneObject::CollectComponents(Detail::ComponentCast cast, Detail::ComponentSink sink,
                                    void* list) const {
    for (const auto& component : components_) {
        if (!component->Has(Component::kPending)) {
            if (void* match = cast(*component)) {
                sink(list, match);
            }
        }
    }
}

// Each sender hands the scene a plain function and the record, so no call allocates.
void SceneObject::SendContactBegan(const Collision& collision) {
    // The lambda must capture nothing, or it would not convert to the function pointer that
    // `Broadcast` takes. Its cast must name exactly the type whose address is passed, as `const
    // void*` hides a mismatch from the compiler.
    scene_->Broadcast(
        *this, "OnContactBegan",
        [](Component& c, const void* a) { c.OnContactBegan(*static_cast<const Collision*>(a)); }, &collision);
}

void SceneObject::SendContactStayed(const Collision& collision) {
    scene_->Broadcast(
        *this, "OnContactStayed",
        [](Component& c, const void* a) { c.OnContactStayed(*static_cast<const Collision*>(a)); },
        &collision);
}

void SceneObject::SendContactEnded(const Collision& collision) {
    scene_->Broadcast(
        *this, "OnContactEnded",
        [](Component& c, const void* a) { c.OnContactEnded(*static_cast<const Collision*>(a)); }, &collision);
}

void SceneObject::SendTriggerBegan(Collider& other) {
    // The callback wants a non-const collider, but the argument travels as `const void*`. Passing
    // the address of this local pointer puts the const on the pointer and not on the collider, so
    // no `const_cast` is needed; the lambda dereferences twice. The local lives only until this
    // function returns.
    Collider* const pointer = &other;
    scene_->Broadcast(
        *this, "OnTriggerBegan",
        [](Component& c, const void* a) { c.OnTriggerBegan(**static_cast<Collider* const*>(a)); }, &pointer);
}

void SceneObject::SendTriggerStayed(Collider& other) {
    Collider* const pointer = &other;
    scene_->Broadcast(
        *this, "OnTriggerStayed",
        [](Component& c, const void* a) { c.OnTriggerStayed(**static_cast<Collider* const*>(a)); }, &pointer);
}

void SceneObject::SendTriggerEnded(Collider& other) {
    Collider* const pointer = &other;
    scene_->Broadcast(
        *this, "OnTriggerEnded",
        [](Component& c, const void* a) { c.OnTriggerEnded(**static_cast<Collider* const*>(a)); }, &pointer);
}

void SceneObject::SendContactBegan2D(const Collision2D& collision) {
    scene_->Broadcast(
        *this, "OnContactBegan2D",
        [](Component& c, const void* a) { c.OnContactBegan2D(*static_cast<const Collision2D*>(a)); },
        &collision);
}

void SceneObject::SendContactStayed2D(const Collision2D& collision) {
    scene_->Broadcast(
        *this, "OnContactStayed2D",
        [](Component& c, const void* a) { c.OnContactStayed2D(*static_cast<const Collision2D*>(a)); },
        &collision);
}

void SceneObject::SendContactEnded2D(const Collision2D& collision) {
    scene_->Broadcast(
        *this, "OnContactEnded2D",
        [](Component& c, const void* a) { c.OnContactEnded2D(*static_cast<const Collision2D*>(a)); },
        &collision);
}

void SceneObject::SendTriggerBegan2D(Collider2D& other) {
    // The same extra level of pointer as for the 3D triggers, here with `Collider2D` in the cast.
    Collider2D* const pointer = &other;
    scene_->Broadcast(
        *this, "OnTriggerBegan2D",
        [](Component& c, const void* a) { c.OnTriggerBegan2D(**static_cast<Collider2D* const*>(a)); },
        &pointer);
}

void SceneObject::SendTriggerStayed2D(Collider2D& other) {
    Collider2D* const pointer = &other;
    scene_->Broadcast(
        *this, "OnTriggerStayed2D",
        [](Component& c, const void* a) { c.OnTriggerStayed2D(**static_cast<Collider2D* const*>(a)); },
        &pointer);
}

void SceneObject::SendTriggerEnded2D(Collider2D& other) {
    Collider2D* const pointer = &other;
    scene_->Broadcast(
        *this, "OnTriggerEnded2D",
        [](Component& c, const void* a) { c.OnTriggerEnded2D(**static_cast<Collider2D* const*>(a)); },
        &pointer);
}

void SceneObject::SendControllerColliderHit(const ControllerColliderHit& hit) {
    scene_->Broadcast(
        *this, "OnControllerColliderHit",
        [](Component& c, const void* a) {
            c.OnControllerColliderHit(*static_cast<const ControllerColliderHit*>(a));
        },
        &hit);
}

void SceneObject::SendAnimatorMove() {
    scene_->Broadcast(
        *this, "OnAnimatorMove", [](Component& c, const void*) { c.OnAnimatorMove(); }, nullptr);
}

// The index is passed by the address of the parameter itself, which is valid only while this call
// runs.
void SceneObject::SendAnimatorIK(int layerIndex) {
    scene_->Broadcast(
        *this, "OnAnimatorIK",
        [](Component& c, const void* a) { c.OnAnimatorIK(*static_cast<const int*>(a)); }, &layerIndex);
}

} // namespace Vantorel::Platform
