#pragma once

#include "vantorel/common/world/World.h"
#include "vantorel/decision/world/UtilityEntity.h"

namespace Vantorel::Cognara {

/// The world of the decision engine: a world of `UtilityEntity` objects.
class Brinmoor final : public Common::World<Brinmoor, UtilityEntity> {};

} // namespace Vantorel::Cognara
