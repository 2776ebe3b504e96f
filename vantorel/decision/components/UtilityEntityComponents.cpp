/*
 * Hands an entity to a world, queued or at once, after checking that both exist.
 */
#include "vantorel/decision/components/UtilityEntityComponents.h"

namespace Vantorel::Cognara {

void RegisterWith(Common::IEntity* entity, Brinmoor* world, bool immediate) {
    if (entity == nullptr || world == nullptr) {
        return;
    }
    if (immediate) {
        entity->RegisterImmediate(world);
    } else {
        entity->Register(world);
    }
}

void RegisterWith(Common::IEntity* entity, BrinmoorController* controller, bool immediate) {
    // A null controller becomes a null world, which the other overload ignores; the conditional's
    // pointer type selects that overload, so this does not call itself.
    RegisterWith(entity, controller == nullptr ? nullptr : controller->GetWorld(), immediate);
}

Brinmoor* UtilityEntityController::GetWorld() const {
    const UtilityEntity* entity = GetEntity();
    return entity == nullptr ? nullptr : entity->GetWorld();
}

} // namespace Vantorel::Cognara
