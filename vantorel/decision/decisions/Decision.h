#pragma once

#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/decision/decisions/DecisionContext.h"
#include "vantorel/decision/members/CognaraMemberContainer.h"
#include "vantorel/decision/members/CognaraMemberState.h"
#include "vantorel/decision/members/NamedMemberList.h"
#include "vantorel/decision/scoring/Consideration.h"
#include "vantorel/decision/scoring/PassScratch.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/decision/tasks/Repeater.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantorel::Cognara {

class Decision;

/// One consideration as it was scored in a decision's recorded candidate. Kept past the pass, so the
/// consideration is watched.
struct ConsiderationRecord {
    Platform::Handle<Consideration> consideration;
    /// The boxed raw input; empty when it was not scored.
    Platform::Value rawInput;
    float normalizedInput = 0.0f;
    float score = 0.0f;
    /// As it counted in the decision, after compensation.
    float finalScore = 0.0f;
    ConsiderationStatus status = ConsiderationStatus::Start;
};

/// The decisions of one intelligence, with those that need no target.
class DecisionContainer final : public NoTargetContainer<Decision> {
public:
    DecisionContainer();
    ~DecisionContainer() override;
};

/// One thing an agent can do: a weight multiplied by the scores of its considerations, the target
/// filters that choose what it may target, per-pass caches of its score, and a task tree that runs
/// while it is the chosen decision. A state of its decision maker's machine.
class Decision final : public Common::ContainerItemBase<DecisionContainer, CognaraMemberState>,
                       public virtual INoTargetItem {
public:
    /// Runs `task` (a new repeater that repeats for ever when none is given).
    explicit Decision(std::unique_ptr<Repeater> task = nullptr);
    ~Decision() override;

    [[nodiscard]] float GetWeight() const { return weight_; }
    void SetWeight(float weight) { weight_ = weight; }
    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    void SetCategory(std::string category) { category_ = std::move(category); }
    [[nodiscard]] bool GetEnableCachePerTarget() const { return enableCachePerTarget_; }
    void SetEnableCachePerTarget(bool enable) { enableCachePerTarget_ = enable; }
    [[nodiscard]] bool GetKeepRunningUntilFinished() const { return keepRunningUntilFinished_; }
    void SetKeepRunningUntilFinished(bool keep) { keepRunningUntilFinished_ = keep; }
    [[nodiscard]] bool HasNoTarget() const override { return hasNoTarget_; }
    /// On a real change, stores the flag and updates the no-target list of the container holding it.
    void SetHasNoTarget(bool hasNoTarget);
    /// The intelligence's scoring settings; off and 1 without an intelligence.
    [[nodiscard]] bool GetEnableCompensationFactor() const;
    [[nodiscard]] float GetMomentumBonus() const;
    /// 1 - 1/n for n considerations.
    [[nodiscard]] float GetCompensationFactor() const { return compensationFactor_; }

    /// The root of the task tree.
    [[nodiscard]] Repeater& GetTask() const { return *task_; }

    // Considerations, in scoring order, each listed under a name of its own.
    [[nodiscard]] const auto& GetConsiderations() const { return considerations_.GetEntries(); }
    [[nodiscard]] bool HasConsideration(std::string_view name) const {
        return considerations_.Contains(name);
    }
    bool TryAddConsideration(const std::string& name, std::shared_ptr<Consideration> consideration);
    bool TryAddConsideration(std::size_t index, const std::string& name,
                             std::shared_ptr<Consideration> consideration);
    bool TryAddConsiderationWithoutCompensation(const std::string& name,
                                                std::shared_ptr<Consideration> consideration);
    bool TryAddConsiderationWithoutCompensation(std::size_t index, const std::string& name,
                                                std::shared_ptr<Consideration> consideration);
    bool TryRemoveConsideration(std::string_view name);
    bool TryRemoveConsiderationWithoutCompensation(std::string_view name);
    /// Lists the consideration under its new name, in its place.
    bool TryRenameConsideration(std::string_view oldName, const std::string& newName);
    [[nodiscard]] Consideration* GetConsideration(std::string_view name) const {
        return considerations_.Get(name);
    }
    bool TryGetConsideration(std::string_view name, Consideration*& consideration) const {
        return considerations_.TryGet(name, consideration);
    }
    void MoveConsideration(std::size_t sourceIndex, std::size_t destIndex) {
        considerations_.Move(sourceIndex, destIndex);
    }
    /// Recomputes the compensation factor from the current count.
    void Init();

    // Target filters, in filtering order.
    [[nodiscard]] const auto& GetTargetFilters() const { return targetFilters_.GetEntries(); }
    [[nodiscard]] bool HasTargetFilter(std::string_view name) const { return targetFilters_.Contains(name); }
    bool TryAddTargetFilter(const std::string& name, std::shared_ptr<TargetFilter> filter);
    bool TryAddTargetFilter(std::size_t index, const std::string& name, std::shared_ptr<TargetFilter> filter);
    bool TryRemoveTargetFilter(std::string_view name) { return targetFilters_.TryRemove(name); }
    bool TryRenameTargetFilter(std::string_view oldName, const std::string& newName) {
        return targetFilters_.TryRename(oldName, newName);
    }
    [[nodiscard]] TargetFilter* GetTargetFilter(std::string_view name) const {
        return targetFilters_.Get(name);
    }
    bool TryGetTargetFilter(std::string_view name, TargetFilter*& filter) const {
        return targetFilters_.TryGet(name, filter);
    }
    void MoveTargetFilter(std::size_t sourceIndex, std::size_t destIndex) {
        targetFilters_.Move(sourceIndex, destIndex);
    }

    /// The context the decision runs with; setting it gives it to the whole task tree.
    [[nodiscard]] const DecisionContext& GetContext() const { return context_; }
    void SetContext(const DecisionContext& context);
    /// The context chosen by the last pass this decision won. A new target aborts a running decision.
    [[nodiscard]] const DecisionContext& GetNextContext() const { return nextContext_; }
    void SetNextContext(const DecisionContext& context);

    /// The entities that passed every filter this pass, in the last filter's order; none for a
    /// decision without targets and in the editor's preview. Overwritten by the next call.
    [[nodiscard]] std::span<UtilityEntity* const> GetFilteredTargets(bool& hasTargets);
    /// Scores the candidate against `minToBeat`, fills its score, final score and discarded flag, and
    /// returns the final score.
    float CalculateScore(float minToBeat, DecisionCandidate& candidate);
    /// True when no later target of this pass can beat `bar`: a fresh scoring discards every target
    /// once the weight is at or below a bar of 0 or more, and a bar only rises. False for a decision
    /// that keeps results, whose kept scores were reached against other bars.
    [[nodiscard]] bool CanNoLongerBeat(float bar) const;
    /// Forgets this pass's cached scores and filtered targets. Callable at any time, also on a
    /// cleanup path.
    void ResetCaches() noexcept;

    // What an open editor shows of a pass; each decision maker keeps its own copy (a decision may
    // serve several). Recorded only while an editor is open on the intelligence.
    /// The considerations of the best candidate of the latest scoring over targets, in scoring
    /// order. A cached score records nothing: the kept records are those of the scoring it repeats.
    [[nodiscard]] std::span<const ConsiderationRecord> GetConsiderationRecords() const {
        return considerationRecords_;
    }
    /// Whether the coming scorings record their considerations (the decision maker sets it per pass).
    void SetRecording(bool recording) { recording_ = recording; }
    [[nodiscard]] bool IsRecording() const { return recording_; }
    /// Keeps the considerations of the scoring just made, when it was a fresh one.
    void KeepConsiderationRecords();

    // As a state of its decision maker (its name is the one its container holds it under).
    [[nodiscard]] bool CanGoToNextState() const override;

private:
    struct CachedScore {
        bool discarded = false;
        float score = 0.0f;
    };

    [[nodiscard]] bool HasTargets() const { return !hasNoTarget_; }
    DecisionResult ScoreFresh(float minToBeat, const DecisionCandidate& candidate);
    template <bool Recording>
    DecisionResult ScoreFresh(float minToBeat, const DecisionCandidate& candidate);
    /// Marked no-target or caching per target: scores once per pass, or once per target.
    [[nodiscard]] bool KeepsResults() const { return hasNoTarget_ || enableCachePerTarget_; }
    /// The score of a decision that keeps results, through its caches of the pass.
    DecisionResult ScoreKept(float minToBeat, const DecisionCandidate& candidate);
    [[nodiscard]] std::span<UtilityEntity* const> FilterOwnTargets(std::uint64_t pass);
    /// The targets that each filter accepted, from their container's offering of `pass`; false, with
    /// nothing collected, when a filter's cache holds other answers than that offering's.
    bool CollectOffered(std::uint64_t pass);
    /// A decision of the same container that has filtered this pass through the same filters.
    [[nodiscard]] const Decision* FindSameFiltering(std::uint64_t pass) const;
    void UpdateCompensationFactor();
    void RecordConsideration(std::size_t index, const ConsiderationContext& context, float finalScore);
    void RecordDiscarded(std::size_t from);

    /// No target needed, or the one of the context is still enabled in the world.
    [[nodiscard]] bool IsTargetStillThere() const;
    UpdateStatus OnUpdate(float deltaTime) override;
    [[nodiscard]] bool CanStepSteadyChild() const override { return IsTargetStillThere(); }
    void OnEnd() override;
    void OnAbort() override;
    void ResetState() override;
    void OnEnter() override;
    void OnRootObjectChanged(ICognara* intelligence) override;

    NamedMemberList<Consideration> considerations_;
    NamedMemberList<TargetFilter> targetFilters_;
    DecisionContext nextContext_;
    DecisionContext context_;
    DecisionResult noTargetResult_;
    TargetResultCache<CachedScore> targetResults_;
    // The filtering's lists and memberships, borrowed for the pass.
    PassList<UtilityEntity> filteredTargets_;
    PassList<UtilityEntity> intersectedTargets_;
    TargetResultCache<bool> filteredMembers_;
    TargetResultCache<bool> intersectedMembers_;
    // The filtered targets of the running pass (own or another decision's lists), and its number.
    std::span<UtilityEntity* const> passTargets_;
    std::uint64_t targetsPass_ = 0;
    std::unique_ptr<Repeater> task_;
    std::vector<ConsiderationRecord> considerationRecords_;
    std::vector<ConsiderationRecord> scoringRecords_; // of the latest fresh scoring
    float weight_ = 0.0f;
    float compensationFactor_ = 0.0f;
    std::string category_;
    bool keepRunningUntilFinished_ = false;
    bool hasNoTarget_ = false;
    bool enableCachePerTarget_ = false;
    bool recording_ = false;
    bool scoringRecorded_ = false;
};

// Inline: a decision maker scores every target of a pass through it.
inline float Decision::CalculateScore(float minToBeat, DecisionCandidate& candidate) {
    scoringRecorded_ = false; // a cached answer records nothing new
    // One that keeps nothing scores afresh, without asking its intelligence.
    const DecisionResult result =
        KeepsResults() ? ScoreKept(minToBeat, candidate) : ScoreFresh(minToBeat, candidate);
    candidate.discarded = result.discarded;
    candidate.score = result.score;
    float final = candidate.score;
    // The decision running, or just finished, on the same target keeps a lead.
    if (candidate.decision == context_.decision && candidate.target == context_.GetTarget()) {
        final = final * GetMomentumBonus();
    }
    candidate.finalScore = final;
    return final;
}

} // namespace Vantorel::Cognara
