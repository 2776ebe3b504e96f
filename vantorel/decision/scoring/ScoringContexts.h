#pragma once

#include "vantorel/decision/world/UtilityEntity.h"
#include "vantorel/platform/reflection/Value.h"

#include <cstdint>
#include <string>

namespace Vantorel::Common {
class IEntityFacade;
} // namespace Vantorel::Common

namespace Vantorel::Cognara {

class Input;
class InputNormalization;
class Consideration;
struct ConsiderationResult;
class Decision;
class DecisionMaker;

/// The scene facade of `target`, or none. Inline: inputs ask it for every target of a pass.
[[nodiscard]] inline Common::IEntityFacade* FacadeOf(const UtilityEntity* target) {
    return target == nullptr ? nullptr : target->GetEntityFacade();
}

/// Where a consideration stands in a decision's scoring; the numbers are those of the task statuses
/// Start, Success and Aborted.
enum class ConsiderationStatus : std::int32_t {
    Start = 0,
    Executed = 2,  // scored
    Discarded = 4, // skipped: the decision could no longer win
};

/// One consideration evaluated for one target, passed by reference down the scoring chain. Every
/// reference is plain and valid for the current call only; any of them may be none.
struct ConsiderationContext {
    ConsiderationContext() = default;
    /// The editor's preview scoring: no target, decision or decision maker.
    explicit ConsiderationContext(Consideration* consideration_)
        : consideration(consideration_) {}
    /// A decision's scoring of `consideration_` for `target_`.
    ConsiderationContext(Consideration* consideration_, UtilityEntity* target_, Decision* decision_,
                         DecisionMaker* decisionMaker_)
        : consideration(consideration_)
        , target(target_)
        , decision(decision_)
        , decisionMaker(decisionMaker_) {}

    [[nodiscard]] const std::string& GetConsiderationName() const;
    [[nodiscard]] const std::string& GetDecisionName() const;
    [[nodiscard]] const std::string& GetDecisionMakerName() const;
    /// The target's scene facade, or none.
    [[nodiscard]] Common::IEntityFacade* GetTargetFacade() const { return FacadeOf(target); }
    /// Copies the raw input, the normalized input and the score of `result` (defined with it).
    inline void SetResult(const ConsiderationResult& result);

    /// Same consideration, target, decision and decision maker; the numbers and the status do not count.
    friend bool operator==(const ConsiderationContext& a, const ConsiderationContext& b) {
        return a.consideration == b.consideration && a.target == b.target && a.decision == b.decision &&
               a.decisionMaker == b.decisionMaker;
    }

    Consideration* consideration = nullptr;
    UtilityEntity* target = nullptr;
    Decision* decision = nullptr;
    DecisionMaker* decisionMaker = nullptr;
    /// The boxed raw input of the evaluation; empty unless an editor is open.
    Platform::Value rawInput;
    float normalizedInput = 0.0f; // 0..1, or NaN
    float score = 0.0f;           // 0..1
    /// The score as it counts in the decision (after compensation); carried for display.
    float finalScore = 0.0f;
    /// Carried for display; the consideration's scoring leaves it as it is.
    ConsiderationStatus currentStatus = ConsiderationStatus::Start;
};

/// One input normalization evaluated for one target. References as in `ConsiderationContext`.
struct InputNormalizationContext {
    InputNormalizationContext() = default;
    /// The editor's preview evaluation.
    explicit InputNormalizationContext(InputNormalization* inputNormalization_)
        : inputNormalization(inputNormalization_) {}
    InputNormalizationContext(InputNormalization* inputNormalization_, const ConsiderationContext& context)
        : inputNormalization(inputNormalization_)
        , target(context.target)
        , consideration(context.consideration)
        , decision(context.decision)
        , decisionMaker(context.decisionMaker) {}

    [[nodiscard]] const std::string& GetInputNormalizationName() const;
    [[nodiscard]] const std::string& GetConsiderationName() const;
    [[nodiscard]] const std::string& GetDecisionName() const;
    [[nodiscard]] const std::string& GetDecisionMakerName() const;
    [[nodiscard]] Common::IEntityFacade* GetTargetFacade() const { return FacadeOf(target); }

    friend bool operator==(const InputNormalizationContext&, const InputNormalizationContext&) = default;

    InputNormalization* inputNormalization = nullptr;
    UtilityEntity* target = nullptr;
    Consideration* consideration = nullptr;
    Decision* decision = nullptr;
    DecisionMaker* decisionMaker = nullptr;
};

/// One input asked for its raw value for one target. References as in `ConsiderationContext`.
struct InputContext {
    InputContext() = default;
    explicit InputContext(Input* input_)
        : input(input_) {}
    InputContext(Input* input_, const InputNormalizationContext& context)
        : input(input_)
        , target(context.target)
        , inputNormalization(context.inputNormalization)
        , consideration(context.consideration)
        , decision(context.decision)
        , decisionMaker(context.decisionMaker) {}

    [[nodiscard]] const std::string& GetInputName() const;
    [[nodiscard]] const std::string& GetInputNormalizationName() const;
    [[nodiscard]] const std::string& GetConsiderationName() const;
    [[nodiscard]] const std::string& GetDecisionName() const;
    [[nodiscard]] const std::string& GetDecisionMakerName() const;
    [[nodiscard]] Common::IEntityFacade* GetTargetFacade() const { return FacadeOf(target); }

    friend bool operator==(const InputContext&, const InputContext&) = default;

    Input* input = nullptr;
    UtilityEntity* target = nullptr;
    InputNormalization* inputNormalization = nullptr;
    Consideration* consideration = nullptr;
    Decision* decision = nullptr;
    DecisionMaker* decisionMaker = nullptr;
};

/// The cache key of a context's target: its identifier, or -1 without a target (as for an entity
/// that was never registered).
[[nodiscard]] inline std::int32_t GetTargetKey(const UtilityEntity* target) noexcept {
    return target == nullptr ? -1 : target->GetId();
}

} // namespace Vantorel::Cognara
