#pragma once

#include "vantorel/common/world/WorldController.h"
#include "vantorel/decision/world/Brinmoor.h"

#include <cstdint>
#include <memory>

namespace Vantorel::Cognara {

/// The world component of the decision engine: it makes the world of agents with its three settings
/// when it wakes, and ticks it every frame. Later changes of the settings do not reach the world.
class BrinmoorController final : public Common::WorldController<Brinmoor> {
public:
    float decisionMakingInterval = 0.25f;                              // seconds; stored setting
    bool enableDecisionMakingBatchProcessing = false;                  // stored setting
    std::int32_t decisionMakingBatchSize = Brinmoor::DefaultBatchSize; // stored setting

    /// The world's entity of that identifier; none before the world exists or for a bad identifier.
    [[nodiscard]] UtilityEntity* GetEntity(std::int32_t id) const;

protected:
    std::unique_ptr<Brinmoor> CreateWorld() override;
};

} // namespace Vantorel::Cognara
