#pragma once

#include "vantorel/common/world/EntityComponent.h"
#include "vantorel/platform/core/Handle.h"

#include <cstdint>

namespace Vantorel::Common {

/// The entity's partner on its scene object: it activates, deactivates and destroys the scene object
/// when the entity asks, gives the entity's position, and hears of every state change of the
/// entity. Subclasses may override the notifications, which do nothing here.
class EntityFacadeBase : public EntityComponent, public virtual IEntityFacade {
public:
    /// The scene object's world position. A decision pass asks it of every target for every agent, so
    /// it is kept until a transform moves.
    [[nodiscard]] Float3 GetPosition() const override;

    void OnRegistered() override {}
    void OnUnregistered() override {}
    void OnActivated() override {}
    void OnDeactivated() override {}
    void OnEnabled() override {}
    void OnDisabled() override {}
    void OnDestroyed() override {}

    void ActivateInternal() override;
    void DeactivateInternal() override;
    /// Asks the engine to destroy the scene object (at the end of the frame) unless it is already
    /// on its way out.
    void DestroyInternal() override;

protected:
    [[nodiscard]] IEntity* GetHandledEntity() const final { return GetEntity(); }

private:
    /// Reads the transform's position and keeps it for `moves`. Out of line, so that handing out a
    /// kept position needs no stack frame.
    [[gnu::noinline]] Float3 ReadPosition(std::uint64_t moves) const;

    mutable Float3 position_;
    mutable std::uint64_t positionMoveCount_ = 0; // the transforms' move count when it was read, plus 1
};

template <class TEntity>
class EntityFacade : public EntityFacadeBase {
public:
    /// The entity, watched: none once it is gone.
    [[nodiscard]] TEntity* GetTypedEntity() const { return entity_.Get(); }
    [[nodiscard]] IEntity* GetEntity() const final { return entity_.Get(); }
    /// An entity of another class is stored as none.
    void SetEntity(IEntity* entity) final { entity_ = dynamic_cast<TEntity*>(entity); }

private:
    Platform::Handle<TEntity> entity_;
};

} // namespace Vantorel::Common
