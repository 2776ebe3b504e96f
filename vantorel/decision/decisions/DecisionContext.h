#pragma once

#include "vantorel/common/math/HashUtils.h"
#include "vantorel/platform/core/Handle.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Vantorel::Common {
class EntityBase;
class IEntityFacade;
} // namespace Vantorel::Common

namespace Vantorel::Cognara {

class Decision;
class DecisionMaker;
class UtilityEntity;
class ICognara;
struct DecisionResult;

/// One decision scored for one target within a pass: plain pointers, valid for the pass only, so
/// that scoring a target costs no reference counting.
struct DecisionCandidate {
    Decision* decision = nullptr;
    UtilityEntity* target = nullptr;
    DecisionMaker* decisionMaker = nullptr;
    float score = 0.0f;
    /// The score after the momentum bonus: the number that competes.
    float finalScore = 0.0f;
    bool isWinner = false;
    /// Scoring stopped early because the score could no longer beat the score to beat.
    bool discarded = false;

    [[nodiscard]] bool IsNull() const {
        return decision == nullptr && target == nullptr && decisionMaker == nullptr;
    }
};

/// One decision scored for one target, as a decision keeps it across frames and its task tree runs
/// with it. Everything it names is watched: targets die mid-chase, and an edit may remove the
/// decision or its maker while the context is still shown.
struct DecisionContext {
    Platform::Handle<Decision> decision;
    Platform::Handle<Common::EntityBase> target;
    Platform::Handle<DecisionMaker> decisionMaker;
    float score = 0.0f;
    /// The score after the momentum bonus: the number that competes.
    float finalScore = 0.0f;
    bool isWinner = false;
    /// Scoring stopped early because the score could no longer beat the score to beat.
    bool discarded = false;

    DecisionContext() = default;
    explicit DecisionContext(Decision* decision_);
    DecisionContext(Decision* decision_, Platform::Handle<Common::EntityBase> target_,
                    DecisionMaker* decisionMaker_);
    /// Keeps a pass's candidate: the one place where a target becomes watched.
    explicit DecisionContext(const DecisionCandidate& candidate);

    /// Every field empty or 0.
    [[nodiscard]] static DecisionContext Null() { return {}; }

    /// The target while it lives, else none.
    [[nodiscard]] UtilityEntity* GetTarget() const;
    [[nodiscard]] const std::string& GetDecisionName() const;
    [[nodiscard]] const std::string& GetDecisionMakerName() const;
    /// The decision's intelligence, or none.
    [[nodiscard]] ICognara* GetIntelligence() const;
    /// Copies the discarded flag and the score.
    void SetResult(const DecisionResult& result);
    /// The target's scene facade, or none.
    [[nodiscard]] Common::IEntityFacade* GetTargetFacade() const;

    /// Same decision, target and decision maker; scores and flags do not count.
    friend bool operator==(const DecisionContext& a, const DecisionContext& b) {
        return a.decision == b.decision && a.target == b.target && a.decisionMaker == b.decisionMaker;
    }
};

/// A decision's cached answer within a pass.
struct DecisionResult {
    Decision* decision = nullptr;
    bool discarded = false;
    float score = 0.0f;

    /// Every field empty.
    [[nodiscard]] static DecisionResult Null() { return {}; }
    [[nodiscard]] bool IsNull() const { return decision == nullptr; }

    /// Same decision; the flag and the score do not count.
    friend bool operator==(const DecisionResult& a, const DecisionResult& b) {
        return a.decision == b.decision;
    }
};

/// The result of a decision maker in a pass, and of the maker as the intelligence's current state.
/// Watched like `DecisionContext`.
struct DecisionMakerContext {
    Platform::Handle<DecisionMaker> decisionMaker;
    /// The final score of its best decision in the pass.
    float score = 0.0f;
    bool isWinner = false;
    Platform::Handle<Decision> bestDecision;

    DecisionMakerContext() = default;
    explicit DecisionMakerContext(DecisionMaker* decisionMaker_);

    [[nodiscard]] static DecisionMakerContext Null() { return {}; }
    [[nodiscard]] const std::string& GetDecisionMakerName() const;
    [[nodiscard]] const std::string& GetBestDecisionName() const;
    /// The maker's intelligence, or none.
    [[nodiscard]] ICognara* GetIntelligence() const;
    [[nodiscard]] bool IsNull() const { return decisionMaker == nullptr && bestDecision == nullptr; }

    /// Same maker and best decision.
    friend bool operator==(const DecisionMakerContext& a, const DecisionMakerContext& b) {
        return a.decisionMaker == b.decisionMaker && a.bestDecision == b.bestDecision;
    }
};

} // namespace Vantorel::Cognara

// Hashes that agree with equality: equal records name the same objects, which live or are gone together.
template <>
struct std::hash<Vantorel::Cognara::DecisionContext> {
    std::size_t operator()(const Vantorel::Cognara::DecisionContext& context) const noexcept {
        return Vantorel::Common::HashValues(context.decision.Get(), context.target.Get(),
                                            context.decisionMaker.Get());
    }
};

template <>
struct std::hash<Vantorel::Cognara::DecisionMakerContext> {
    std::size_t operator()(const Vantorel::Cognara::DecisionMakerContext& context) const noexcept {
        return Vantorel::Common::HashValues(context.decisionMaker.Get(), context.bestDecision.Get());
    }
};

template <>
struct std::hash<Vantorel::Cognara::DecisionResult> {
    std::size_t operator()(const Vantorel::Cognara::DecisionResult& result) const noexcept {
        return std::hash<const Vantorel::Cognara::Decision*>{}(result.decision);
    }
};
