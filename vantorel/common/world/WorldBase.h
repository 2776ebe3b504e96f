#pragma once

#include "vantorel/common/world/EntityCommandType.h"
#include "vantorel/common/world/EntitySet.h"
#include "vantorel/common/world/IWorld.h"
#include "vantorel/platform/core/Object.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Vantorel::Common {

class EntityBase;

/// What every world does, whatever its classes; `World<TWorld, TEntity>` adds the types.
///
/// A world holds the entities of one scene by identifier and knows which are enabled. Requests
/// that change an entity's membership or state are buffered per kind and applied together inside
/// Tick(), after OnUpdate(), so nothing changes the store or the enabled set while the update walks
/// them; each request also has an immediate form, which may run during a walk of the enabled set
/// (see `EntitySet`). The world refers to its entities without owning them, except that it keeps
/// every entity it has a command queued for alive until the command is applied.
///
/// Everything runs on the main thread; nothing is locked. The world catches nothing: a failure in
/// a hook or notification leaves the tick there, and the commands of the kind being applied and of
/// every later kind stay queued for the next tick.
class WorldBase : public IWorld, public Platform::Object {
public:
    WorldBase(const WorldBase&) = delete;
    WorldBase& operator=(const WorldBase&) = delete;
    /// Leaves every entity unregistered and disabled, without notifications, and lets go of the
    /// entities it kept for queued commands. Not to be called from inside the world's own calls.
    ~WorldBase() override;

    [[nodiscard]] std::int32_t GetUpdateTick() const final { return updateTick_; }
    [[nodiscard]] bool IsRunning() const final { return isRunning_; }

    /// Does nothing while stopped; else counts the tick, runs OnUpdate(), applies the buffered
    /// commands by kind in the order of `EntityCommandType`, then runs OnLateUpdate(). A tick made
    /// from a hook while commands are being applied applies none: the pass under way does.
    void Tick(float deltaTime) final;
    /// Sets the running flag, then runs OnStart(); a second call runs OnStart() again.
    void Start() final;
    /// Clears the running flag, then runs OnStop().
    void Stop() final;

    /// Queued while running, at once while stopped; nothing for an entity registered already.
    void RegisterEntity(IEntity* entity) final;
    void RegisterEntityImmediate(IEntity* entity) final;
    /// Queued whether running or not.
    void UnregisterEntity(IEntity* entity) final;
    void UnregisterEntityImmediate(IEntity* entity) final;

    /// True only when `entity` sits in the store at its identifier (identity, not equality).
    [[nodiscard]] bool Contains(const EntityBase* entity) const;
    [[nodiscard]] std::int32_t GetEnabledEntityCount() const { return enabled_.GetCount(); }

protected:
    WorldBase() = default;

    /// 0 <= id < store length; freed identifiers are in bounds.
    [[nodiscard]] bool IdInBounds(std::int32_t id) const;
    /// The entity of `id`; none when out of bounds or freed.
    [[nodiscard]] EntityBase* GetStoredEntity(std::int32_t id) const;
    [[nodiscard]] EntitySet& GetEnabledSet() { return enabled_; }

    /// `deltaTime` in seconds.
    virtual void OnUpdate(float deltaTime);
    virtual void OnLateUpdate(float deltaTime);
    virtual void OnStart();
    virtual void OnStop();

private:
    friend class EntityBase;

    using CommandSet = std::vector<std::shared_ptr<EntityBase>>;

    // The typed side, in World<TWorld, TEntity>.
    [[nodiscard]] virtual EntityBase* AsOwnEntity(IEntity* entity) const = 0;
    virtual void EntityRegistered(EntityBase& entity) = 0;
    virtual void EntityUnregistered(EntityBase& entity) = 0;
    virtual void EntityEnabled(EntityBase& entity) = 0;
    virtual void EntityDisabled(EntityBase& entity) = 0;

    // Requests and immediate operations of the entities; the entity checks its own flags first.
    void RegisterEntity(EntityBase& entity);
    void RegisterEntityImmediate(EntityBase& entity);
    void UnregisterEntity(EntityBase& entity);
    void UnregisterEntityImmediate(EntityBase& entity);
    void ActivateEntity(EntityBase& entity);
    void DeactivateEntity(EntityBase& entity);
    void EnableEntity(EntityBase& entity);
    void EnableEntityImmediate(EntityBase& entity);
    void DisableEntity(EntityBase& entity);
    void DisableEntityImmediate(EntityBase& entity);
    void DestroyEntity(EntityBase& entity);
    // An entity destroyed while registered leaves quietly.
    void ForgetEntity(EntityBase& entity);

    void Queue(EntityCommandType kind, EntityBase& entity);
    void ApplyCommands();
    void ApplyCommandSet(EntityCommandType kind);
    void ApplyCommand(EntityCommandType kind, EntityBase& entity);
    [[nodiscard]] std::int32_t StoreEntity(EntityBase& entity);

    std::deque<std::int32_t> freeEntityIds_;                   // freed longest ago first
    std::array<CommandSet, kEntityCommandTypeCount> commands_; // each in order of first queuing
    CommandSet releasing_;           // the applied commands while they are let go; kept for its capacity
    std::vector<EntityBase*> store_; // index = identifier; none for a freed identifier
    EntitySet enabled_;
    std::int32_t updateTick_ = 0;
    bool isRunning_ = false;
    bool isApplying_ = false;
};

} // namespace Vantorel::Common
