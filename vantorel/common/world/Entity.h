#pragma once

#include "vantorel/common/world/EntityBase.h"
#include "vantorel/common/world/IEntity.h"
#include "vantorel/common/world/WorldBase.h"

namespace Vantorel::Common {

/// An entity of the world class `TWorld`. `TEntity` is the concrete entity class itself and
/// `TWorld` derives from `World<TWorld, TEntity>`. Own it through `std::shared_ptr` (see
/// `EntityBase`). `TWorld` must be complete where the entity class's constructor is defined.
template <class TEntity, class TWorld>
class Entity : public EntityBase, public virtual IEntityOf<TWorld> {
public:
    using EntityBase::Register;

    [[nodiscard]] TWorld* GetWorld() const final { return static_cast<TWorld*>(GetWorldBase()); }
    void Register(TWorld* world) final { RegisterWith(world); }

protected:
    Entity() = default;

private:
    [[nodiscard]] WorldBase* AsOwnWorld(IWorld* world) const final { return dynamic_cast<TWorld*>(world); }
};

} // namespace Vantorel::Common
