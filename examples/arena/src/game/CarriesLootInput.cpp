/*
 * Answers a yes-or-no input by looking for a Thief component beside the chosen facade.
 */
#include "game/CarriesLootInput.h"

#include "game/Roles.h"

#include "vantorel/common/world/IEntityHandler.h"
#include "vantorel/platform/scene/SceneObject.h"

namespace Arena {

using namespace Vantorel;

bool CarriesLootInput::OnGetRawInput(const Cognara::InputContext& context) {
    Common::IEntityFacade* facade = HasNoTarget() ? GetAgentFacade() : context.GetTargetFacade();
    // A null facade, or one that is no component, casts to null and ends as false.
    const auto* component = dynamic_cast<const Platform::Component*>(facade);
    const Thief* thief = component != nullptr ? component->GetComponent<Thief>() : nullptr;
    return thief != nullptr && thief->IsCarrying();
}

} // namespace Arena
