#pragma once

#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/decision/decisions/DecisionContext.h"
#include "vantorel/decision/members/CognaraMemberContainer.h"
#include "vantorel/decision/members/CognaraMemberStateMachineState.h"
#include "vantorel/decision/members/NamedMemberList.h"
#include "vantorel/platform/core/Event.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantorel::Cognara {

class DecisionMaker;

/// One decision as its decision maker scored it in the last pass an open editor watched.
struct DecisionPassRecord {
    /// The best candidate over the decision's targets, `isWinner` when the pass chose it.
    DecisionContext context;
    /// The decision's considerations as they counted for that candidate, in scoring order.
    std::vector<ConsiderationRecord> considerations;
};

/// The decision makers of one intelligence.
class DecisionMakerContainer final : public CognaraMemberContainer<DecisionMaker> {
public:
    DecisionMakerContainer();
    ~DecisionMakerContainer() override;
};

/// A group of decisions that compete with each other. In a pass it walks its decisions in order and
/// reports its best candidate against the best score so far; as a state of the intelligence it is a
/// state machine over its decisions, so the chosen decision runs while it is current.
class DecisionMaker final
    : public Common::ContainerItemBase<DecisionMakerContainer, CognaraMemberStateMachineState<Decision>> {
public:
    DecisionMaker();
    ~DecisionMaker() override;

    // Decisions in scoring order; a decision may belong to several makers.
    [[nodiscard]] const auto& GetDecisions() const { return decisions_.GetEntries(); }
    [[nodiscard]] bool HasDecision(std::string_view name) const { return decisions_.Contains(name); }
    bool TryAddDecision(const std::string& name, std::shared_ptr<Decision> decision) {
        return decisions_.TryAppend(name, std::move(decision));
    }
    bool TryAddDecision(std::size_t index, const std::string& name, std::shared_ptr<Decision> decision) {
        return decisions_.TryInsert(index, name, std::move(decision));
    }
    bool TryRemoveDecision(std::string_view name) { return decisions_.TryRemove(name); }
    bool TryRenameDecision(std::string_view oldName, const std::string& newName) {
        return decisions_.TryRename(oldName, newName);
    }
    [[nodiscard]] Decision* GetDecision(std::string_view name) const { return decisions_.Get(name); }
    bool TryGetDecision(std::string_view name, Decision*& decision) const {
        return decisions_.TryGet(name, decision);
    }
    void MoveDecision(std::size_t sourceIndex, std::size_t destIndex) {
        decisions_.Move(sourceIndex, destIndex);
    }

    /// Raised on every set of the context, with it.
    Platform::Event<const DecisionMakerContext&> ContextChanged;
    [[nodiscard]] const DecisionMakerContext& GetContext() const { return context_; }
    /// Stores the context and raises ContextChanged, with no equality test.
    void SetContext(const DecisionMakerContext& context);
    [[nodiscard]] const DecisionMakerContext& GetNextContext() const { return nextContext_; }
    /// Stores the context; in the editor's preview (not runtime) it also becomes the context at once.
    void SetNextContext(const DecisionMakerContext& context);

    /// The best candidate of this maker's decisions against `minToBeat`; fills `makerContext`'s best
    /// decision and score. The first decision's candidate stays best until a later one beats the bar.
    /// With `record` (an editor is open) each decision keeps its pass record.
    DecisionCandidate MakeDecision(TargetRange* entities, float minToBeat, DecisionMakerContext& makerContext,
                                   bool record = false);

    // What an open editor shows of this maker in the last pass it watched; otherwise a pass records
    // nothing and these keep what they held.
    [[nodiscard]] const DecisionMakerContext& GetPassRecord() const { return passRecord_; }
    void SetPassRecord(const DecisionMakerContext& record) { passRecord_ = record; }
    /// How this maker scored `decision`; none when it did not, or not in a watched pass.
    [[nodiscard]] const DecisionPassRecord* FindDecisionRecord(const Decision& decision) const;
    /// Marks `decision`'s record as the one the pass chose (the intelligence calls it for the winner).
    void MarkWinner(const Decision& decision);

    [[nodiscard]] std::string GetAgentName() const override;

private:
    template <class Targets>
    DecisionCandidate ScoreOverTargets(Decision& decision, const Targets& targets, float minToBeat);
    DecisionCandidate ScoreWithoutTarget(Decision& decision, float minToBeat);
    DecisionCandidate ScoreDecision(Decision& decision, TargetRange* entities, float minToBeat);
    void KeepDecisionRecord(std::size_t index, const Decision& decision, const DecisionCandidate& candidate);

    void OnEnter() override;
    void ResetState() override;

    NamedMemberList<Decision> decisions_;
    DecisionMakerContext context_;
    DecisionMakerContext nextContext_;
    DecisionMakerContext passRecord_;
    std::vector<DecisionPassRecord> decisionRecords_; // in decision order of the watched pass
};

} // namespace Vantorel::Cognara
