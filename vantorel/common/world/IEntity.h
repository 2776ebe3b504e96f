#pragma once

#include <cstdint>
#include <string>

namespace Vantorel::Common {

class IWorld;
class IEntityFacade;

/// The untyped role of every entity. Requests are checked against the entity's own flags and then
/// either forwarded to its world, which applies them at its next tick, or applied at once by the
/// immediate forms. A refused request does nothing and says nothing.
class IEntity {
public:
    virtual ~IEntity() = default;

    /// The identifier in the world's store; -1 while not registered.
    [[nodiscard]] virtual std::int32_t GetId() const = 0;
    [[nodiscard]] virtual const std::string& GetName() const = 0;
    /// Set by the scene binding to the scene object's name.
    virtual void SetName(std::string name) = 0;
    /// The scene-side partner; none until the scene binding links it, none again after destruction.
    [[nodiscard]] virtual IEntityFacade* GetEntityFacade() const = 0;
    /// Watched, not owned: the facade must be a `Platform::Object`, and reads as none once gone.
    virtual void SetEntityFacade(IEntityFacade* facade) = 0;

    [[nodiscard]] virtual bool IsRegistered() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsDestroyed() const = 0;
    /// Not registered and active.
    [[nodiscard]] virtual bool CanRegister() const = 0;

    /// A world of another class than the entity's counts as none.
    virtual void Register(IWorld* world) = 0;
    /// With the world of the last registration; nothing before the first one.
    virtual void Register() = 0;
    virtual void RegisterImmediate(IWorld* world) = 0;
    virtual void RegisterImmediate() = 0;
    virtual void Unregister() = 0;
    virtual void UnregisterImmediate() = 0;
    virtual void SetEnable(bool enabled) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SetEnableImmediate(bool enabled) = 0;
    virtual void EnableImmediate() = 0;
    virtual void DisableImmediate() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Destroy() = 0;

    /// Reports from the scene binding: the scene object became active, inactive, or was destroyed.
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;
    virtual void OnDestroyed() = 0;

protected:
    IEntity() = default;
    IEntity(const IEntity&) = default;
    IEntity& operator=(const IEntity&) = default;
};

/// The role of an entity of one world class.
template <class TWorld>
class IEntityOf : public virtual IEntity {
public:
    using IEntity::Register;

    /// The world of the last registration (kept after unregistration); none before the first one
    /// and once that world is gone.
    [[nodiscard]] virtual TWorld* GetWorld() const = 0;
    virtual void Register(TWorld* world) = 0;
};

/// Marks the entities that decide.
class IAgent : public virtual IEntity {};

} // namespace Vantorel::Common
