#pragma once

#include "vantorel/common/math/HashUtils.h"
#include "vantorel/decision/decisions/DecisionMaker.h"
#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/decision/scoring/ConsiderationContainer.h"
#include "vantorel/decision/scoring/InputContainer.h"
#include "vantorel/decision/scoring/InputNormalizationContainer.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/decision/statemachines/BaseStateMachine.h"
#include "vantorel/platform/core/Event.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Vantorel::Common {
class Blackboard;
} // namespace Vantorel::Common

namespace Vantorel::Cognara {

class Cognara;

/// The result of one decision-making pass of an intelligence.
struct CognaraContext {
    Platform::Handle<Cognara> intelligence;
    Platform::Handle<DecisionMaker> bestDecisionMaker;
    Platform::Handle<Decision> bestDecision;
    float score = 0.0f;

    /// Every field empty.
    [[nodiscard]] static CognaraContext Null() { return {}; }

    /// Same intelligence, best decision maker and best decision.
    friend bool operator==(const CognaraContext& a, const CognaraContext& b) {
        return a.intelligence == b.intelligence && a.bestDecisionMaker == b.bestDecisionMaker &&
               a.bestDecision == b.bestDecision;
    }
};

/// Scoring helpers that need no intelligence.
struct CognaraUtils {
    /// The product of the scores, in order from 1, raised to 1/n; std::invalid_argument for none.
    [[nodiscard]] static float CalculateGeometricMean(std::span<const float> considerationScores);
};

/// One agent's intelligence: its blackboard and six member containers, the decision-making pass that
/// picks the best decision maker, decision and target, and, as a state machine over its decision
/// makers, the execution of the chosen decision every frame.
class Cognara final : public BaseStateMachine<DecisionMaker>, public ICognara {
public:
    struct Members {
        std::shared_ptr<DecisionMakerContainer> decisionMakers;
        std::shared_ptr<DecisionContainer> decisions;
        std::shared_ptr<TargetFilterContainer> targetFilters;
        std::shared_ptr<ConsiderationContainer> considerations;
        std::shared_ptr<InputContainer> inputs;
        std::shared_ptr<InputNormalizationContainer> inputNormalizations;
        std::shared_ptr<Common::Blackboard> blackboard;
    };

    /// Takes the given containers and blackboard, making an empty one for each missing, and becomes
    /// the intelligence of every member they hold.
    explicit Cognara(Members members = {});
    Cognara(const Cognara&) = delete;
    Cognara& operator=(const Cognara&) = delete;
    ~Cognara() override;

    [[nodiscard]] DecisionMakerContainer& GetDecisionMakers() const { return *decisionMakers_; }
    [[nodiscard]] DecisionContainer& GetDecisions() const { return *decisions_; }
    [[nodiscard]] TargetFilterContainer& GetTargetFilters() const { return *targetFilters_; }
    [[nodiscard]] ConsiderationContainer& GetConsiderations() const { return *considerations_; }
    [[nodiscard]] InputContainer& GetInputs() const { return *inputs_; }
    [[nodiscard]] InputNormalizationContainer& GetInputNormalizations() const {
        return *inputNormalizations_;
    }

    // Settings and flags.
    [[nodiscard]] bool GetEnableCompensationFactor() const override { return enableCompensationFactor_; }
    void SetEnableCompensationFactor(bool enable) { enableCompensationFactor_ = enable; }
    [[nodiscard]] float GetMomentumBonus() const override { return momentumBonus_; }
    void SetMomentumBonus(float bonus) { momentumBonus_ = bonus; }
    [[nodiscard]] bool IsRuntime() const override { return StateMachineCore::IsRuntime(); }
    [[nodiscard]] bool IsRuntimeEditorOpening() const override {
        return editorOpeningCount_ > 0 && isRuntimeEditorOpening_;
    }
    void SetIsRuntimeEditorOpening(bool opening) { isRuntimeEditorOpening_ = opening; }
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const override { return editorOpeningCount_; }
    void SetEditorOpeningCount(std::int32_t count) { editorOpeningCount_ = count; }
    [[nodiscard]] bool IsEditorOpening() const override { return editorOpeningCount_ > 0; }

    // Shared services.
    [[nodiscard]] Common::Blackboard* GetBlackboard() const override { return blackboard_.get(); }
    [[nodiscard]] UtilityAgent* GetAgent() const override { return agent_.Get(); }
    void SetAgent(UtilityAgent* agent) override { agent_ = agent; }
    [[nodiscard]] Common::IEntityFacade* GetAgentFacade() const override;
    [[nodiscard]] std::string GetAgentName() const override;

    /// The current decision maker's current decision, or none.
    [[nodiscard]] Decision* GetCurrentDecision() const;

    /// The last pass's result; raised at the end of every pass that was not skipped.
    [[nodiscard]] const CognaraContext& GetContext() const { return context_; }
    Platform::Event<const CognaraContext&> ContextChanged;
    /// Relayed from the current decision maker's StateChanged, with its new decision.
    Platform::Event<Decision*> DecisionChanged;

    /// One decision-making pass over `targets` (none for the editor's preview, which scores every
    /// decision once without a target). Skipped while the running decision must keep running.
    void MakeDecision(TargetRange* targets) override;
    [[nodiscard]] std::uint64_t GetRunningPass() const override { return runningPass_; }
    /// Offers every target to every target filter, in the targets' order.
    void FilterTargets(TargetRange* targets);
    /// The same as FilterTargets.
    void OnBeforeMakeDecision(TargetRange* targets) { FilterTargets(targets); }
    /// Drops every member's per-pass state, in the order filters, inputs, normalizations,
    /// considerations, decisions. Never throws.
    void OnAfterMakeDecision() noexcept;
    void ResetTargetFilters() noexcept;
    void ResetInputs() noexcept;
    void ResetInputNormalizations() noexcept;
    void ResetConsiderations() noexcept;
    void ResetDecisions() noexcept;

    void ExecuteDecision(float deltaTime) override { Execute(deltaTime); }
    void AbortDecision() override;

    [[nodiscard]] static float CalculateGeometricMean(std::span<const float> considerationScores) {
        return CognaraUtils::CalculateGeometricMean(considerationScores);
    }

protected:
    void OnRegisterStateEvents(DecisionMaker& decisionMaker) override;
    void OnUnregisterStateEvents(DecisionMaker& decisionMaker) override;

private:
    void ScoreAndHandOver(TargetRange* targets);
    void SetContext(const CognaraContext& context);

    std::shared_ptr<Common::Blackboard> blackboard_;
    std::shared_ptr<InputContainer> inputs_;
    std::shared_ptr<InputNormalizationContainer> inputNormalizations_;
    std::shared_ptr<ConsiderationContainer> considerations_;
    std::shared_ptr<TargetFilterContainer> targetFilters_;
    std::shared_ptr<DecisionContainer> decisions_;
    std::shared_ptr<DecisionMakerContainer> decisionMakers_;
    Platform::Handle<UtilityAgent> agent_; // watched: an agent may hand its intelligence on and die
    CognaraContext context_;
    Platform::Subscription decisionRelay_;
    std::int32_t editorOpeningCount_ = 0;
    bool isRuntimeEditorOpening_ = false;
    bool enableCompensationFactor_ = false;
    float momentumBonus_ = 0.0f;
    std::uint64_t runningPass_ = 0;
};

} // namespace Vantorel::Cognara

template <>
struct std::hash<Vantorel::Cognara::CognaraContext> {
    std::size_t operator()(const Vantorel::Cognara::CognaraContext& context) const noexcept {
        return Vantorel::Common::HashValues(context.intelligence.Get(), context.bestDecisionMaker.Get(),
                                            context.bestDecision.Get());
    }
};
