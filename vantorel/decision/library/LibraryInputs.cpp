/*
 * Samples two facts about an agent and its current target: how far apart they are on the ground,
 * and whether a ray from the agent meets the target first. Both take positions from the entity
 * facades and return a neutral value, 0 or false, when either facade is absent.
 */
#include "vantorel/decision/library/LibraryInputs.h"

#include "vantorel/common/math/Float3.h"
#include "vantorel/common/world/IEntityHandler.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/DebugDraw.h"
#include "vantorel/platform/scene/Physics.h"
#include "vantorel/platform/scene/Scene.h"

#include <cmath>
#include <optional>

namespace Vantorel::Cognara::Lib {

float DistanceToTargetInput::OnGetRawInput(const InputContext& context) {
    const Common::IEntityFacade* agent = GetAgentFacade();
    const Common::IEntityFacade* target = context.GetTargetFacade();
    if (agent == nullptr || target == nullptr) {
        return 0.0f;
    }
    const Common::Float3 a = agent->GetPosition();
    const Common::Float3 t = target->GetPosition();
    // Height is left out: offsets of 3 in x and 4 in z give 5, however far one stands above the
    // other.
    const float dx = a.x - t.x;
    const float dz = a.z - t.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool RaycastToTargetInput::OnGetRawInput(const InputContext& context) {
    const Common::IEntityFacade* agent = GetAgentFacade();
    const Common::IEntityFacade* target = context.GetTargetFacade();
    if (agent == nullptr || target == nullptr) {
        return false;
    }
    const Common::Float3 a = agent->GetPosition();
    const Common::Float3 t = target->GetPosition();
    // `startY` replaces the agent's own height and is not added to it, so an agent on higher
    // ground still casts from the same world height.
    const Platform::Vector3 origin{a.x, startY, a.z};
    Common::Float3 direction(t.x - a.x, targetY - startY, t.z - a.z);
    // Unit length makes `maxDistance` a length in units: an offset of (3, 0, 4) becomes (0.6, 0,
    // 0.8), and with a maximum of 10 the ray ends (6, 0, 8) from its origin, beyond the target.
    direction.Normalize();

    const Platform::SceneObject* agentObject = agent->GetSceneObject();
    const Platform::Physics* physics =
        agentObject == nullptr ? nullptr : agentObject->GetScene().GetPhysics();
    const std::optional<Platform::RaycastHit> hit =
        physics == nullptr ? std::nullopt
                           : physics->Raycast(origin, direction, maxDistance.GetValue(), layerMask);

    // Stays false when nothing is hit, and also without physics, which takes the same path as a
    // miss.
    bool seesTarget = false;
    Platform::Vector3 end;
    if (hit) {
        // Only the first thing met counts, and it is the target when its nearest facade (on the object
        // hit or a parent) is the target's.
        seesTarget = hit->collider != nullptr &&
                     hit->collider->GetComponentInParent<Common::IEntityFacade>() == target;
        end = hit->point;
    } else {
        end = origin + Platform::Vector3(direction) * maxDistance.GetValue();
    }
    if (debugRaycast) {
        Platform::DebugDraw::DrawLine(origin, end, Platform::Color::Red(), 1.0f);
    }
    return seesTarget;
}

} // namespace Vantorel::Cognara::Lib
