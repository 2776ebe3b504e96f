#include "vantorel/decision/world/UtilityAgent.h"

#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/world/Brinmoor.h"

namespace Vantorel::Cognara {

UtilityAgent::UtilityAgent(std::shared_ptr<ICognara> intelligence)
    : intelligence_(intelligence ? std::move(intelligence) : std::make_shared<Cognara>()) {
    intelligence_->SetAgent(this);
}

UtilityAgent::~UtilityAgent() {
    // An agent destroyed while enabled leaves its world without a hook: it must leave the agent set
    // itself, and its intelligence must not keep pointing at it.
    if (agentSlot_ >= 0 && IsRegistered()) { // a world being destroyed has let go of its sets
        if (Brinmoor* world = GetWorld()) {
            world->ForgetAgent(*this);
        }
    }
    if (intelligence_ && intelligence_->GetAgent() == this) {
        intelligence_->SetAgent(nullptr);
    }
}

void UtilityAgent::MakeDecision(TargetRange* targets) {
    // Held for the call: an action may let the agent, and with it the intelligence, go.
    if (const std::shared_ptr<ICognara> intelligence = intelligence_) {
        intelligence->MakeDecision(targets);
    }
}

void UtilityAgent::ExecuteDecision(float deltaTime) {
    // Held for the call: an action may let the agent, and with it the intelligence, go.
    if (const std::shared_ptr<ICognara> intelligence = intelligence_) {
        intelligence->ExecuteDecision(deltaTime);
    }
}

void UtilityAgent::AbortDecision() {
    // Held for the call: an action may let the agent, and with it the intelligence, go.
    if (const std::shared_ptr<ICognara> intelligence = intelligence_) {
        intelligence->AbortDecision();
    }
}

} // namespace Vantorel::Cognara
