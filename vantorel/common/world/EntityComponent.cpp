/*
 * Answers name and object queries from the component's scene object and adds a delayed form of
 * Destroy.
 */
#include "vantorel/common/world/EntityComponent.h"

#include "vantorel/platform/scene/Routine.h"
#include "vantorel/platform/scene/SceneObject.h"

namespace Vantorel::Common {

std::string EntityComponent::GetName() const {
    return Platform::Component::GetSceneObject().GetName();
}

Platform::SceneObject* EntityComponent::GetSceneObject() const {
    return &Platform::Component::GetSceneObject();
}

void EntityComponent::DestroyAfter(float seconds) {
    // NaN also fails this test and so destroys at once.
    if (seconds > 0.0f) {
        StartRoutine("DestroyAfterDelay", DestroyAfterDelay(seconds));
    } else {
        Destroy();
    }
}

// Takes seconds by value, so the suspended coroutine holds its own copy.
Platform::Routine EntityComponent::DestroyAfterDelay(float seconds) {
    co_await Platform::WaitForSeconds{seconds};
    Destroy();
}

} // namespace Vantorel::Common
