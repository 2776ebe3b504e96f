#include "vantorel/decision/library/TransformActions.h"

#include "vantorel/common/math/Float3.h"
#include "vantorel/common/world/IEntityHandler.h"
#include "vantorel/decision/library/VectorSteps.h"
#include "vantorel/platform/core/Quaternion.h"
#include "vantorel/platform/scene/Time.h"

namespace Vantorel::Cognara::Lib {
namespace {

using Platform::Vector3;

/// False, with nothing turned, when either transform is missing.
bool TurnTowards(Platform::Transform* self, const Platform::Transform* target) {
    if (self == nullptr || target == nullptr) {
        return false;
    }
    // Normalised first, then the vertical part dropped, without normalising again.
    const Vector3 direction = Detail::Normalized(target->GetPosition() - self->GetPosition());
    const Vector3 facing{direction.x, 0.0f, direction.z};
    if (Detail::SquaredLength(facing) >= Detail::kZeroSquaredLength) {
        self->SetRotation(Platform::Quaternion::LookRotation(facing));
    }
    return true;
}

} // namespace

UpdateStatus FaceTarget::OnUpdate(float /*deltaTime*/) {
    return TurnTowards(GetTransform(), GetTargetTransform()) ? UpdateStatus::Success : UpdateStatus::Failure;
}

UpdateStatus FaceTargetForever::OnUpdate(float /*deltaTime*/) {
    return TurnTowards(GetTransform(), GetTargetTransform()) ? UpdateStatus::Running : UpdateStatus::Failure;
}

UpdateStatus MoveTowardsTarget::OnUpdate(float /*deltaTime*/) {
    // Through the agent entity on every update, not the transform cached when the tree woke.
    const Common::IEntityFacade* agentFacade = GetAgentFacade();
    Platform::SceneObject* agentObject = agentFacade == nullptr ? nullptr : agentFacade->GetSceneObject();
    const Platform::Transform* target = GetTargetTransform();
    if (agentObject == nullptr || target == nullptr) {
        return UpdateStatus::Failure;
    }
    Platform::Transform& self = agentObject->GetTransform();
    const Vector3 position = self.GetPosition();
    const Vector3 targetPosition = target->GetPosition();
    if (Common::Float3::Distance(position, targetPosition) <= stoppingDistance) {
        return UpdateStatus::Success;
    }
    // The frame's time, not the task's: the step follows the frame rate, as the engine moves things.
    const float step = speed.GetValue() * Platform::Time::Current().GetDeltaTime();
    self.SetPosition(Detail::MoveTowards(position, targetPosition, step));
    return UpdateStatus::Running;
}

} // namespace Vantorel::Cognara::Lib
