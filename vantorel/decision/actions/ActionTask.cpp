/*
 * Ties a leaf task to the scene. Waking finds the agent's own scene objects through its facade,
 * each context change replaces the cached target objects, and ticks and engine callbacks reach the
 * virtual hooks only while the task is running. Routine calls go to the controller found on
 * waking, so they have no effect before that or once the controller is gone.
 */
#include "vantorel/decision/actions/ActionTask.h"

#include "vantorel/common/world/EntityBase.h"
#include "vantorel/common/world/IEntity.h"
#include "vantorel/common/world/IEntityHandler.h"

namespace Vantorel::Cognara {

// Changes this one field: the cached agent, facade, transform and scene object keep their values,
// and the next context change overwrites it.
void ActionTask::SetTargetEntity(UtilityEntity* entity) {
    targetEntity_ = entity;
}

void ActionTask::SetTargetAgent(UtilityAgent* agent) {
    targetAgent_ = agent;
}

void ActionTask::SetTargetFacade(Common::IEntityFacade* facade) {
    targetFacade_ = facade;
}

void ActionTask::Wake() {
    if (IsAwakened()) {
        return;
    }
    if (Common::IEntityFacade* facade = GetAgentFacade()) {
        if (Platform::SceneObject* sceneObject = facade->GetSceneObject()) {
            sceneObject_ = sceneObject;
            transform_ = &sceneObject->GetTransform();
            // The facade hands out the controller as an interface, and routines need the Component
            // behind it. If the cast fails the handle stays empty, and StartRoutine then starts
            // nothing.
            agentController_ =
                dynamic_cast<Platform::Component*>(facade->GetComponent<Common::IEntityController>());
        }
    }
    // Comes after the lookups, so that code run by the base wake-up can already use the handles.
    // It is also reached without a facade or scene object; the task then wakes with empty handles.
    Task::Wake();
}

void ActionTask::OnContextChanged(const DecisionContext& context) {
    // A target that is not a UtilityEntity counts as none: the cast gives null and all five target
    // fields are cleared. An entity without a facade still sets targetEntity_, but leaves the
    // facade, transform and scene object empty.
    auto* target = dynamic_cast<UtilityEntity*>(context.target.Get());
    Common::IEntityFacade* facade = target == nullptr ? nullptr : target->GetEntityFacade();
    targetFacade_ = facade;
    targetEntity_ = target;
    targetAgent_ = target == nullptr ? nullptr : target->AsAgent();
    Platform::SceneObject* sceneObject = facade == nullptr ? nullptr : facade->GetSceneObject();
    targetTransform_ = sceneObject == nullptr ? nullptr : &sceneObject->GetTransform();
    targetSceneObject_ = sceneObject;
}

void ActionTask::LateTick(float deltaTime) {
    if (IsRunning()) {
        OnLateTick(deltaTime);
    }
}

void ActionTask::FixedTick(float deltaTime) {
    if (IsRunning()) {
        OnFixedTick(deltaTime);
    }
}

// clang-format off
void ActionTask::ContactBegan(const Platform::Collision& c) { if (IsRunning()) { OnContactBegan(c); } }
// The state is tested on each call, so an action that stops between two callbacks no longer gets
// the later ones.
void ActionTask::ContactStayed(const Platform::Collision& c) { if (IsRunning()) { OnContactStayed(c); } }
void ActionTask::ContactEnded(const Platform::Collision& c) { if (IsRunning()) { OnContactEnded(c); } }
void ActionTask::ControllerHit(const Platform::ControllerColliderHit& h) { if (IsRunning()) { OnControllerHit(h); } }
void ActionTask::OverlapBegan(Platform::Collider& o) { if (IsRunning()) { OnOverlapBegan(o); } }
void ActionTask::OverlapStayed(Platform::Collider& o) { if (IsRunning()) { OnOverlapStayed(o); } }
void ActionTask::OverlapEnded(Platform::Collider& o) { if (IsRunning()) { OnOverlapEnded(o); } }
void ActionTask::ContactBegan2D(const Platform::Collision2D& c) { if (IsRunning()) { OnContactBegan2D(c); } }
void ActionTask::ContactStayed2D(const Platform::Collision2D& c) { if (IsRunning()) { OnContactStayed2D(c); } }
void ActionTask::ContactEnded2D(const Platform::Collision2D& c) { if (IsRunning()) { OnContactEnded2D(c); } }
void ActionTask::OverlapBegan2D(Platform::Collider2D& o) { if (IsRunning()) { OnOverlapBegan2D(o); } }
void ActionTask::OverlapStayed2D(Platform::Collider2D& o) { if (IsRunning()) { OnOverlapStayed2D(o); } }
void ActionTask::OverlapEnded2D(Platform::Collider2D& o) { if (IsRunning()) { OnOverlapEnded2D(o); } }
void ActionTask::AnimationMove() { if (IsRunning()) { OnAnimationMove(); } }
void ActionTask::AnimationIK(int layerIndex) { if (IsRunning()) { OnAnimationIK(layerIndex); } }
// clang-format on

Platform::RoutineHandle ActionTask::StartRoutine(std::string_view name, Platform::Routine routine) {
    // Without a live controller the routine, taken by value, is destroyed here unstarted.
    Platform::Component* controller = agentController_.Get();
    return controller == nullptr ? Platform::RoutineHandle{}
                                 : controller->StartRoutine(name, std::move(routine));
}

Platform::RoutineHandle ActionTask::StartRoutine(Platform::Routine routine) {
    Platform::Component* controller = agentController_.Get();
    return controller == nullptr ? Platform::RoutineHandle{} : controller->StartRoutine(std::move(routine));
}

void ActionTask::StopRoutine(std::string_view name) {
    if (Platform::Component* controller = agentController_.Get()) {
        controller->StopRoutine(name);
    }
}

void ActionTask::StopRoutine(Platform::RoutineHandle routine) {
    if (Platform::Component* controller = agentController_.Get()) {
        controller->StopRoutine(routine);
    }
}

void ActionTask::StopAllRoutines() {
    if (Platform::Component* controller = agentController_.Get()) {
        controller->StopAllRoutines();
    }
}

} // namespace Vantorel::Cognara
