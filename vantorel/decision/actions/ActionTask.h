#pragma once

#include "vantorel/decision/tasks/Task.h"
#include "vantorel/decision/world/UtilityAgent.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/Routine.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/Transform.h"

#include <string>
#include <string_view>

namespace Vantorel::Common {
class IEntityFacade;
} // namespace Vantorel::Common

namespace Vantorel::Cognara {

void RegisterTaskTypes();

/// A leaf of a decision's task tree: the step that makes the agent do something in the scene.
///
/// It binds to the agent's scene objects when the tree wakes, caches the target's scene-side objects
/// on every context change (read them in OnStart and OnUpdate), and receives the agent component's
/// ticks, contacts, overlaps and animation callbacks, but only while it is Running. Every scene-side
/// object it keeps is watched: it reads as none once gone. Derived actions declare their parameters
/// as public fields, registered by name.
class ActionTask : public Task {
public:
    ActionTask()
        : Task(this) {}

    /// The action's persistent identifier, written by its model.
    [[nodiscard]] const std::string& GetId() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

    /// The agent's transform and scene object, and the agent's entity controller component, on which
    /// the action's routines run; found when the task wakes.
    [[nodiscard]] Platform::Transform* GetTransform() const { return transform_.Get(); }
    [[nodiscard]] Platform::SceneObject* GetSceneObject() const { return sceneObject_.Get(); }
    [[nodiscard]] Platform::Component* GetAgentController() const { return agentController_.Get(); }

    /// The context's target and its scene-side objects, cached on every context change; none
    /// without a target (or once it is gone).
    [[nodiscard]] Platform::Transform* GetTargetTransform() const { return targetTransform_.Get(); }
    void SetTargetTransform(Platform::Transform* transform) { targetTransform_ = transform; }
    [[nodiscard]] Platform::SceneObject* GetTargetSceneObject() const { return targetSceneObject_.Get(); }
    void SetTargetSceneObject(Platform::SceneObject* sceneObject) { targetSceneObject_ = sceneObject; }
    /// The target when it is an agent.
    [[nodiscard]] UtilityAgent* GetTargetAgent() const { return targetAgent_.Get(); }
    void SetTargetAgent(UtilityAgent* agent);
    [[nodiscard]] UtilityEntity* GetTargetEntity() const { return targetEntity_.Get(); }
    void SetTargetEntity(UtilityEntity* entity);
    [[nodiscard]] Common::IEntityFacade* GetTargetFacade() const { return targetFacade_.Get(); }
    void SetTargetFacade(Common::IEntityFacade* facade);

    /// Finds the agent's transform, scene object and controller through the intelligence's agent
    /// facade, then the task's own wake-up; once.
    void Wake() override;

    /// Per-frame and physics ticks of the agent component; only while Running. Seconds.
    void LateTick(float deltaTime);
    void FixedTick(float deltaTime);

    // Engine callbacks, passed on to the hooks below only while Running. The records live for the
    // call only.
    void ContactBegan(const Platform::Collision& collision);
    void ContactStayed(const Platform::Collision& collision);
    void ContactEnded(const Platform::Collision& collision);
    void ControllerHit(const Platform::ControllerColliderHit& hit);
    void OverlapBegan(Platform::Collider& other);
    void OverlapStayed(Platform::Collider& other);
    void OverlapEnded(Platform::Collider& other);
    void ContactBegan2D(const Platform::Collision2D& collision);
    void ContactStayed2D(const Platform::Collision2D& collision);
    void ContactEnded2D(const Platform::Collision2D& collision);
    void OverlapBegan2D(Platform::Collider2D& other);
    void OverlapStayed2D(Platform::Collider2D& other);
    void OverlapEnded2D(Platform::Collider2D& other);
    /// The animation controller applies root motion.
    void AnimationMove();
    /// The animation controller's inverse-kinematics pass of one layer.
    void AnimationIK(int layerIndex);

    /// Routines run on the agent's controller, not on the action: they go on after the action stops
    /// until they finish or are stopped. Without a controller nothing starts and the handle is empty.
    Platform::RoutineHandle StartRoutine(std::string_view name, Platform::Routine routine);
    Platform::RoutineHandle StartRoutine(Platform::Routine routine);
    void StopRoutine(std::string_view name);
    void StopRoutine(Platform::RoutineHandle routine);
    /// Stops every routine of the agent's controller, also those that other actions started.
    void StopAllRoutines();

protected:
    void OnContextChanged(const DecisionContext& context) override;

    virtual void OnLateTick(float /*deltaTime*/) {}
    virtual void OnFixedTick(float /*deltaTime*/) {}
    virtual void OnContactBegan(const Platform::Collision& /*collision*/) {}
    virtual void OnContactStayed(const Platform::Collision& /*collision*/) {}
    virtual void OnContactEnded(const Platform::Collision& /*collision*/) {}
    virtual void OnControllerHit(const Platform::ControllerColliderHit& /*hit*/) {}
    virtual void OnOverlapBegan(Platform::Collider& /*other*/) {}
    virtual void OnOverlapStayed(Platform::Collider& /*other*/) {}
    virtual void OnOverlapEnded(Platform::Collider& /*other*/) {}
    virtual void OnContactBegan2D(const Platform::Collision2D& /*collision*/) {}
    virtual void OnContactStayed2D(const Platform::Collision2D& /*collision*/) {}
    virtual void OnContactEnded2D(const Platform::Collision2D& /*collision*/) {}
    virtual void OnOverlapBegan2D(Platform::Collider2D& /*other*/) {}
    virtual void OnOverlapStayed2D(Platform::Collider2D& /*other*/) {}
    virtual void OnOverlapEnded2D(Platform::Collider2D& /*other*/) {}
    virtual void OnAnimationMove() {}
    virtual void OnAnimationIK(int /*layerIndex*/) {}

private:
    friend void RegisterTaskTypes();

    std::string id_;
    Platform::Handle<Platform::Transform> transform_;
    Platform::Handle<Platform::SceneObject> sceneObject_;
    Platform::Handle<Platform::Component> agentController_;
    Platform::Handle<Platform::Transform> targetTransform_;
    Platform::Handle<Platform::SceneObject> targetSceneObject_;
    Platform::Handle<UtilityAgent> targetAgent_;
    Platform::Handle<UtilityEntity> targetEntity_;
    Platform::Handle<Common::IEntityFacade> targetFacade_;
};

} // namespace Vantorel::Cognara
