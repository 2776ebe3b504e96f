/*
 * Enters the decision engine's scene components in the type registry, each under a fixed name and
 * with its base type, and binds stored settings to members by string. A guard makes repeated calls
 * harmless.
 */
#include "vantorel/decision/components/ComponentTypes.h"

#include "vantorel/common/console/EnableConsole.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/DecisionConsoleSwitches.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Cognara {

void RegisterComponentTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    auto& types = Platform::TypeRegistry::Instance();
    // The setting strings are independent of the member names. Renaming a member leaves stored
    // scenes readable, whereas changing a string needs a former name beside it, as the interval
    // has, for older scenes to keep their value.
    types
        .Class<BrinmoorController, Common::WorldControllerBase>("Vantorel.Cognara.BrinmoorController")
        // Earlier scenes stored the interval under its former name.
        .Setting("decisionMakingInterval", &BrinmoorController::decisionMakingInterval,
                 Platform::FormerNameAttribute("makeDecisionInterval"))
        .Setting("enableDecisionMakingBatchProcessing",
                 &BrinmoorController::enableDecisionMakingBatchProcessing)
        .Setting("decisionMakingBatchSize", &BrinmoorController::decisionMakingBatchSize);
    // The member is inherited rather than declared in UtilityAgentController. That class names
    // this function as a friend, which opens its non-public members to it.
    types
        .Class<UtilityAgentController, Common::EntityControllerBase>(
            "Vantorel.Cognara.UtilityAgentController")
        .Setting("editorAsset", &UtilityAgentController::editorAsset_);
    // This type and the two facades are entered with name and base only, without settings.
    types.Class<UtilityEntityController, Common::EntityControllerBase>(
        "Vantorel.Cognara.UtilityEntityController");
    types.Class<UtilityEntityFacade, Common::EntityFacadeBase>("Vantorel.Cognara.UtilityEntityFacade");
    types.Class<UtilityAgentFacade, Common::EntityFacadeBase>("Vantorel.Cognara.UtilityAgentFacade");
    Common::RegisterConsoleSwitch<EnableStateMachineConsole>("Vantorel.Cognara.EnableStateMachineConsole");
    Common::RegisterConsoleSwitch<EnableTaskConsole>("Vantorel.Cognara.EnableTaskConsole");
    Common::RegisterConsoleSwitch<EnableCognaraConsole>("Vantorel.Cognara.EnableCognaraConsole");
}

} // namespace Vantorel::Cognara
