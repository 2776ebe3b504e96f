#pragma once

#include "vantorel/common/math/Float3.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <cstdint>
#include <string>

namespace Vantorel::Common {

class IWorld;
class IEntity;

/// The scene-side handle on an entity that game code calls; its requests go to the entity.
class IEntityHandler {
public:
    virtual ~IEntityHandler() = default;

    /// The entity's identifier; -1 without an entity.
    [[nodiscard]] virtual std::int32_t GetId() const = 0;
    /// The scene object's name.
    [[nodiscard]] virtual std::string GetName() const = 0;
    /// The entity's flags; false without an entity.
    [[nodiscard]] virtual bool IsRegistered() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsDestroyed() const = 0;
    /// The scene object whose components the entity's component lookup searches.
    [[nodiscard]] virtual Platform::SceneObject* GetSceneObject() const = 0;

    /// The component of type `T` (a component class or a role) on the scene object, or on it and its
    /// children, depth first; none without a scene object.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        Platform::SceneObject* object = GetSceneObject();
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren() const {
        Platform::SceneObject* object = GetSceneObject();
        return object == nullptr ? nullptr : object->GetComponentInChildren<T>();
    }

    virtual void Register(IWorld* world) = 0;
    virtual void Register() = 0;
    virtual void RegisterImmediate(IWorld* world) = 0;
    virtual void RegisterImmediate() = 0;
    virtual void Unregister() = 0;
    virtual void UnregisterImmediate() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetEnableImmediate(bool enable) = 0;
    virtual void EnableImmediate() = 0;
    virtual void DisableImmediate() = 0;
    virtual void Destroy() = 0;
    /// Destroys after `seconds` of scaled game time; at once for 0 or less.
    virtual void DestroyAfter(float seconds) = 0;

protected:
    IEntityHandler() = default;
    IEntityHandler(const IEntityHandler&) = default;
    IEntityHandler& operator=(const IEntityHandler&) = default;
};

/// The entity's scene-side partner: it changes the scene object when the entity asks, and hears of
/// every state change of the entity.
class IEntityFacade : public virtual IEntityHandler {
public:
    /// The entity; not owned (its controller owns it).
    [[nodiscard]] virtual IEntity* GetEntity() const = 0;
    /// Where the scene object is, in world space.
    [[nodiscard]] virtual Float3 GetPosition() const = 0;
    /// Set by the scene binding; an entity of another class than the facade's is stored as none.
    virtual void SetEntity(IEntity* entity) = 0;

    /// Notifications from the entity, after its flags have changed.
    virtual void OnRegistered() = 0;
    virtual void OnUnregistered() = 0;
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;
    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;
    virtual void OnDestroyed() = 0;

    /// Requests from the entity. The scene object's change comes back through the entity's
    /// OnActivated(), OnDeactivated() or OnDestroyed(); only that report changes its flags.
    virtual void ActivateInternal() = 0;
    virtual void DeactivateInternal() = 0;
    virtual void DestroyInternal() = 0;
};

/// Marks the scene components that own an entity.
class IEntityController : public virtual IEntityHandler {};

} // namespace Vantorel::Common
