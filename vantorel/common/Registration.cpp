#include "vantorel/common/Registration.h"

#include "vantorel/common/blackboard/BlackboardTypes.h"
#include "vantorel/common/models/Model.h"
#include "vantorel/platform/reflection/PlatformTypes.h"

namespace Vantorel::Common {

void RegisterFoundationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    ModelWithId::RegisterTypes();
    Platform::RegisterPlatformTypes();
    RegisterBlackboardTypes();
}

} // namespace Vantorel::Common
