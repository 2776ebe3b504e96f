#pragma once

#include "vantorel/platform/core/Handle.h"

#include <utility>

namespace Vantorel::Common {
class EntityBase;
} // namespace Vantorel::Common

namespace Vantorel::Cognara {

class Decision;
class DecisionMaker;

/// One decision scored for one target: the record a decision's task tree runs with.
///
/// The target is watched, since contexts are kept across frames while targets die mid-chase; it is
/// held by the entity base that every entity class of the engine shares.
struct DecisionContext {
    Decision* decision = nullptr;
    Platform::Handle<Common::EntityBase> target;
    DecisionMaker* decisionMaker = nullptr;
    float score = 0.0f;
    /// The score after the momentum bonus: the number that competes.
    float finalScore = 0.0f;
    bool isWinner = false;
    /// Scoring stopped early because the score could no longer beat the score to beat.
    bool discarded = false;

    DecisionContext() = default;
    explicit DecisionContext(Decision* decision_)
        : decision(decision_) {}
    DecisionContext(Decision* decision_, Platform::Handle<Common::EntityBase> target_,
                    DecisionMaker* decisionMaker_)
        : decision(decision_)
        , target(std::move(target_))
        , decisionMaker(decisionMaker_) {}

    /// Same decision, target and decision maker; scores and flags do not count.
    friend bool operator==(const DecisionContext& a, const DecisionContext& b) {
        return a.decision == b.decision && a.target == b.target && a.decisionMaker == b.decisionMaker;
    }
};

} // namespace Vantorel::Cognara
