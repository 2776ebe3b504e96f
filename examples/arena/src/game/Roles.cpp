/*
 * Turns roles into text and entities into scene objects, and holds the one-time step by which a
 * thief becomes caught.
 */
#include "game/Roles.h"

#include "vantorel/common/world/IEntity.h"
#include "vantorel/common/world/IEntityHandler.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <cmath>

namespace Arena {

using namespace Vantorel;

std::string_view NameOf(Role role) {
    switch (role) {
    case Role::Guard:
        return "Guard";
    case Role::Thief:
        return "Thief";
    case Role::Loot:
        return "Loot";
    case Role::Hideout:
        return "Hideout";
    }
    // Reached only by a value outside the enumeration; the name is then empty.
    return {};
}

Platform::SceneObject* SceneObjectOf(const Common::IEntity* entity) {
    Common::IEntityFacade* facade = entity != nullptr ? entity->GetEntityFacade() : nullptr;
    auto* component = dynamic_cast<Platform::Component*>(facade);
    return component != nullptr ? &component->GetSceneObject() : nullptr;
}

float FlatDistance(Platform::Vector3 a, Platform::Vector3 b) {
    // Points (0, 5, 0) and (3, 0, 4) are 5 apart: y is left out.
    return std::hypot(a.x - b.x, a.z - b.z);
}

void Thief::Catch(Platform::SceneObject& guard) {
    if (caught_) {
        return;
    }
    // Set before raising, so a handler that calls Catch again returns at the check above.
    caught_ = true;
    Caught.Raise(*this, guard);
}

} // namespace Arena
