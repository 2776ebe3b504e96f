#pragma once

#include "vantorel/common/world/IEntity.h"
#include "vantorel/common/world/IEntityHandler.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantorel::Common {

class WorldBase;

/// What every entity does, whatever its class; `Entity<TEntity, TWorld>` adds the types.
///
/// Entities are owned through `std::shared_ptr` (by their scene components): a world keeps every
/// entity it has a command queued for alive until the command is applied, and queuing one that no
/// `shared_ptr` owns throws `std::bad_weak_ptr`. An entity destroyed while registered leaves its
/// world's store and enabled set quietly, without any hook; a world destroyed first leaves its
/// entities unregistered and disabled.
///
/// Flags change only through the notifications of the world and of the scene binding: a request
/// never sets them by itself.
class EntityBase : public virtual IEntity,
                   public Platform::Object,
                   public std::enable_shared_from_this<EntityBase> {
public:
    EntityBase(const EntityBase&) = delete;
    EntityBase& operator=(const EntityBase&) = delete;
    ~EntityBase() override;

    [[nodiscard]] std::int32_t GetId() const final { return id_; }
    [[nodiscard]] const std::string& GetName() const final { return name_; }
    void SetName(std::string name) final { name_ = std::move(name); }
    [[nodiscard]] IEntityFacade* GetEntityFacade() const final { return facade_.Get(); }
    void SetEntityFacade(IEntityFacade* facade) final { facade_ = facade; }

    /// The component of type `T` on the facade's scene object (or on it and its children); none
    /// without a facade. The decision engine's actions find their agent's components this way.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        const IEntityFacade* facade = facade_.Get();
        return facade == nullptr ? nullptr : facade->GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren() const {
        const IEntityFacade* facade = facade_.Get();
        return facade == nullptr ? nullptr : facade->GetComponentInChildren<T>();
    }

    [[nodiscard]] bool IsRegistered() const final { return isRegistered_; }
    [[nodiscard]] bool IsActive() const final { return isActive_; }
    [[nodiscard]] bool IsEnabled() const final { return isEnabled_; }
    [[nodiscard]] bool IsDestroyed() const final { return isDestroyed_; }
    [[nodiscard]] bool CanRegister() const final { return !isRegistered_ && isActive_; }
    /// An Enable command is queued; cleared only by a real enabling.
    [[nodiscard]] bool IsEnabling() const { return isEnabling_; }
    /// A Disable command is queued; cleared only by a real disabling.
    [[nodiscard]] bool IsDisabling() const { return isDisabling_; }

    void Register(IWorld* world) final;
    void Register() final;
    void RegisterImmediate(IWorld* world) final;
    void RegisterImmediate() final;
    void Unregister() final;
    void UnregisterImmediate() final;
    void SetEnable(bool enabled) final;
    void Enable() final;
    void Disable() final;
    void SetEnableImmediate(bool enabled) final;
    void EnableImmediate() final;
    void DisableImmediate() final;
    void SetActive(bool active) final;
    void Activate() final;
    void Deactivate() final;
    void Destroy() final;
    /// Activates the scene object, then enables the entity at once.
    void ActivateImmediate();
    /// Disables the entity at once, then deactivates the scene object.
    void DeactivateImmediate();
    /// Unregisters the entity at once, then destroys the scene object.
    void DestroyImmediate();

    void OnActivated() final;
    void OnDeactivated() final;
    void OnDestroyed() final;

protected:
    EntityBase() = default;

    /// The world of the last registration, or none.
    [[nodiscard]] WorldBase* GetWorldBase() const { return world_.Get(); }
    /// Register(world) and RegisterImmediate(world) with a world already known to be of the
    /// entity's world class, or none.
    void RegisterWith(WorldBase* world);
    void RegisterImmediateWith(WorldBase* world);

private:
    friend class WorldBase;

    /// `world` when it is of the entity's world class, else none.
    [[nodiscard]] virtual WorldBase* AsOwnWorld(IWorld* world) const = 0;

    // Notifications from the world.
    void OnRegistered(std::int32_t id, WorldBase& world);
    void OnUnregistered();
    void OnEnabled();
    void OnDisabled();
    // Requests to the facade; without one they do nothing.
    void ActivateInternal();
    void DeactivateInternal();
    void DestroyInternal();

    // The world while registered, else none.
    [[nodiscard]] WorldBase* GetRegisteredWorld() const { return isRegistered_ ? world_.Get() : nullptr; }
    void TellFacade(void (IEntityFacade::*call)()) const;
    // Outside code called from here may drop the last owner; this keeps the entity alive meanwhile.
    [[nodiscard]] std::shared_ptr<EntityBase> KeepAlive() { return weak_from_this().lock(); }
    // The world is being destroyed: unregistered and disabled, with no notification.
    void OnWorldDestroyed();

    Platform::Handle<IEntityFacade> facade_;
    std::int32_t id_ = -1;
    std::string name_;
    Platform::Handle<WorldBase> world_;
    std::int32_t enabledSlot_ = -1;   // slot in the world's enabled set
    std::uint8_t queuedCommands_ = 0; // one bit per EntityCommandType queued in a world
    bool isRegistered_ = false;
    bool isActive_ = false;
    bool isEnabling_ = false;
    bool isDisabling_ = false;
    bool isEnabled_ = false;
    bool isDestroyed_ = false;
};

} // namespace Vantorel::Common
