/*
 * Carries out the entity's requests on the scene object and caches its world position against the
 * move count shared by all transforms.
 */
#include "vantorel/common/world/EntityFacade.h"

#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/Transform.h"

namespace Vantorel::Common {

Float3 EntityFacadeBase::GetPosition() const {
    // Stored as count + 1, so that a facade that has never read one keeps nothing.
    const std::uint64_t moves = Platform::Transform::GetMoveCount() + 1;
    // With no moves yet the count gives 1, which differs from the initial 0, so the first call
    // reads the transform. Any transform's move outdates the kept position.
    if (positionMoveCount_ == moves) [[likely]] {
        return position_;
    }
    return ReadPosition(moves);
}

Float3 EntityFacadeBase::ReadPosition(std::uint64_t moves) const {
    position_ = Float3(GetTransform().GetPosition());
    positionMoveCount_ = moves;
    return position_;
}

void EntityFacadeBase::ActivateInternal() {
    Platform::Component::GetSceneObject().SetActive(true);
}

void EntityFacadeBase::DeactivateInternal() {
    Platform::Component::GetSceneObject().SetActive(false);
}

void EntityFacadeBase::DestroyInternal() {
    Platform::SceneObject& object = Platform::Component::GetSceneObject();
    // Keeps a repeated request from destroying the object twice.
    if (!object.IsDestroyed()) {
        GetScene().Destroy(object);
    }
}

} // namespace Vantorel::Common
