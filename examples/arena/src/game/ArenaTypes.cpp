/*
 * Enters the arena's filter, input and action in the shared type registry, after the engine's own
 * types, with a static flag that lets only the first call through.
 */
#include "game/ArenaTypes.h"

#include "game/CarriesLootInput.h"
#include "game/RoleFilter.h"
#include "game/Strike.h"

#include "vantorel/decision/Registration.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Arena {

using namespace Vantorel;

void RegisterArenaTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Cognara::RegisterDecisionTypes();
    auto& types = Platform::TypeRegistry::Instance();
    // Fields are bound by member pointer: "Role" and "Reach" are registered, while
    // CarriesLootInput has none.
    types.Class<RoleFilter, Cognara::TargetFilter>("Arena.RoleFilter")
        .Category("Arena")
        .Field("Role", &RoleFilter::role);
    types.Class<CarriesLootInput, Cognara::InputOf<bool>>("Arena.CarriesLootInput").Category("Arena");
    types.Class<Strike, Cognara::ActionTask>("Arena.Strike").Category("Arena").Field("Reach", &Strike::reach);
}

} // namespace Arena
