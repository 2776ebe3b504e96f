#pragma once

#include "vantorel/common/world/Entity.h"

namespace Vantorel::Cognara {

class Brinmoor;

/// Something in the world of agents that agents can target.
class UtilityEntity : public Common::Entity<UtilityEntity, Brinmoor> {
public:
    UtilityEntity() = default;
};

} // namespace Vantorel::Cognara
