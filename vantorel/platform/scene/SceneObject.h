#pragma once

#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/Transform.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantorel::Platform {

/// A thing in a scene: a name, a place in the scene's tree, a layer, an active switch, a transform
/// and the components that give it behaviour. The scene owns the objects (`Scene::CreateObject`),
/// each object its children and its components.
///
/// Lookups by type accept a component class or an interface that components implement. They skip
/// components and objects marked for destruction, and visit an object's components in callback
/// order (execution order, then order of adding).
class SceneObject final : public Object {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    [[nodiscard]] const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] Scene& GetScene() const { return *scene_; }
    [[nodiscard]] SceneObject* GetParent() const { return parent_; }
    [[nodiscard]] std::size_t GetChildCount() const { return children_.size(); }
    [[nodiscard]] SceneObject& GetChild(std::size_t index) const { return *children_.at(index); }

    /// 0 to 31; throws std::out_of_range outside.
    [[nodiscard]] int GetLayer() const { return layer_; }
    void SetLayer(int layer);

    /// The object's own switch.
    [[nodiscard]] bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself and all its parents: only then do its components run.
    [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activating wakes the never-woken components of every object that becomes active, all in
    /// callback order, then enables the enabled ones in callback order; deactivating disables them in
    /// callback order and ends their routines. Both happen before it returns.
    void SetActive(bool active);

    /// Marked for destruction at the end of the frame, or destroyed already.
    [[nodiscard]] bool IsDestroyed() const { return pending_; }

    [[nodiscard]] Transform& GetTransform() { return transform_; }
    [[nodiscard]] const Transform& GetTransform() const { return transform_; }

    /// Adds a component; on an active object it wakes and, when enabled, is enabled before this returns.
    template <class T, class... Args>
    requires std::derived_from<T, Component> T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The same for a component made elsewhere; throws std::invalid_argument for null or for one that
    /// is on an object already (which keeps it), std::logic_error on an object that was destroyed.
    Component& AddComponent(std::unique_ptr<Component> component);

    /// The components, in callback order, including those marked for destruction.
    [[nodiscard]] std::size_t GetComponentCount() const { return components_.size(); }
    [[nodiscard]] Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

    /// The first component of type `T` on this object, or null.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return static_cast<T*>(FindComponent(&Detail::CastComponent<T>));
    }
    /// The first on this object or its children, depth first, each object before its children;
    /// inactive objects are skipped unless `includeInactive`.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindComponentInChildren(&Detail::CastComponent<T>, includeInactive));
    }
    /// The first on this object or its parents, nearest first.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(FindComponentInParent(&Detail::CastComponent<T>, includeInactive));
    }
    /// All of type `T` on this object.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(&Detail::CastComponent<T>, &Detail::AppendComponent<T>, &found);
        return found;
    }

    /// What the host's physics and animation deliver; each reaches every active and enabled component
    /// of this object, in callback order.
    void SendContactBegan(const Collision& collision);
    void SendContactStayed(const Collision& collision);
    void SendContactEnded(const Collision& collision);
    void SendTriggerBegan(Collider& other);
    void SendTriggerStayed(Collider& other);
    void SendTriggerEnded(Collider& other);
    void SendContactBegan2D(const Collision2D& collision);
    void SendContactStayed2D(const Collision2D& collision);
    void SendContactEnded2D(const Collision2D& collision);
    void SendTriggerBegan2D(Collider2D& other);
    void SendTriggerStayed2D(Collider2D& other);
    void SendTriggerEnded2D(Collider2D& other);
    void SendControllerColliderHit(const ControllerColliderHit& hit);
    void SendAnimatorMove();
    void SendAnimatorIK(int layerIndex);

private:
    friend class Scene;
    friend class Component;

    void* FindComponent(Detail::ComponentCast cast) const;
    void* FindComponentInChildren(Detail::ComponentCast cast, bool includeInactive) const;
    void* FindComponentInParent(Detail::ComponentCast cast, bool includeInactive) const;
    void CollectComponents(Detail::ComponentCast cast, Detail::ComponentSink sink, void* list) const;

    SceneObject(Scene& scene, SceneObject* parent, std::string name, bool active);

    Scene* scene_;
    SceneObject* parent_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_; // callback order
    std::uint32_t creationSlot_ = 0;                     // index in the scene's objects by creation
    int layer_ = 0;
    bool activeSelf_;
    bool activeInHierarchy_ = false;
    bool pending_ = false;   // marked for destruction: components get no callbacks but the final ones
    bool dying_ = false;     // destruction under way; further requests are ignored
    bool destroyed_ = false; // out of the scene, waiting to be freed
};

} // namespace Vantorel::Platform
