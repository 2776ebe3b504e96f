#include "vantorel/decision/tasks/TaskTypes.h"

#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Cognara {

void RegisterTaskTypes() {
    auto& types = Platform::TypeRegistry::Instance();
    // The base of every action: documents name concrete actions, which register with it as their base.
    types.Class<ActionTask>("Vantorel.Cognara.ActionTask").Field("Id", &ActionTask::id_);
}

} // namespace Vantorel::Cognara
