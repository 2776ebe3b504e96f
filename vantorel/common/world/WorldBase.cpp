#include "vantorel/common/world/WorldBase.h"

#include "vantorel/common/world/EntityBase.h"

#include <iterator>
#include <utility>

// Outside code runs at every notification and hook. A step that follows one tests again that the
// change still holds, so that a nested request is neither undone nor reported twice; and the
// entity is kept alive across it, in case that code drops its last owner.

namespace Vantorel::Common {

namespace {
constexpr std::uint8_t CommandBit(EntityCommandType kind) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(kind));
}
} // namespace

WorldBase::~WorldBase() {
    for (EntityBase* entity : store_) {
        if (entity != nullptr) {
            entity->OnWorldDestroyed();
        }
    }
    store_.clear();
    // Dropping the kept entities may destroy some; they find themselves unregistered here.
    std::array<CommandSet, kEntityCommandTypeCount> queued = std::move(commands_);
    for (std::int32_t kind = 0; kind < kEntityCommandTypeCount; ++kind) {
        for (const auto& entity : queued[static_cast<std::size_t>(kind)]) {
            entity->queuedCommands_ &= static_cast<std::uint8_t>(~CommandBit(EntityCommandType(kind)));
        }
    }
}

void WorldBase::Tick(float deltaTime) {
    if (!isRunning_) {
        return;
    }
    // Wraps past the maximum instead of overflowing.
    updateTick_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(updateTick_) + 1U);
    OnUpdate(deltaTime);
    ApplyCommands();
    OnLateUpdate(deltaTime);
}

void WorldBase::Start() {
    isRunning_ = true;
    OnStart();
}

void WorldBase::Stop() {
    isRunning_ = false;
    OnStop();
}

void WorldBase::RegisterEntity(IEntity* entity) {
    if (EntityBase* own = AsOwnEntity(entity)) {
        RegisterEntity(*own);
    }
}

void WorldBase::RegisterEntityImmediate(IEntity* entity) {
    if (EntityBase* own = AsOwnEntity(entity)) {
        RegisterEntityImmediate(*own);
    }
}

void WorldBase::UnregisterEntity(IEntity* entity) {
    if (EntityBase* own = AsOwnEntity(entity)) {
        UnregisterEntity(*own);
    }
}

void WorldBase::UnregisterEntityImmediate(IEntity* entity) {
    if (EntityBase* own = AsOwnEntity(entity)) {
        UnregisterEntityImmediate(*own);
    }
}

bool WorldBase::Contains(const EntityBase* entity) const {
    return entity != nullptr && IdInBounds(entity->id_) &&
           store_[static_cast<std::size_t>(entity->id_)] == entity;
}

bool WorldBase::IdInBounds(std::int32_t id) const {
    return id >= 0 && static_cast<std::size_t>(id) < store_.size();
}

EntityBase* WorldBase::GetStoredEntity(std::int32_t id) const {
    return IdInBounds(id) ? store_[static_cast<std::size_t>(id)] : nullptr;
}

void WorldBase::OnUpdate(float /*deltaTime*/) {
}
void WorldBase::OnLateUpdate(float /*deltaTime*/) {
}
void WorldBase::OnStart() {
}
void WorldBase::OnStop() {
}

void WorldBase::RegisterEntity(EntityBase& entity) {
    if (entity.isRegistered_) {
        return;
    }
    if (isRunning_) {
        Queue(EntityCommandType::Register, entity);
    } else {
        RegisterEntityImmediate(entity);
    }
}

void WorldBase::RegisterEntityImmediate(EntityBase& entity) {
    // Registered here or in another world: taking it in would corrupt both stores.
    if (entity.isRegistered_) {
        return;
    }
    const auto keepAlive = entity.KeepAlive();
    const std::int32_t id = StoreEntity(entity);
    entity.OnRegistered(id, *this);
    if (!Contains(&entity)) {
        return;
    }
    EntityRegistered(entity);
    EnableEntityImmediate(entity);
}

void WorldBase::UnregisterEntityImmediate(EntityBase& entity) {
    if (!Contains(&entity)) {
        return;
    }
    const auto keepAlive = entity.KeepAlive();
    DisableEntityImmediate(entity);
    if (!Contains(&entity)) {
        return;
    }
    const std::int32_t id = entity.id_;
    entity.OnUnregistered();
    // The slot still holds the entity during the hook, though Contains() is false for it.
    EntityUnregistered(entity);
    store_[static_cast<std::size_t>(id)] = nullptr;
    // Only the unregistration that emptied the slot frees its identifier, so it is queued once.
    freeEntityIds_.push_back(id);
}

void WorldBase::UnregisterEntity(EntityBase& entity) {
    if (Contains(&entity)) {
        Queue(EntityCommandType::Unregister, entity);
    }
}

void WorldBase::ActivateEntity(EntityBase& entity) {
    if (Contains(&entity)) {
        Queue(EntityCommandType::Activate, entity);
    }
}

void WorldBase::DeactivateEntity(EntityBase& entity) {
    if (Contains(&entity)) {
        Queue(EntityCommandType::Deactivate, entity);
    }
}

void WorldBase::EnableEntity(EntityBase& entity) {
    if (!Contains(&entity) || entity.isEnabling_) {
        return;
    }
    Queue(EntityCommandType::Enable, entity);
    entity.isEnabling_ = true;
}

void WorldBase::DisableEntity(EntityBase& entity) {
    if (!Contains(&entity) || entity.isDisabling_) {
        return;
    }
    Queue(EntityCommandType::Disable, entity);
    entity.isDisabling_ = true;
}

void WorldBase::DestroyEntity(EntityBase& entity) {
    if (Contains(&entity)) {
        Queue(EntityCommandType::Destroy, entity);
    }
}

// Active or not, a registered entity is enabled all the same.
void WorldBase::EnableEntityImmediate(EntityBase& entity) {
    if (!Contains(&entity) || !enabled_.Add(entity, entity.enabledSlot_)) {
        return;
    }
    const auto keepAlive = entity.KeepAlive();
    entity.OnEnabled();
    entity.isEnabling_ = false;
    if (entity.isEnabled_) {
        EntityEnabled(entity);
    }
}

void WorldBase::DisableEntityImmediate(EntityBase& entity) {
    if (!Contains(&entity) || !enabled_.Remove(entity.enabledSlot_)) {
        return;
    }
    const auto keepAlive = entity.KeepAlive();
    entity.OnDisabled();
    entity.isDisabling_ = false;
    if (!entity.isEnabled_) {
        EntityDisabled(entity);
    }
}

void WorldBase::ForgetEntity(EntityBase& entity) {
    enabled_.Remove(entity.enabledSlot_);
    if (Contains(&entity)) {
        store_[static_cast<std::size_t>(entity.id_)] = nullptr;
        freeEntityIds_.push_back(entity.id_);
    }
}

std::int32_t WorldBase::StoreEntity(EntityBase& entity) {
    if (freeEntityIds_.empty()) {
        store_.push_back(&entity);
        return static_cast<std::int32_t>(store_.size() - 1);
    }
    const std::int32_t id = freeEntityIds_.front();
    freeEntityIds_.pop_front();
    store_[static_cast<std::size_t>(id)] = &entity;
    return id;
}

void WorldBase::Queue(EntityCommandType kind, EntityBase& entity) {
    const std::uint8_t bit = CommandBit(kind);
    if ((entity.queuedCommands_ & bit) != 0) {
        return;
    }
    commands_[static_cast<std::size_t>(kind)].push_back(entity.shared_from_this());
    entity.queuedCommands_ |= bit;
}

void WorldBase::ApplyCommands() {
    // A tick from inside a hook leaves the commands to the pass under way.
    if (isApplying_) {
        return;
    }
    struct ApplyingScope {
        bool& isApplying;
        explicit ApplyingScope(bool& flag)
            : isApplying(flag) {
            isApplying = true;
        }
        ApplyingScope(const ApplyingScope&) = delete;
        ApplyingScope& operator=(const ApplyingScope&) = delete;
        ~ApplyingScope() { isApplying = false; }
    } scope(isApplying_);
    for (std::int32_t kind = 0; kind < kEntityCommandTypeCount; ++kind) {
        ApplyCommandSet(static_cast<EntityCommandType>(kind));
    }
}

void WorldBase::ApplyCommandSet(EntityCommandType kind) {
    CommandSet& set = commands_[static_cast<std::size_t>(kind)];
    if (set.empty()) {
        return;
    }
    // Commands of this kind queued while it is applied are not reached here: they wait for the
    // next tick. The set may grow meanwhile, so each entity is read by index.
    const std::size_t end = set.size();
    for (std::size_t i = 0; i < end; ++i) {
        EntityBase* entity = set[i].get(); // kept alive by the set until it is let go below
        ApplyCommand(kind, *entity);
    }
    const std::uint8_t bit = CommandBit(kind);
    for (std::size_t i = 0; i < end; ++i) {
        set[i]->queuedCommands_ &= static_cast<std::uint8_t>(~bit);
    }
    releasing_.swap(set);
    set.insert(set.end(), std::make_move_iterator(releasing_.begin() + static_cast<std::ptrdiff_t>(end)),
               std::make_move_iterator(releasing_.end()));
    // Last: letting go may destroy entities whose owners dropped them, and run their destructors.
    releasing_.clear();
}

void WorldBase::ApplyCommand(EntityCommandType kind, EntityBase& entity) {
    switch (kind) {
    case EntityCommandType::Register:
        RegisterEntityImmediate(entity);
        break;
    case EntityCommandType::Unregister:
        UnregisterEntityImmediate(entity);
        break;
    case EntityCommandType::Activate:
        if (Contains(&entity)) {
            entity.ActivateInternal();
            EnableEntityImmediate(entity);
        }
        break;
    case EntityCommandType::Deactivate:
        if (Contains(&entity)) {
            DisableEntityImmediate(entity);
            entity.DeactivateInternal();
        }
        break;
    case EntityCommandType::Enable:
        EnableEntityImmediate(entity);
        break;
    case EntityCommandType::Disable:
        DisableEntityImmediate(entity);
        break;
    case EntityCommandType::Destroy:
        // Also after an Unregister command of the same tick: a destruction asked for is not lost.
        if (!entity.isDestroyed_) {
            UnregisterEntityImmediate(entity);
            entity.DestroyInternal();
        }
        break;
    }
}

} // namespace Vantorel::Common
