/*
 * Compares the name of the target's role with the filter's text exactly, case included; a missing
 * scene object or RoleTag fails before any name is compared.
 */
#include "game/RoleFilter.h"

#include "game/Roles.h"

#include "vantorel/decision/world/UtilityEntity.h"
#include "vantorel/platform/scene/SceneObject.h"

namespace Arena {

bool RoleFilter::OnFilterTarget(Vantorel::Cognara::UtilityEntity* target) {
    const Vantorel::Platform::SceneObject* object = SceneObjectOf(target);
    const RoleTag* tag = object != nullptr ? object->GetComponent<RoleTag>() : nullptr;
    return tag != nullptr && NameOf(tag->role) == role;
}

} // namespace Arena
