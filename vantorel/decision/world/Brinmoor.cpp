#include "vantorel/decision/world/Brinmoor.h"

namespace Vantorel::Cognara {

Brinmoor::Brinmoor() = default;

Brinmoor::~Brinmoor() = default;

void Brinmoor::OnStart() {
    // The first update after a start decides at once.
    decisionMakingElapsedTime_ = decisionMakingInterval_;
}

void Brinmoor::OnUpdate(float deltaTime) {
    decisionMakingElapsedTime_ += deltaTime;
    if (decisionMakingElapsedTime_ >= decisionMakingInterval_) {
        if (!enableBatchProcessing_) {
            MakeDecisions();
            decisionMakingElapsedTime_ = 0.0f;
        } else if (!MakeDecisionsInBatches()) {
            decisionMakingElapsedTime_ = 0.0f; // the cycle was complete
        }
    }
    ExecuteDecisions(deltaTime);
}

void Brinmoor::MakeDecisions() {
    TargetRange targets = GetEnabledEntities();
    for (UtilityAgent& agent : GetEnabledAgents()) {
        if (agent.GetIntelligence() != nullptr) {
            agent.MakeDecision(&targets);
        }
    }
}

bool Brinmoor::MakeDecisionsInBatches() {
    if (batchProcessor_.GetAgentCount() == 0) {
        batchProcessor_.AddAgents(GetEnabledAgents());
    }
    TargetRange targets = GetEnabledEntities();
    return batchProcessor_.MakeDecisions(&targets);
}

void Brinmoor::ExecuteDecisions(float deltaTime) {
    for (UtilityAgent& agent : GetEnabledAgents()) {
        if (agent.GetIntelligence() != nullptr) {
            agent.ExecuteDecision(deltaTime);
        }
    }
}

void Brinmoor::OnEntityEnabled(UtilityEntity& entity) {
    if (UtilityAgent* agent = entity.AsAgent()) {
        enabledAgents_.Add(*agent, agent->agentSlot_);
    }
}

void Brinmoor::OnEntityDisabled(UtilityEntity& entity) {
    if (UtilityAgent* agent = entity.AsAgent()) {
        agent->AbortDecision();
        enabledAgents_.Remove(agent->agentSlot_);
    }
}

void Brinmoor::ForgetAgent(UtilityAgent& agent) {
    enabledAgents_.Remove(agent.agentSlot_);
}

} // namespace Vantorel::Cognara
