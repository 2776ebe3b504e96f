/*
 * Enters component classes in the shared type registry, each under a text name that is given here
 * and not derived from the class.
 */
#include "vantorel/common/engine/EngineTypes.h"

#include "vantorel/common/console/EnableConsole.h"
#include "vantorel/common/engine/FPSDisplay.h"
#include "vantorel/common/engine/TargetFollower.h"
#include "vantorel/common/world/EntityController.h"
#include "vantorel/common/world/EntityFacade.h"
#include "vantorel/common/world/WorldController.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Common {

void RegisterEngineTypes() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Class<FPSDisplay, Platform::Component>("Vantorel.Common.FPSDisplay");
    // `target` is passed as a member pointer, so it has to stay a public data member of
    // `TargetFollower`.
    types.Class<TargetFollower, Platform::Component>("Vantorel.Common.TargetFollower")
        .Setting("target", &TargetFollower::target);
    // The next three classes end in `Base`, but their registered names do not; renaming a class
    // leaves its registered name as it is.
    types.Class<WorldControllerBase, Platform::Component>("Vantorel.Common.WorldController");
    types.Class<EntityControllerBase, Platform::Component>("Vantorel.Common.EntityController");
    types.Class<EntityFacadeBase, Platform::Component>("Vantorel.Common.EntityFacade");
    types.Class<EnableConsole, Platform::Component>("Vantorel.Common.EnableConsole");
    // The console switches go through a helper template that receives just the type and the name,
    // not `types`.
    RegisterConsoleSwitch<EnableCommonConsole>("Vantorel.Common.EnableCommonConsole");
    RegisterConsoleSwitch<EnableEntityConsole>("Vantorel.Common.EnableEntityConsole");
    RegisterConsoleSwitch<EnableWorldConsole>("Vantorel.Common.EnableWorldConsole");
}

} // namespace Vantorel::Common
