/*
 * Runs the decision engine's registration steps in a fixed order, foundation types first, and at
 * most once per process.
 */
#include "vantorel/decision/Registration.h"

#include "vantorel/common/Registration.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/decision/components/ComponentTypes.h"
#include "vantorel/decision/library/LibraryTypes.h"
#include "vantorel/decision/models/ModelTypes.h"
#include "vantorel/decision/scoring/ScoringTypes.h"
#include "vantorel/decision/tasks/TaskTypes.h"
#include "vantorel/platform/reflection/TypeOf.h"

namespace Vantorel::Cognara {

void RegisterDecisionTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a nested call returns at once.
    registered = true;
    Common::RegisterFoundationTypes();
    // Task types have a public registration function of their own, so they may already be
    // registered.
    if (!Platform::TypeOf<ActionTask>().IsRegistered()) {
        RegisterTaskTypes();
    }
    RegisterScoringTypes();
    RegisterModelTypes();
    RegisterComponentTypes();
    Lib::RegisterLibraryTypes();
}

} // namespace Vantorel::Cognara
