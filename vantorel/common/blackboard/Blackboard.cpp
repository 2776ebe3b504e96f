/*
 * Emits the blackboard's destructor where Variable is a complete type, not just forward-declared.
 */
#include "vantorel/common/blackboard/Blackboard.h"

#include "vantorel/common/blackboard/Variable.h"

namespace Vantorel::Common {

Blackboard::~Blackboard() = default;

} // namespace Vantorel::Common
