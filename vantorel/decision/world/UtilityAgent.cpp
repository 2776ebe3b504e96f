#include "vantorel/decision/world/UtilityAgent.h"

#include "vantorel/decision/world/Brinmoor.h"

namespace Vantorel::Cognara {

UtilityAgent::UtilityAgent(std::shared_ptr<ICognara> intelligence)
    : intelligence_(std::move(intelligence)) {
    if (intelligence_) {
        intelligence_->SetAgent(this);
    }
}

UtilityAgent::~UtilityAgent() {
    // An agent destroyed while enabled leaves its world without a hook: it must leave the agent set
    // itself, and its intelligence must not keep pointing at it.
    if (agentSlot_ >= 0) {
        if (Brinmoor* world = GetWorld()) {
            world->ForgetAgent(*this);
        }
    }
    if (intelligence_ && intelligence_->GetAgent() == this) {
        intelligence_->SetAgent(nullptr);
    }
}

void UtilityAgent::MakeDecision(TargetRange* targets) {
    if (intelligence_) {
        intelligence_->MakeDecision(targets);
    }
}

void UtilityAgent::ExecuteDecision(float deltaTime) {
    if (intelligence_) {
        intelligence_->ExecuteDecision(deltaTime);
    }
}

void UtilityAgent::AbortDecision() {
    if (intelligence_) {
        intelligence_->AbortDecision();
    }
}

} // namespace Vantorel::Cognara
