/*
 * Runs an agent's decision pass and hands the outcome to the state machines that execute it.
 * MakeDecision offers the targets to the filters, lets the makers score against the best score so
 * far, and sets the next contexts and states of the winners. It then drops the per-pass caches and
 * raises ContextChanged. runningPass_ is nonzero only during filtering and scoring, and decisions
 * use it to tell whether kept targets belong to the same pass.
 */
#include "vantorel/decision/decisions/Cognara.h"

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/decision/world/UtilityAgent.h"

#include <cmath>
#include <stdexcept>

namespace Vantorel::Cognara {

namespace {
// The container getters dereference without a check, so a missing member is replaced by an empty
// one here.
template <class T>
std::shared_ptr<T> OrNew(std::shared_ptr<T> given) {
    return given ? std::move(given) : std::make_shared<T>();
}
} // namespace

Cognara::Cognara(Members members)
    : blackboard_(OrNew(std::move(members.blackboard))) {
    // Each container knows the intelligence right after it is stored, which reaches its items.
    inputs_ = OrNew(std::move(members.inputs));
    inputs_->SetRootObject(this);
    inputNormalizations_ = OrNew(std::move(members.inputNormalizations));
    inputNormalizations_->SetRootObject(this);
    considerations_ = OrNew(std::move(members.considerations));
    considerations_->SetRootObject(this);
    targetFilters_ = OrNew(std::move(members.targetFilters));
    targetFilters_->SetRootObject(this);
    decisions_ = OrNew(std::move(members.decisions));
    decisions_->SetRootObject(this);
    decisionMakers_ = OrNew(std::move(members.decisionMakers));
    decisionMakers_->SetRootObject(this);
}

Cognara::~Cognara() = default;

Common::IEntityFacade* Cognara::GetAgentFacade() const {
    const UtilityAgent* agent = agent_.Get();
    return agent == nullptr ? nullptr : agent->GetEntityFacade();
}

std::string Cognara::GetAgentName() const {
    const UtilityAgent* agent = agent_.Get();
    return agent == nullptr ? std::string() : agent->GetName();
}

// Follows the current states, not the result of the last pass, so it can differ from the best
// decision in GetContext.
Decision* Cognara::GetCurrentDecision() const {
    const DecisionMaker* maker = GetState();
    return maker == nullptr ? nullptr : maker->GetState();
}

void Cognara::MakeDecision(TargetRange* targets) {
    // A skipped pass takes no number, keeps the previous context and raises no event.
    if (!CanGoToNextState()) {
        return; // the running decision keeps running until it has finished
    }
    // Shared by all intelligences, so no two passes get the same number; counting starts at 1
    // because 0 means that no pass is running.
    static std::uint64_t lastPass = 0; // main thread only
    runningPass_ = ++lastPass;
    try {
        FilterTargets(targets);
        ScoreAndHandOver(targets);
    } catch (...) {
        // A game's own input or filter may throw: the caches of the pass still go.
        runningPass_ = 0;
        OnAfterMakeDecision();
        throw;
    }
    // Cleared before listeners run: with pass 0, Decision::GetFilteredTargets filters afresh
    // instead of reusing targets.
    runningPass_ = 0;
    OnAfterMakeDecision();
    SetContext(context_);
}

void Cognara::FilterTargets(TargetRange* targets) {
    if (targets == nullptr) {
        return;
    }
    // The pass number marks this offering; Decision::CollectOffered asks each filter for its bit
    // under the same number and otherwise intersects the filter caches.
    targetFilters_->Offer(*targets, runningPass_);
}

void Cognara::ScoreAndHandOver(TargetRange* targets) {
    CognaraContext context;
    context.intelligence = this;
    float bar = 0.0f;
    DecisionMakerContext bestMaker;
    DecisionCandidate bestDecision;
    const bool record =
        IsEditorOpening(); // the editor shows every maker's, decision's and consideration's result
    for (const auto& maker : decisionMakers_->GetItems()) {
        DecisionMakerContext makerContext(maker.get());
        // The bar is the best score so far. With makers scoring 0.4, 0.7 and 0.7 it goes 0, 0.4,
        // 0.7, and the third loses the tie. If all score 0, the first is kept.
        const DecisionCandidate candidate = maker->MakeDecision(targets, bar, makerContext, record);
        if (record) {
            maker->SetPassRecord(makerContext);
        }
        // Strictly greater: the first maker is the fallback until a later one beats the bar.
        if (makerContext.score > bar) {
            bestMaker = makerContext;
            bestDecision = candidate;
            bar = makerContext.score;
        }
        if (bestMaker.IsNull()) {
            bestMaker = makerContext;
            bestDecision = candidate;
        }
    }
    if (DecisionMaker* maker = bestMaker.decisionMaker.Get()) {
        context.bestDecisionMaker = maker;
        context.score = bestMaker.score;
        if (Decision* decision = bestDecision.decision) {
            context.bestDecision = decision;
            // Set before the context is built from the candidate.
            bestDecision.isWinner = true;
            decision->SetNextContext(DecisionContext(bestDecision)); // aborts it when on another target
            if (record) {
                maker->MarkWinner(*decision);
            }
        }
        bestMaker.isWinner = true;
        if (record) {
            // Recorded again because the loop stored this result before the winner was known.
            maker->SetPassRecord(bestMaker);
        }
        maker->SetNextContext(bestMaker);
        maker->SetNextState(bestDecision.decision);
    }
    // Without makers this passes null, and the context holds only the intelligence and a score of
    // 0.
    SetNextState(bestMaker.decisionMaker.Get());
    context_ = context;
}

// Also runs while MakeDecision handles an exception, before it is rethrown.
void Cognara::OnAfterMakeDecision() noexcept {
    ResetTargetFilters();
    ResetInputs();
    ResetInputNormalizations();
    ResetConsiderations();
    ResetDecisions();
}

void Cognara::ResetTargetFilters() noexcept {
    targetFilters_->ResetOffering();
    for (const auto& filter : targetFilters_->GetItems()) {
        filter->Reset();
    }
}

void Cognara::ResetInputs() noexcept {
    for (const auto& input : inputs_->GetItems()) {
        input->Reset();
    }
}

void Cognara::ResetInputNormalizations() noexcept {
    for (const auto& normalization : inputNormalizations_->GetItems()) {
        normalization->Reset();
    }
}

void Cognara::ResetConsiderations() noexcept {
    for (const auto& consideration : considerations_->GetItems()) {
        consideration->Reset();
    }
}

// Decision::ScoreKept returns a cached score without comparing passes, so skipping this reset
// would carry old scores into the next pass.
void Cognara::ResetDecisions() noexcept {
    for (const auto& decision : decisions_->GetItems()) {
        decision->ResetCaches();
    }
}

// MakeDecision passes context_ itself, already stored by ScoreAndHandOver, so there the call
// serves to raise the event.
void Cognara::SetContext(const CognaraContext& context) {
    context_ = context;
    ContextChanged.Raise(context_);
}

void Cognara::AbortDecision() {
    Abort();
    End();
}

// Holds one relay at a time, for the maker whose events are registered.
void Cognara::OnRegisterStateEvents(DecisionMaker& decisionMaker) {
    decisionRelay_ =
        decisionMaker.StateChanged.Subscribe([this](Decision* decision) { DecisionChanged.Raise(decision); });
}

void Cognara::OnUnregisterStateEvents(DecisionMaker& /*decisionMaker*/) {
    decisionRelay_.Reset();
}

// Scores 0.25 and 1 give a product of 0.25 and, raised to 1/2, a mean of 0.5; a single 0 among
// finite scores makes the mean 0.
float CognaraUtils::CalculateGeometricMean(std::span<const float> considerationScores) {
    if (considerationScores.empty()) {
        throw std::invalid_argument("Array of scores must not be empty.");
    }
    float product = 1.0f;
    for (const float score : considerationScores) {
        product *= score;
    }
    return static_cast<float>(
        std::pow(static_cast<double>(product), 1.0 / static_cast<double>(considerationScores.size())));
}

} // namespace Vantorel::Cognara
