/*
 * Finds one maker's best pairing of decision and target by passing a rising bar through two nested
 * loops. The outer loop walks the decisions; for each, the inner one walks its filtered targets or
 * the entities handed in, or the decision is scored once without a target. The best score so far
 * goes into the next scoring, which can then stop early. While recording, a decision's
 * consideration records are copied out right after it is scored. The chosen result becomes the
 * current context in two steps, first as the next context and then on entering the state.
 */
#include "vantorel/decision/decisions/DecisionMaker.h"

#include "vantorel/decision/world/UtilityAgent.h"

namespace Vantorel::Cognara {

namespace {
// The world's enabled entities give references, a decision's filtered targets pointers.
UtilityEntity* AsTarget(UtilityEntity& entity) {
    return &entity;
}
UtilityEntity* AsTarget(UtilityEntity* entity) {
    return entity;
}
} // namespace

DecisionMakerContainer::DecisionMakerContainer() = default;
DecisionMakerContainer::~DecisionMakerContainer() = default;

DecisionMaker::DecisionMaker() = default;
DecisionMaker::~DecisionMaker() = default;

void DecisionMaker::SetContext(const DecisionMakerContext& context) {
    context_ = context;
    // Raised after the store, so a handler that calls GetContext already sees the new value.
    ContextChanged.Raise(context_);
}

void DecisionMaker::SetNextContext(const DecisionMakerContext& context) {
    nextContext_ = context;
    if (!IsRuntime()) {
        SetContext(nextContext_);
    }
}

void DecisionMaker::OnEnter() {
    // At runtime the next context takes effect here; until then GetContext still returns the
    // earlier one.
    SetContext(nextContext_);
}

void DecisionMaker::ResetState() {
    // Assigned directly rather than through SetContext, so a reset does not raise ContextChanged.
    context_ = DecisionMakerContext::Null();
    nextContext_ = DecisionMakerContext::Null();
}

std::string DecisionMaker::GetAgentName() const {
    const UtilityAgent* agent = GetAgent();
    return agent == nullptr ? std::string() : agent->GetName();
}

DecisionCandidate DecisionMaker::MakeDecision(TargetRange* entities, float minToBeat,
                                              DecisionMakerContext& makerContext, bool record) {
    const auto& decisions = decisions_.GetEntries();
    if (record) {
        // Sized before the loop because KeepDecisionRecord writes by index; records beyond the
        // present number of decisions are dropped.
        decisionRecords_.resize(decisions.size());
    }
    DecisionCandidate best;
    // With a bar of 0.5 and final scores 0, 0.7 and 0.7, the first candidate is the fallback and
    // the bar stays 0.5, the second wins and lifts it to 0.7, and the third loses the tie. The
    // result may therefore score below minToBeat, and the caller has to compare.
    float bar = minToBeat;
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        Decision& decision = *decisions[i].member;
        // Set on every pass, also to false, because a decision shared by several makers keeps the
        // flag it was last given.
        decision.SetRecording(record);
        const DecisionCandidate candidate = ScoreDecision(decision, entities, bar);
        if (record) {
            KeepDecisionRecord(i, decision, candidate);
        }
        // Strictly greater: on a tie the earlier candidate keeps its place.
        if (candidate.finalScore > bar || best.IsNull()) {
            if (candidate.finalScore > bar) {
                bar = candidate.finalScore;
            }
            best = candidate; // the first candidate is the fallback, the bar stays
        }
    }
    // Without decisions this stores no decision and a score of 0.
    makerContext.bestDecision = best.decision;
    makerContext.score = best.finalScore;
    return best;
}

void DecisionMaker::MarkWinner(const Decision& decision) {
    for (DecisionPassRecord& kept : decisionRecords_) {
        // Assigns both ways, so a mark left on another record is cleared.
        kept.context.isWinner = kept.context.decision.Get() == &decision;
    }
}

void DecisionMaker::KeepDecisionRecord(std::size_t index, const Decision& decision,
                                       const DecisionCandidate& candidate) {
    DecisionPassRecord& kept = decisionRecords_[index];
    kept.context = DecisionContext(candidate);
    const auto considerations = decision.GetConsiderationRecords();
    kept.considerations.assign(considerations.begin(), considerations.end()); // reuses its capacity
}

const DecisionPassRecord* DecisionMaker::FindDecisionRecord(const Decision& decision) const {
    for (const DecisionPassRecord& kept : decisionRecords_) {
        if (kept.context.decision.Get() == &decision) {
            return &kept;
        }
    }
    return nullptr;
}

DecisionCandidate DecisionMaker::ScoreDecision(Decision& decision, TargetRange* entities, float minToBeat) {
    if (decision.HasNoTarget()) {
        return ScoreWithoutTarget(decision, minToBeat);
    }
    if (decision.GetTargetFilters().empty()) {
        // A null range and an empty one differ: null scores the decision once without a target,
        // empty leaves it unscored at 0.
        return entities == nullptr ? ScoreWithoutTarget(decision, minToBeat)
                                   : ScoreOverTargets(decision, *entities, minToBeat);
    }
    bool hasTargets = false;
    const auto filtered = decision.GetFilteredTargets(hasTargets);
    return hasTargets ? ScoreOverTargets(decision, filtered, minToBeat)
                      : ScoreWithoutTarget(decision, minToBeat);
}

template <class Targets>
DecisionCandidate DecisionMaker::ScoreOverTargets(Decision& decision, const Targets& targets,
                                                  float minToBeat) {
    DecisionCandidate best;
    float bar = minToBeat;
    bool any = false;
    for (auto&& item : targets) {
        UtilityEntity* target = AsTarget(item);
        any = true;
        DecisionCandidate candidate{&decision, target, this};
        const float score = decision.CalculateScore(bar, candidate);
        if (score > bar || best.IsNull()) {
            if (score > bar) {
                bar = score;
            }
            best = candidate;
            if (decision.IsRecording()) {
                // Must come before the next CalculateScore, which starts by clearing the mark of a
                // fresh scoring.
                decision.KeepConsiderationRecords();
            }
            // The rest would be discarded unscored, each with a final score of 0 that cannot win.
            if (decision.CanNoLongerBeat(bar)) {
                break;
            }
        }
    }
    if (!any) {
        // Still names the decision, so the candidate is not null and can serve as MakeDecision's
        // fallback.
        best = DecisionCandidate{&decision, nullptr, this}; // not scored: 0, not discarded
    }
    return best;
}

DecisionCandidate DecisionMaker::ScoreWithoutTarget(Decision& decision, float minToBeat) {
    DecisionCandidate candidate{&decision, nullptr, this};
    decision.CalculateScore(minToBeat, candidate);
    if (decision.IsRecording()) {
        decision.KeepConsiderationRecords();
    }
    return candidate;
}

} // namespace Vantorel::Cognara
