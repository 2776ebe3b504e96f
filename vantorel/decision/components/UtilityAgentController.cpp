/*
 * Connects an agent's scene component to its intelligence. CreateEntity obtains the running
 * intelligence and wraps it in an agent, and OnInit then wakes every decision's task tree. From
 * there on, each engine callback walks the actions of the current decision through ForEachAction
 * and calls the matching method on each. The shared state is intelligence_, which must be set
 * before OnInit runs.
 */
#include "vantorel/decision/components/UtilityAgentController.h"

#include "vantorel/decision/components/CurrentActions.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/platform/scene/Time.h"

namespace Vantorel::Cognara {

Brinmoor* UtilityAgentController::GetWorld() const {
    const UtilityAgent* agent = GetEntity();
    return agent == nullptr ? nullptr : agent->GetWorld();
}

void UtilityAgentController::Register(BrinmoorController* controller) {
    // The last argument picks the path: false queues while the world runs, true registers
    // immediately.
    RegisterWith(GetEntity(), controller, false);
}

void UtilityAgentController::RegisterImmediate(BrinmoorController* controller) {
    RegisterWith(GetEntity(), controller, true);
}

std::shared_ptr<UtilityAgent> UtilityAgentController::CreateEntity() {
    const auto& asset = GetAsset();
    intelligence_ = asset ? asset->GetRuntime() : nullptr;
    // Keeps intelligence_ non-null from here on, which OnInit relies on when it dereferences it
    // unchecked.
    if (!intelligence_) {
        intelligence_ = std::make_shared<Cognara>(); // no asset, or one that failed to read: decides nothing
    }
    // The agent is given the same object that is kept here, so callbacks sent through
    // intelligence_ reach the decisions of this agent.
    return std::make_shared<UtilityAgent>(intelligence_);
}

void UtilityAgentController::OnInit() {
    // Covers all decisions, not just the current one, so an action has already looked up its scene
    // objects whichever decision is chosen later.
    for (const auto& maker : intelligence_->GetDecisionMakers().GetItems()) {
        for (const auto& entry : maker->GetDecisions()) {
            entry.member->GetTask().Wake();
        }
    }
}

bool UtilityAgentController::TryGetCurrentActions(std::vector<ActionTask*>& actions) const {
    // Cleared first, so a false result also leaves the list empty. True with an empty list is
    // possible: a current decision may hold no actions. The pointers do not own the actions.
    actions.clear();
    return intelligence_ &&
           ForEachCurrentAction(*intelligence_, [&](ActionTask& action) { actions.push_back(&action); });
}

// Drops the result of the walk, since a callback without a current decision simply reaches nobody.
// The null check covers callbacks that arrive before CreateEntity has run.
template <class Visit>
void UtilityAgentController::ForEachAction(Visit&& visit) const {
    if (intelligence_) {
        ForEachCurrentAction(*intelligence_, visit);
    }
}

void UtilityAgentController::LateUpdate() {
    // Read once, so that every action in this pass gets the same step.
    const float deltaTime = Platform::Time::Current().GetDeltaTime();
    ForEachAction([deltaTime](ActionTask& action) {
        if (action.IsRunning()) {
            action.LateTick(deltaTime);
        }
    });
}

void UtilityAgentController::FixedUpdate() {
    // Physics ticks get the fixed step, not the time of the frame.
    const float fixedStep = Platform::Time::Current().GetFixedDeltaTime();
    ForEachAction([fixedStep](ActionTask& action) {
        if (action.IsRunning()) {
            action.FixedTick(fixedStep);
        }
    });
}

// This and the callbacks below visit running and idle actions alike; the method called on the
// action does the filtering.
void UtilityAgentController::OnContactBegan(const Platform::Collision& collision) {
    ForEachAction([&](ActionTask& action) { action.ContactBegan(collision); });
}
void UtilityAgentController::OnContactStayed(const Platform::Collision& collision) {
    ForEachAction([&](ActionTask& action) { action.ContactStayed(collision); });
}
void UtilityAgentController::OnContactEnded(const Platform::Collision& collision) {
    ForEachAction([&](ActionTask& action) { action.ContactEnded(collision); });
}
// The engine's trigger callbacks go by the name of overlaps on the action side.
void UtilityAgentController::OnTriggerBegan(Platform::Collider& other) {
    ForEachAction([&](ActionTask& action) { action.OverlapBegan(other); });
}
void UtilityAgentController::OnTriggerStayed(Platform::Collider& other) {
    ForEachAction([&](ActionTask& action) { action.OverlapStayed(other); });
}
void UtilityAgentController::OnTriggerEnded(Platform::Collider& other) {
    ForEachAction([&](ActionTask& action) { action.OverlapEnded(other); });
}
void UtilityAgentController::OnContactBegan2D(const Platform::Collision2D& collision) {
    ForEachAction([&](ActionTask& action) { action.ContactBegan2D(collision); });
}
void UtilityAgentController::OnContactStayed2D(const Platform::Collision2D& collision) {
    ForEachAction([&](ActionTask& action) { action.ContactStayed2D(collision); });
}
void UtilityAgentController::OnContactEnded2D(const Platform::Collision2D& collision) {
    ForEachAction([&](ActionTask& action) { action.ContactEnded2D(collision); });
}
void UtilityAgentController::OnTriggerBegan2D(Platform::Collider2D& other) {
    ForEachAction([&](ActionTask& action) { action.OverlapBegan2D(other); });
}
void UtilityAgentController::OnTriggerStayed2D(Platform::Collider2D& other) {
    ForEachAction([&](ActionTask& action) { action.OverlapStayed2D(other); });
}
void UtilityAgentController::OnTriggerEnded2D(Platform::Collider2D& other) {
    ForEachAction([&](ActionTask& action) { action.OverlapEnded2D(other); });
}
void UtilityAgentController::OnControllerColliderHit(const Platform::ControllerColliderHit& hit) {
    ForEachAction([&](ActionTask& action) { action.ControllerHit(hit); });
}
void UtilityAgentController::OnAnimatorMove() {
    ForEachAction([](ActionTask& action) { action.AnimationMove(); });
}
// Each call carries one layer, so an action sees a separate call for every layer passed in.
void UtilityAgentController::OnAnimatorIK(int layerIndex) {
    ForEachAction([layerIndex](ActionTask& action) { action.AnimationIK(layerIndex); });
}

} // namespace Vantorel::Cognara
