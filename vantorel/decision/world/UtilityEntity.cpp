#include "vantorel/decision/world/UtilityEntity.h"

#include "vantorel/decision/world/Brinmoor.h"

namespace Vantorel::Cognara {

// Out of line: the entity's world class must be complete where its table of operations is made.
UtilityEntity::UtilityEntity() = default;
UtilityEntity::~UtilityEntity() = default;

} // namespace Vantorel::Cognara
