#include "vantorel/common/Registration.h"

#include "vantorel/common/models/Model.h"
#include "vantorel/common/persistence/PersistenceRegistration.h"

namespace Vantorel::Common {

void RegisterFoundationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    ModelWithId::RegisterTypes();
    RegisterPersistenceTypes();
}

} // namespace Vantorel::Common
