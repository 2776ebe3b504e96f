/*
 * Turns requests on an entity into calls on its world or, for activation and destruction while
 * unregistered, straight on its facade. Requests only check the flags; the flags change in the
 * On... notifications, which then pass the news to the facade. Each request therefore tests the
 * state reached so far, not the state that queued commands will bring.
 */
#include "vantorel/common/world/EntityBase.h"

#include "vantorel/common/world/WorldBase.h"

namespace Vantorel::Common {

EntityBase::~EntityBase() {
    if (!isRegistered_) {
        return;
    }
    if (WorldBase* world = world_.Get()) {
        world->ForgetEntity(*this);
    }
}

void EntityBase::Register(IWorld* world) {
    // A world of another class becomes null in AsOwnWorld, and RegisterWith then does nothing.
    RegisterWith(AsOwnWorld(world));
}

void EntityBase::Register() {
    // Returns to the world of the last registration, which OnUnregistered leaves in world_; does
    // nothing if there was none.
    RegisterWith(world_.Get());
}

void EntityBase::RegisterImmediate(IWorld* world) {
    RegisterImmediateWith(AsOwnWorld(world));
}

void EntityBase::RegisterImmediate() {
    RegisterImmediateWith(world_.Get());
}

void EntityBase::RegisterWith(WorldBase* world) {
    if (world != nullptr && CanRegister()) {
        world->RegisterEntity(*this);
    }
}

void EntityBase::RegisterImmediateWith(WorldBase* world) {
    if (world != nullptr && CanRegister()) {
        world->RegisterEntityImmediate(*this);
    }
}

void EntityBase::Unregister() {
    if (WorldBase* world = GetRegisteredWorld()) {
        world->UnregisterEntity(*this);
    }
}

void EntityBase::UnregisterImmediate() {
    if (WorldBase* world = GetRegisteredWorld()) {
        world->UnregisterEntityImmediate(*this);
    }
}

void EntityBase::SetEnable(bool enabled) {
    if (enabled) {
        Enable();
    } else {
        Disable();
    }
}

void EntityBase::Enable() {
    // Enabling needs a registered, active entity that is not yet enabled. Disable asks nothing
    // about activity, so an enabled entity can be disabled in either state.
    if (WorldBase* world = GetRegisteredWorld(); world != nullptr && isActive_ && !isEnabled_) {
        world->EnableEntity(*this);
    }
}

void EntityBase::Disable() {
    if (WorldBase* world = GetRegisteredWorld(); world != nullptr && isEnabled_) {
        world->DisableEntity(*this);
    }
}

void EntityBase::SetEnableImmediate(bool enabled) {
    if (enabled) {
        EnableImmediate();
    } else {
        DisableImmediate();
    }
}

void EntityBase::EnableImmediate() {
    if (WorldBase* world = GetRegisteredWorld(); world != nullptr && isActive_ && !isEnabled_) {
        world->EnableEntityImmediate(*this);
    }
}

void EntityBase::DisableImmediate() {
    if (WorldBase* world = GetRegisteredWorld(); world != nullptr && isEnabled_) {
        world->DisableEntityImmediate(*this);
    }
}

void EntityBase::SetActive(bool active) {
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

void EntityBase::Activate() {
    if (isActive_) {
        return;
    }
    // Without a registration there is no world to queue the command in, so the facade is asked
    // directly. isActive_ stays false until OnActivated arrives.
    if (!isRegistered_) {
        ActivateInternal();
    } else if (WorldBase* world = GetRegisteredWorld()) {
        world->ActivateEntity(*this);
    }
}

void EntityBase::Deactivate() {
    if (!isActive_) {
        return;
    }
    if (!isRegistered_) {
        DeactivateInternal();
    } else if (WorldBase* world = GetRegisteredWorld()) {
        world->DeactivateEntity(*this);
    }
}

void EntityBase::Destroy() {
    if (isDestroyed_) {
        return;
    }
    if (!isRegistered_) {
        DestroyInternal();
    } else if (WorldBase* world = GetRegisteredWorld()) {
        world->DestroyEntity(*this);
    }
}

void EntityBase::ActivateImmediate() {
    if (isActive_) {
        return;
    }
    const auto keepAlive = KeepAlive();
    ActivateInternal();
    // If activating the scene object has already led to OnActivated, the entity may be enabled by
    // now, and the isEnabled_ check makes this call do nothing.
    EnableImmediate();
}

void EntityBase::DeactivateImmediate() {
    if (!isActive_) {
        return;
    }
    const auto keepAlive = KeepAlive();
    // Disabling comes first, so that the OnDisabled hook runs before the scene object is asked to
    // deactivate.
    DisableImmediate();
    DeactivateInternal();
}

void EntityBase::DestroyImmediate() {
    if (isDestroyed_) {
        return;
    }
    const auto keepAlive = KeepAlive();
    UnregisterImmediate();
    DestroyInternal();
}

// A registered entity becomes enabled as soon as its scene object is active.
void EntityBase::OnActivated() {
    const auto keepAlive = KeepAlive();
    // Must be set before EnableImmediate, which ignores an entity that is not active.
    isActive_ = true;
    TellFacade(&IEntityFacade::OnActivated);
    EnableImmediate();
}

void EntityBase::OnDeactivated() {
    const auto keepAlive = KeepAlive();
    // Runs while isActive_ is still true, so the OnDisabled hook sees an entity that is disabled
    // but still active.
    DisableImmediate();
    isActive_ = false;
    TellFacade(&IEntityFacade::OnDeactivated);
}

void EntityBase::OnDestroyed() {
    const auto keepAlive = KeepAlive();
    UnregisterImmediate();
    isDestroyed_ = true;
    // The facade hears of the destruction before the handle is reset; afterwards TellFacade would
    // find no one to tell.
    TellFacade(&IEntityFacade::OnDestroyed);
    facade_.Reset();
}

void EntityBase::OnRegistered(std::int32_t id, WorldBase& world) {
    // World, id and flag are all set before the facade is told, so its hook can already use them.
    world_ = &world;
    id_ = id;
    isRegistered_ = true;
    TellFacade(&IEntityFacade::OnRegistered);
}

void EntityBase::OnUnregistered() {
    isRegistered_ = false;
    id_ = -1;
    TellFacade(&IEntityFacade::OnUnregistered);
}

void EntityBase::OnEnabled() {
    isEnabled_ = true;
    TellFacade(&IEntityFacade::OnEnabled);
}

void EntityBase::OnDisabled() {
    isEnabled_ = false;
    TellFacade(&IEntityFacade::OnDisabled);
}

void EntityBase::ActivateInternal() {
    TellFacade(&IEntityFacade::ActivateInternal);
}

void EntityBase::DeactivateInternal() {
    TellFacade(&IEntityFacade::DeactivateInternal);
}

void EntityBase::DestroyInternal() {
    TellFacade(&IEntityFacade::DestroyInternal);
}

// Takes a member pointer so that all notifications and facade requests share one check for a
// missing facade.
void EntityBase::TellFacade(void (IEntityFacade::*call)()) const {
    if (IEntityFacade* facade = facade_.Get()) {
        (facade->*call)();
    }
}

// Writes the fields directly, because OnUnregistered and OnDisabled would tell the facade.
// isActive_ is kept, as it follows the scene object and not the world.
void EntityBase::OnWorldDestroyed() {
    isRegistered_ = false;
    id_ = -1;
    isEnabled_ = false;
    enabledSlot_ = -1;
    isEnabling_ = false;
    isDisabling_ = false;
}

} // namespace Vantorel::Common
