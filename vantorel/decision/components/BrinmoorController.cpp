/*
 * Builds the world from the component's stored settings and looks up its entities.
 */
#include "vantorel/decision/components/BrinmoorController.h"

namespace Vantorel::Cognara {

UtilityEntity* BrinmoorController::GetEntity(std::int32_t id) const {
    const Brinmoor* world = GetWorld();
    return world == nullptr ? nullptr : world->GetEntity(id);
}

std::unique_ptr<Brinmoor> BrinmoorController::CreateWorld() {
    auto world = std::make_unique<Brinmoor>();
    // Settings are applied before the world is handed over, so they are in place when OnEnable
    // starts it.
    world->SetDecisionMakingInterval(decisionMakingInterval);
    world->SetEnableDecisionMakingBatchProcessing(enableDecisionMakingBatchProcessing);
    world->SetDecisionMakingBatchSize(decisionMakingBatchSize);
    return world;
}

} // namespace Vantorel::Cognara
