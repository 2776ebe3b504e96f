/*
 * Passes entity requests and state queries to whatever entity GetHandledEntity() returns at that
 * moment. A query fetches the pointer, tests it and answers from the entity; a request wraps the
 * matching entity call in a lambda and hands it to Forward(), which runs it before returning. No
 * state is kept here, so queuing, applying or refusing a request is left to the entity.
 */
#include "vantorel/common/world/EntityHandlerForwarding.h"

namespace Vantorel::Common {

template <class F>
void EntityHandlerForwarding::Forward(F request) const {
    // Fetched once per request, so the pointer tested is the one used. Forward() is const yet can
    // change the entity, because GetHandledEntity() returns a non-const pointer.
    if (IEntity* entity = GetHandledEntity()) {
        request(*entity);
    }
}

std::int32_t EntityHandlerForwarding::GetId() const {
    const IEntity* entity = GetHandledEntity();
    // An unregistered entity reports -1 as well, so -1 does not prove that there is no entity.
    return entity == nullptr ? -1 : entity->GetId();
}

bool EntityHandlerForwarding::IsRegistered() const {
    const IEntity* entity = GetHandledEntity();
    return entity != nullptr && entity->IsRegistered();
}

bool EntityHandlerForwarding::IsActive() const {
    const IEntity* entity = GetHandledEntity();
    return entity != nullptr && entity->IsActive();
}

bool EntityHandlerForwarding::IsEnabled() const {
    const IEntity* entity = GetHandledEntity();
    return entity != nullptr && entity->IsEnabled();
}

bool EntityHandlerForwarding::IsDestroyed() const {
    const IEntity* entity = GetHandledEntity();
    // False covers a missing entity too, so it does not mean that a live one exists.
    return entity != nullptr && entity->IsDestroyed();
}

void EntityHandlerForwarding::Register(IWorld* world) {
    // A null world is passed on as it is; only the entity is tested here.
    Forward([world](IEntity& entity) { entity.Register(world); });
}
void EntityHandlerForwarding::Register() {
    Forward([](IEntity& entity) { entity.Register(); });
}
void EntityHandlerForwarding::RegisterImmediate(IWorld* world) {
    Forward([world](IEntity& entity) { entity.RegisterImmediate(world); });
}
void EntityHandlerForwarding::RegisterImmediate() {
    Forward([](IEntity& entity) { entity.RegisterImmediate(); });
}
void EntityHandlerForwarding::Unregister() {
    Forward([](IEntity& entity) { entity.Unregister(); });
}
void EntityHandlerForwarding::UnregisterImmediate() {
    Forward([](IEntity& entity) { entity.UnregisterImmediate(); });
}
void EntityHandlerForwarding::SetActive(bool active) {
    // The flag goes through unchanged; it is not split into Activate() and Deactivate() here.
    Forward([active](IEntity& entity) { entity.SetActive(active); });
}
void EntityHandlerForwarding::Activate() {
    Forward([](IEntity& entity) { entity.Activate(); });
}
void EntityHandlerForwarding::Deactivate() {
    Forward([](IEntity& entity) { entity.Deactivate(); });
}
void EntityHandlerForwarding::SetEnable(bool enable) {
    Forward([enable](IEntity& entity) { entity.SetEnable(enable); });
}
void EntityHandlerForwarding::Enable() {
    Forward([](IEntity& entity) { entity.Enable(); });
}
void EntityHandlerForwarding::Disable() {
    Forward([](IEntity& entity) { entity.Disable(); });
}
void EntityHandlerForwarding::SetEnableImmediate(bool enable) {
    Forward([enable](IEntity& entity) { entity.SetEnableImmediate(enable); });
}
void EntityHandlerForwarding::EnableImmediate() {
    Forward([](IEntity& entity) { entity.EnableImmediate(); });
}
void EntityHandlerForwarding::DisableImmediate() {
    Forward([](IEntity& entity) { entity.DisableImmediate(); });
}
void EntityHandlerForwarding::Destroy() {
    Forward([](IEntity& entity) { entity.Destroy(); });
}

} // namespace Vantorel::Common
