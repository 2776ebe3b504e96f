#include "vantorel/decision/decisions/Decision.h"

#include <algorithm>

#include "vantorel/decision/world/UtilityEntity.h"

namespace Vantorel::Cognara {

DecisionContainer::DecisionContainer() = default;
DecisionContainer::~DecisionContainer() = default;

Decision::Decision(std::unique_ptr<Repeater> task)
    : task_(task ? std::move(task) : std::make_unique<Repeater>()) {
}

Decision::~Decision() = default;

void Decision::SetHasNoTarget(bool hasNoTarget) {
    ChangeNoTargetFlag<Decision>(*this, hasNoTarget_, hasNoTarget, GetContainer());
}

bool Decision::GetEnableCompensationFactor() const {
    const ICognara* intelligence = GetIntelligence();
    return intelligence != nullptr && intelligence->GetEnableCompensationFactor();
}

float Decision::GetMomentumBonus() const {
    const ICognara* intelligence = GetIntelligence();
    return intelligence == nullptr ? 1.0f : intelligence->GetMomentumBonus();
}

// ---- considerations and filters

bool Decision::TryAddConsideration(const std::string& name, std::shared_ptr<Consideration> consideration) {
    return TryAddConsideration(considerations_.GetCount(), name, std::move(consideration));
}

bool Decision::TryAddConsideration(std::size_t index, const std::string& name,
                                   std::shared_ptr<Consideration> consideration) {
    if (!TryAddConsiderationWithoutCompensation(index, name, std::move(consideration))) {
        return false;
    }
    UpdateCompensationFactor();
    return true;
}

bool Decision::TryAddConsiderationWithoutCompensation(const std::string& name,
                                                      std::shared_ptr<Consideration> consideration) {
    return TryAddConsiderationWithoutCompensation(considerations_.GetCount(), name, std::move(consideration));
}

bool Decision::TryAddConsiderationWithoutCompensation(std::size_t index, const std::string& name,
                                                      std::shared_ptr<Consideration> consideration) {
    return considerations_.TryInsert(index, name, std::move(consideration));
}

bool Decision::TryRemoveConsideration(std::string_view name) {
    if (!TryRemoveConsiderationWithoutCompensation(name)) {
        return false;
    }
    UpdateCompensationFactor();
    return true;
}

bool Decision::TryRemoveConsiderationWithoutCompensation(std::string_view name) {
    return considerations_.TryRemove(name);
}

bool Decision::TryRenameConsideration(std::string_view oldName, const std::string& newName) {
    return considerations_.TryRename(oldName, newName);
}

void Decision::Init() {
    UpdateCompensationFactor();
}

void Decision::UpdateCompensationFactor() {
    const auto count = static_cast<float>(considerations_.GetCount());
    // 1 - 1/n in float; without considerations the factor is never used.
    compensationFactor_ = count > 0.0f ? 1.0f - 1.0f / count : 0.0f;
}

bool Decision::TryAddTargetFilter(const std::string& name, std::shared_ptr<TargetFilter> filter) {
    return targetFilters_.TryAppend(name, std::move(filter));
}

bool Decision::TryAddTargetFilter(std::size_t index, const std::string& name,
                                  std::shared_ptr<TargetFilter> filter) {
    return targetFilters_.TryInsert(index, name, std::move(filter));
}

// ---- contexts

void Decision::SetContext(const DecisionContext& context) {
    context_ = context;
    task_->SetContext(context_);
}

void Decision::SetNextContext(const DecisionContext& context) {
    nextContext_ = context;
    if (HasTargets() && nextContext_.GetTarget() != context_.GetTarget()) {
        Abort(); // acts only while the decision runs
    }
}

// ---- scoring

namespace {

// Discards only when the product is known to lose: a NaN product or bar never discards.
bool IsKnownToLose(float weight, float minToBeat) {
    return weight <= 0.0f || weight <= minToBeat;
}

// A target set of the filtering: membership by identifier, or, for an entity that was never
// registered (identifier -1), by a look through the list, so that repeats collapse either way.
bool IsListed(const TargetResultCache<bool>& members, const PassList<UtilityEntity>& list,
              UtilityEntity* target) {
    const std::int32_t id = target->GetId();
    if (id >= 0) {
        return members.Find(id) != nullptr;
    }
    const auto items = list.GetItems();
    return std::find(items.begin(), items.end(), target) != items.end();
}

void List(TargetResultCache<bool>& members, PassList<UtilityEntity>& list, UtilityEntity* target) {
    const std::int32_t id = target->GetId();
    // One look for a registered target: storing fails for one already listed.
    const bool isNew = id >= 0 ? members.TryAdd(id, true) : !IsListed(members, list, target);
    if (isNew) {
        list.Append(target);
    }
}

} // namespace

std::span<UtilityEntity* const> Decision::GetFilteredTargets(bool& hasTargets) {
    hasTargets = false;
    const ICognara* intelligence = GetIntelligence();
    if (hasNoTarget_ || intelligence == nullptr || !intelligence->IsRuntime()) {
        return {};
    }
    hasTargets = true;
    // The filters keep what they accepted until the pass ends: the same filters give the same
    // targets, for a decision that several makers score and for decisions that share their filters.
    const std::uint64_t pass = intelligence->GetRunningPass();
    if (pass != 0 && targetsPass_ == pass) {
        return passTargets_;
    }
    const Decision* same = pass != 0 ? FindSameFiltering(pass) : nullptr;
    passTargets_ = same != nullptr ? same->passTargets_ : FilterOwnTargets(pass);
    targetsPass_ = pass;
    return passTargets_;
}

const Decision* Decision::FindSameFiltering(std::uint64_t pass) const {
    const DecisionContainer* container = GetContainer();
    if (container == nullptr) {
        return nullptr;
    }
    const auto& filters = targetFilters_.GetEntries();
    for (const auto& other : container->GetItems()) {
        if (other.get() == this || other->targetsPass_ != pass) {
            continue;
        }
        const auto& otherFilters = other->targetFilters_.GetEntries();
        const bool same = std::equal(filters.begin(), filters.end(), otherFilters.begin(), otherFilters.end(),
                                     [](const auto& a, const auto& b) { return a.member == b.member; });
        if (same) {
            return other.get();
        }
    }
    return nullptr;
}

std::span<UtilityEntity* const> Decision::FilterOwnTargets(std::uint64_t pass) {
    filteredTargets_.Reset();
    filteredMembers_.Reset();
    const auto& filters = targetFilters_.GetEntries();
    if (filters.empty()) {
        return {};
    }
    if (CollectOffered(pass)) {
        return filteredTargets_.GetItems();
    }
    // Caches filled otherwise (a filter asked on its own) intersect one by one, repeats collapsing.
    for (UtilityEntity* target : filters.front().member->GetTargetCache()) {
        List(filteredMembers_, filteredTargets_, target);
    }
    // Each later filter narrows the set, in its own order.
    for (std::size_t f = 1; f < filters.size(); ++f) {
        intersectedTargets_.Reset();
        intersectedMembers_.Reset();
        for (UtilityEntity* target : filters[f].member->GetTargetCache()) {
            if (IsListed(filteredMembers_, filteredTargets_, target)) {
                List(intersectedMembers_, intersectedTargets_, target);
            }
        }
        // The narrowed set, already free of repeats, becomes the filtered one.
        filteredTargets_.Swap(intersectedTargets_);
        filteredMembers_.Swap(intersectedMembers_);
    }
    intersectedTargets_.Reset();
    intersectedMembers_.Reset();
    return filteredTargets_.GetItems();
}

bool Decision::CollectOffered(std::uint64_t pass) {
    const auto& filters = targetFilters_.GetEntries();
    const TargetFilterContainer* container = filters.front().member->GetContainer();
    std::uint64_t filterBits = 0;
    for (const auto& filter : filters) {
        const std::uint64_t bit = filter.member->GetOfferingBit(pass);
        if (bit == 0 || container == nullptr || filter.member->GetContainer() != container) {
            return false;
        }
        filterBits |= bit;
    }
    // Every cache holds the offered targets its filter accepted, in the order offered: those that all
    // the filters accepted are their intersection, already in the last filter's order and free of repeats.
    container->CollectAccepted(filterBits, filteredTargets_);
    return true;
}

DecisionResult Decision::ScoreKept(float minToBeat, const DecisionCandidate& candidate) {
    if (GetIntelligence() == nullptr) {
        return ScoreFresh(minToBeat, candidate); // out of its container: no pass resets its caches
    }
    if (hasNoTarget_) {
        // The first call of a pass decides for every later call, whatever bar they bring.
        if (noTargetResult_.IsNull()) {
            noTargetResult_ = ScoreFresh(minToBeat, candidate);
        }
        return noTargetResult_;
    }
    const std::int32_t key = candidate.target == nullptr ? -1 : candidate.target->GetId();
    if (const CachedScore* cached = targetResults_.Find(key)) {
        return DecisionResult{this, cached->discarded, cached->score};
    }
    const DecisionResult result = ScoreFresh(minToBeat, candidate);
    if (!result.discarded) {
        targetResults_.TryAdd(key, CachedScore{result.discarded, result.score}); // never under a key below 0
    }
    return result;
}

bool Decision::CanNoLongerBeat(float bar) const {
    return !KeepsResults() && bar >= 0.0f && IsKnownToLose(weight_, bar);
}

DecisionResult Decision::ScoreFresh(float minToBeat, const DecisionCandidate& candidate) {
    // One test per scoring: a pass that no editor watches pays nothing more for the records.
    return recording_ ? ScoreFresh<true>(minToBeat, candidate) : ScoreFresh<false>(minToBeat, candidate);
}

template <bool Recording>
DecisionResult Decision::ScoreFresh(float minToBeat, const DecisionCandidate& candidate) {
    DecisionResult result{this, false, 0.0f};
    const auto& considerations = considerations_.GetEntries();
    scoringRecorded_ = Recording;
    if constexpr (Recording) {
        scoringRecords_.resize(considerations.size());
    }
    if (considerations.empty()) {
        return result;
    }
    float weight = weight_;
    // Asked only when a consideration is to be scored.
    const bool compensate = !IsKnownToLose(weight, minToBeat) && GetEnableCompensationFactor();
    // One context for every consideration: each scoring sets all the results it carries.
    ConsiderationContext context(nullptr, candidate.target, this, candidate.decisionMaker);
    for (std::size_t i = 0; i < considerations.size(); ++i) {
        if (!IsKnownToLose(weight, minToBeat)) {
            Consideration* consideration = considerations[i].member.get();
            context.consideration = consideration;
            float score = consideration->CalculateScore(context);
            if (compensate) {
                score = score + score * ((1.0f - score) * compensationFactor_);
            }
            weight = weight * score;
            if constexpr (Recording) {
                RecordConsideration(i, context, score);
            }
        } else {
            weight = 0.0f;
            result.discarded = true;
            if constexpr (Recording) {
                RecordDiscarded(i);
            }
            break;
        }
    }
    result.score = weight;
    return result;
}

void Decision::RecordConsideration(std::size_t index, const ConsiderationContext& context, float finalScore) {
    ConsiderationRecord& record = scoringRecords_[index];
    record.consideration = context.consideration;
    record.rawInput = context.rawInput;
    record.normalizedInput = context.normalizedInput;
    record.score = context.score;
    record.finalScore = finalScore;
    record.status = ConsiderationStatus::Executed;
}

void Decision::RecordDiscarded(std::size_t from) {
    const auto& considerations = considerations_.GetEntries();
    for (std::size_t i = from; i < considerations.size(); ++i) {
        scoringRecords_[i] = ConsiderationRecord{};
        scoringRecords_[i].consideration = considerations[i].member.get();
        scoringRecords_[i].status = ConsiderationStatus::Discarded;
    }
}

void Decision::KeepConsiderationRecords() {
    if (scoringRecorded_) {
        considerationRecords_ = scoringRecords_;
        scoringRecorded_ = false;
    }
}

void Decision::ResetCaches() noexcept {
    noTargetResult_ = DecisionResult{};
    passTargets_ = {};
    targetsPass_ = 0;
    targetResults_.Reset();
    filteredTargets_.Reset();
    filteredMembers_.Reset();
    intersectedTargets_.Reset();
    intersectedMembers_.Reset();
}

// ---- as a state

bool Decision::CanGoToNextState() const {
    return !keepRunningUntilFinished_ || GetCurrentStatus() == Status::End;
}

void Decision::OnEnter() {
    SetContext(nextContext_);
}

void Decision::ResetState() {
    context_ = DecisionContext::Null();
    nextContext_ = DecisionContext::Null();
}

UpdateStatus Decision::OnUpdate(float deltaTime) {
    if (!IsTargetStillThere()) {
        task_->Abort();
        return UpdateStatus::Failure;
    }
    const LifetimeWatch watch(*this); // an action may take its own decision out of the intelligence
    const ExecuteStatus status = task_->Execute(deltaTime);
    if (watch.IsDestroyed()) {
        return UpdateStatus::Failure;
    }
    if (status == ExecuteStatus::Running) {
        SetSteadyChild(*task_);
        return UpdateStatus::Running;
    }
    return OnSteadyChildEnded(*task_, status);
}

bool Decision::IsTargetStillThere() const {
    if (!HasTargets()) {
        return true;
    }
    const UtilityEntity* target = context_.GetTarget();
    return target != nullptr && target->IsEnabled() && !target->IsDestroyed();
}

void Decision::OnAbort() {
    task_->Abort();
}

void Decision::OnEnd() {
    task_->End();
}

void Decision::OnRootObjectChanged(ICognara* intelligence) {
    task_->SetRootObject(intelligence);
}

} // namespace Vantorel::Cognara
