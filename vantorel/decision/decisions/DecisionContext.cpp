/*
 * Turns the raw-pointer candidates of a pass into records that watch what they name, and answers
 * questions about those records. The getters resolve a handle at the moment of the call, so the
 * same record can give an object at one call and none at the next. Facade and intelligence are not
 * stored in a record; they are reached through the target, the decision or the maker it holds.
 */
#include "vantorel/decision/decisions/DecisionContext.h"

#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/decision/decisions/DecisionMaker.h"
#include "vantorel/decision/members/MemberName.h"
#include "vantorel/decision/world/UtilityEntity.h"

#include <utility>

namespace Vantorel::Cognara {

DecisionContext::DecisionContext(Decision* decision_)
    : decision(decision_) {
}

DecisionContext::DecisionContext(Decision* decision_, Platform::Handle<Common::EntityBase> target_,
                                 DecisionMaker* decisionMaker_)
    : decision(decision_)
    , target(std::move(target_))
    , decisionMaker(decisionMaker_) {
}

// Flags and scores are copied as they stand now, so a later change to the candidate, such as
// marking it the winner, does not reach the kept context.
DecisionContext::DecisionContext(const DecisionCandidate& candidate)
    : decision(candidate.decision)
    , target(candidate.target)
    , decisionMaker(candidate.decisionMaker)
    , score(candidate.score)
    , finalScore(candidate.finalScore)
    , isWinner(candidate.isWinner)
    , discarded(candidate.discarded) {
}

DecisionMakerContext::DecisionMakerContext(DecisionMaker* decisionMaker_)
    : decisionMaker(decisionMaker_) {
}

UtilityEntity* DecisionContext::GetTarget() const {
    // Every entity of the decision engine is a UtilityEntity.
    return static_cast<UtilityEntity*>(target.Get());
}

Common::IEntityFacade* DecisionContext::GetTargetFacade() const {
    const UtilityEntity* entity = GetTarget();
    return entity == nullptr ? nullptr : entity->GetEntityFacade();
}

const std::string& DecisionContext::GetDecisionName() const {
    return NameOf(decision.Get());
}

const std::string& DecisionContext::GetDecisionMakerName() const {
    return NameOf(decisionMaker.Get());
}

ICognara* DecisionContext::GetIntelligence() const {
    const Decision* owner = decision.Get();
    return owner == nullptr ? nullptr : owner->GetIntelligence();
}

// Leaves finalScore as it was and does not compare the result's decision with this one.
void DecisionContext::SetResult(const DecisionResult& result) {
    discarded = result.discarded;
    score = result.score;
}

const std::string& DecisionMakerContext::GetDecisionMakerName() const {
    return NameOf(decisionMaker.Get());
}

const std::string& DecisionMakerContext::GetBestDecisionName() const {
    return NameOf(bestDecision.Get());
}

ICognara* DecisionMakerContext::GetIntelligence() const {
    const DecisionMaker* owner = decisionMaker.Get();
    return owner == nullptr ? nullptr : owner->GetIntelligence();
}

} // namespace Vantorel::Cognara
