#pragma once

#include "vantorel/common/world/Entity.h"

namespace Vantorel::Cognara {

class Brinmoor;
class UtilityAgent;

/// Anything an agent can target. Own it through `std::shared_ptr` (see `Common::EntityBase`).
class UtilityEntity : public Common::Entity<UtilityEntity, Brinmoor> {
public:
    UtilityEntity();
    ~UtilityEntity() override;

    /// This entity as an agent, or none: the target filters' test, without a cast per target.
    [[nodiscard]] virtual UtilityAgent* AsAgent() { return nullptr; }
};

} // namespace Vantorel::Cognara

// Wherever an entity class is used its world class must be complete.
#include "vantorel/decision/world/Brinmoor.h" // IWYU pragma: export
