#include "vantorel/decision/decisions/DecisionContext.h"

#include "vantorel/decision/world/UtilityEntity.h"

namespace Vantorel::Cognara {

DecisionContext::DecisionContext(const DecisionCandidate& candidate)
    : decision(candidate.decision)
    , target(candidate.target)
    , decisionMaker(candidate.decisionMaker)
    , score(candidate.score)
    , finalScore(candidate.finalScore)
    , isWinner(candidate.isWinner)
    , discarded(candidate.discarded) {
}

UtilityEntity* DecisionContext::GetTarget() const {
    // Every entity of the decision engine is a UtilityEntity.
    return static_cast<UtilityEntity*>(target.Get());
}

Common::IEntityFacade* DecisionContext::GetTargetFacade() const {
    const UtilityEntity* entity = GetTarget();
    return entity == nullptr ? nullptr : entity->GetEntityFacade();
}

} // namespace Vantorel::Cognara
