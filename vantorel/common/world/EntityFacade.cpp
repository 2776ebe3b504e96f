#include "vantorel/common/world/EntityFacade.h"

#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/Transform.h"

namespace Vantorel::Common {

Float3 EntityFacadeBase::GetPosition() const {
    return Float3(GetTransform().GetPosition());
}

void EntityFacadeBase::ActivateInternal() {
    Platform::Component::GetSceneObject().SetActive(true);
}

void EntityFacadeBase::DeactivateInternal() {
    Platform::Component::GetSceneObject().SetActive(false);
}

void EntityFacadeBase::DestroyInternal() {
    Platform::SceneObject& object = Platform::Component::GetSceneObject();
    if (!object.IsDestroyed()) {
        GetScene().Destroy(object);
    }
}

} // namespace Vantorel::Common
