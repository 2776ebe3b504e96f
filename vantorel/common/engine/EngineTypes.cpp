#include "vantorel/common/engine/EngineTypes.h"

#include "vantorel/common/engine/FPSDisplay.h"
#include "vantorel/common/engine/TargetFollower.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Common {

void RegisterEngineTypes() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Class<FPSDisplay, Platform::Component>("Vantorel.Common.FPSDisplay");
    types.Class<TargetFollower, Platform::Component>("Vantorel.Common.TargetFollower")
        .Setting("target", &TargetFollower::target);
}

} // namespace Vantorel::Common
