#include "vantorel/common/persistence/PersistenceRegistration.h"

#include "vantorel/common/models/GenericModel.h"
#include "vantorel/common/persistence/DataAsset.h"
#include "vantorel/platform/core/LayerMask.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Common {

void RegisterPersistenceTypes() {
    // Generic models store a layer mask as its integer; elsewhere it is an object like other structs.
    Platform::TypeRegistry::Instance()
        .Struct<Platform::LayerMask>("Vantorel.Platform.LayerMask")
        .Field("value", &Platform::LayerMask::value);
    GenericModel::RegisterTypes();
    DataAsset::RegisterTypes();
}

} // namespace Vantorel::Common
