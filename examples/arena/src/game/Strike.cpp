/*
 * Measures the flat distance to the target and passes a hit to its Thief component, which ignores
 * it if already caught. Without a target, a transform or that component, nothing happens.
 */
#include "game/Strike.h"

#include "game/Roles.h"

#include "vantorel/platform/scene/SceneObject.h"

namespace Arena {

using namespace Vantorel;

Cognara::UpdateStatus Strike::OnUpdate(float /*deltaTime*/) {
    const Platform::Transform* self = GetTransform();
    Platform::SceneObject* target = GetTargetSceneObject();
    Thief* thief = target != nullptr ? target->GetComponent<Thief>() : nullptr;
    if (self != nullptr && thief != nullptr &&
        FlatDistance(self->GetPosition(), target->GetTransform().GetPosition()) <= reach) {
        thief->Catch(self->GetSceneObject());
    }
    return Cognara::UpdateStatus::Success;
}

} // namespace Arena
