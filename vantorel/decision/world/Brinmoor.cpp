#include "vantorel/decision/world/Brinmoor.h"

#include "vantorel/platform/core/Log.h"

#include <string>

namespace Vantorel::Cognara {

namespace {

/// Runs one agent's part of the tick. What one agent's document or game code throws is that agent's
/// failure: it is logged with the agent's name, and the other agents still decide and act.
template <class Step>
void RunForAgent(const UtilityAgent& agent, const char* what, Step&& step) {
    try {
        step();
    } catch (...) {
        Platform::Log::CurrentException(agent.GetName() + ": " + what);
    }
}

} // namespace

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
    for (UtilityAgent& agent : GetEnabledAgents()) {
        MakeDecision(agent);
    }
}

bool Brinmoor::MakeDecisionsInBatches() {
    if (batchProcessor_.GetAgentCount() == 0) {
        batchProcessor_.AddAgents(GetEnabledAgents());
    }
    const auto batch = batchProcessor_.NextBatch();
    if (!batch.has_value()) {
        return false;
    }
    for (const Platform::Handle<UtilityAgent>& waiting : *batch) {
        if (UtilityAgent* agent = DecisionMakingBatchProcessor::StillDeciding(waiting)) {
            MakeDecision(*agent);
        }
    }
    return true;
}

void Brinmoor::MakeDecision(UtilityAgent& agent) {
    if (agent.GetIntelligence() != nullptr) {
        // A walk of its own: an earlier agent's actions may have enabled or disabled entities.
        TargetRange targets = GetEnabledEntities();
        RunForAgent(agent, "decision making", [&] { agent.MakeDecision(&targets); });
    }
}

void Brinmoor::ExecuteDecisions(float deltaTime) {
    for (UtilityAgent& agent : GetEnabledAgents()) {
        if (agent.GetIntelligence() != nullptr) {
            RunForAgent(agent, "decision execution", [&] { agent.ExecuteDecision(deltaTime); });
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
