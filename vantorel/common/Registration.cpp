#include "vantorel/common/Registration.h"

#include "vantorel/common/blackboard/BlackboardTypes.h"
#include "vantorel/common/engine/EngineTypes.h"
#include "vantorel/common/math/MathTypes.h"
#include "vantorel/common/models/Model.h"
#include "vantorel/common/persistence/PersistenceRegistration.h"
#include "vantorel/platform/reflection/PlatformTypes.h"
#include "vantorel/platform/scene/SceneTypes.h"

namespace Vantorel::Common {

void RegisterFoundationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // Every type after the types it names: value types, then bases, then what derives from them.
    Platform::RegisterPlatformTypes();
    Platform::RegisterSceneTypes();
    RegisterEngineTypes();
    RegisterMathTypes();
    ModelWithId::RegisterTypes();
    RegisterPersistenceTypes();
    RegisterBlackboardTypes();
}

} // namespace Vantorel::Common
