#include "vantorel/decision/world/UtilityEntity.h"

#include "vantorel/decision/world/Brinmoor.h"

#include <memory>

namespace Vantorel::Cognara {

// Out of line: the entity's world class must be complete where its table of operations is made.
UtilityEntity::UtilityEntity() = default;
UtilityEntity::~UtilityEntity() = default;

UtilityEntity& UtilityEntity::Null() {
    // Owned through a shared_ptr like every entity, so that its own calls may keep it alive.
    static const std::shared_ptr<UtilityEntity> null = std::make_shared<UtilityEntity>();
    return *null;
}

} // namespace Vantorel::Cognara
