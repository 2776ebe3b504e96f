#pragma once

#include "vantorel/common/world/EntitySet.h"
#include "vantorel/common/world/World.h"
#include "vantorel/decision/world/DecisionMakingBatchProcessor.h"
#include "vantorel/decision/world/UtilityAgent.h"
#include "vantorel/decision/world/UtilityEntity.h"

#include <cstdint>

namespace Vantorel::Cognara {

/// The world of the decision engine: its enabled agents decide at a fixed interval, all at once or
/// in batches spread over frames, and every enabled agent's intelligence runs one step every frame.
class Brinmoor final : public Common::World<Brinmoor, UtilityEntity> {
public:
    static constexpr std::int32_t DefaultBatchSize = 40;

    Brinmoor();
    Brinmoor(const Brinmoor&) = delete;
    Brinmoor& operator=(const Brinmoor&) = delete;
    ~Brinmoor() override;

    /// Seconds between passes; 0 in a new world, which then decides every frame.
    [[nodiscard]] float GetDecisionMakingInterval() const { return decisionMakingInterval_; }
    void SetDecisionMakingInterval(float seconds) { decisionMakingInterval_ = seconds; }
    [[nodiscard]] bool GetEnableDecisionMakingBatchProcessing() const { return enableBatchProcessing_; }
    void SetEnableDecisionMakingBatchProcessing(bool enable) { enableBatchProcessing_ = enable; }
    [[nodiscard]] std::int32_t GetDecisionMakingBatchSize() const { return batchProcessor_.GetBatchSize(); }
    void SetDecisionMakingBatchSize(std::int32_t size) { batchProcessor_.SetBatchSize(size); }

    /// The enabled agents, in the order of the world's sets.
    [[nodiscard]] Common::EntityRange<UtilityAgent> GetEnabledAgents() {
        return Common::EntityRange<UtilityAgent>(enabledAgents_);
    }
    [[nodiscard]] std::int32_t GetEnabledAgentCount() const { return enabledAgents_.GetCount(); }

    /// Every enabled agent with an intelligence decides over the enabled entities.
    void MakeDecisions();
    /// The next batch decides; false once the cycle is complete.
    bool MakeDecisionsInBatches();
    void MakeDecision(UtilityAgent& agent);
    /// Every enabled agent with an intelligence runs one step.
    void ExecuteDecisions(float deltaTime);

protected:
    void OnUpdate(float deltaTime) override;
    void OnStart() override;
    void OnEntityEnabled(UtilityEntity& entity) override;
    void OnEntityDisabled(UtilityEntity& entity) override;

private:
    friend class UtilityAgent;
    void ForgetAgent(UtilityAgent& agent);

    float decisionMakingInterval_ = 0.0f;
    float decisionMakingElapsedTime_ = 0.0f;
    DecisionMakingBatchProcessor batchProcessor_{DefaultBatchSize};
    Common::EntitySet enabledAgents_;
    bool enableBatchProcessing_ = false;
};

} // namespace Vantorel::Cognara
