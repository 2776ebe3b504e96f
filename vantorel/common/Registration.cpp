#include "vantorel/common/Registration.h"

#include "vantorel/common/math/MathTypes.h"
#include "vantorel/common/models/Model.h"

namespace Vantorel::Common {

void RegisterFoundationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterMathTypes();
    ModelWithId::RegisterTypes();
}

} // namespace Vantorel::Common
