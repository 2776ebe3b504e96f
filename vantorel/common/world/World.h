#pragma once

#include "vantorel/common/world/Entity.h"
#include "vantorel/common/world/EntitySet.h"
#include "vantorel/common/world/WorldBase.h"

#include <cstdint>
#include <type_traits>

namespace Vantorel::Common {

/// A world of `TEntity` entities. `TWorld` is the concrete world class itself and `TEntity` derives
/// from `Entity<TEntity, TWorld>`. The hooks are empty here; they run on the main thread inside
/// Tick(), Start(), Stop() or the entity's request.
template <class TWorld, class TEntity>
class World : public WorldBase {
public:
    /// The entity of `id`; none for a negative identifier, one past the store, or a freed one.
    [[nodiscard]] TEntity* GetEntity(std::int32_t id) const {
        return static_cast<TEntity*>(GetStoredEntity(id));
    }

    /// The enabled entities in the enabled set's order: by enabling, except that an entity enabled
    /// after others were disabled takes the place of the one disabled most recently. Entities may
    /// be enabled, disabled, unregistered or destroyed during the walk; each is visited at most
    /// once, none after it left, none that joined after the walk began. Hold the range only for
    /// the current call: it holds back the reuse of freed places.
    [[nodiscard]] EntityRange<TEntity> GetEnabledEntities() { return EntityRange<TEntity>(GetEnabledSet()); }

protected:
    World() {
        static_assert(std::is_base_of_v<World, TWorld>, "TWorld must derive from World<TWorld, TEntity>");
        static_assert(std::is_base_of_v<Entity<TEntity, TWorld>, TEntity>,
                      "TEntity must derive from Entity<TEntity, TWorld>");
    }

    /// After the entity is registered and its facade told, before it is enabled.
    virtual void OnEntityRegistered(TEntity& /*entity*/) {}
    /// After the entity is disabled and told; the store slot still holds it, but Contains() is false.
    virtual void OnEntityUnregistered(TEntity& /*entity*/) {}
    virtual void OnEntityEnabled(TEntity& /*entity*/) {}
    virtual void OnEntityDisabled(TEntity& /*entity*/) {}

private:
    [[nodiscard]] EntityBase* AsOwnEntity(IEntity* entity) const final {
        return dynamic_cast<TEntity*>(entity);
    }
    void EntityRegistered(EntityBase& entity) final { OnEntityRegistered(static_cast<TEntity&>(entity)); }
    void EntityUnregistered(EntityBase& entity) final { OnEntityUnregistered(static_cast<TEntity&>(entity)); }
    void EntityEnabled(EntityBase& entity) final { OnEntityEnabled(static_cast<TEntity&>(entity)); }
    void EntityDisabled(EntityBase& entity) final { OnEntityDisabled(static_cast<TEntity&>(entity)); }
};

} // namespace Vantorel::Common
