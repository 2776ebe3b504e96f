/*
 * Builds the level's objects from components and hands back pointers to the pieces that callers go
 * on to configure. Agents and plain entities are created inactive and stay so until the caller
 * activates them, which leaves room to add an animator, a label or other components first.
 * MakeAsset supplies the intelligence that SpawnAgent attaches, and MakeDecisionLabelTemplate must
 * run before AddDecisionLabel, which needs its result.
 */
#include "game/Spawn.h"

#include "game/StateAnimator.h"

#include "vantorel/adapters/recast/CrowdAgent.h"
#include "vantorel/common/engine/TargetFollower.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/TextLabel.h"

namespace Arena {

using namespace Vantorel;
using Condition = StateAnimator::Condition;

Spawned SpawnAgent(Platform::Scene& scene, std::string name, Platform::Vector3 position,
                   const std::shared_ptr<Cognara::CognaraAsset>& asset) {
    Platform::SceneObject& object = scene.CreateObject(std::move(name), nullptr, false);
    object.GetTransform().SetPosition(position);
    object.AddComponent<Cognara::UtilityAgentFacade>();
    auto& agent = object.AddComponent<Cognara::UtilityAgentController>();
    // The asset is set while the object is still inactive, so it is in place before the controller
    // wakes.
    agent.SetEditorAsset(asset);
    object.AddComponent<Adapters::Recast::CrowdAgent>();
    AddBody(object);
    return {&object, &agent, nullptr};
}

void AddBody(Platform::SceneObject& object) {
    object.SetLayer(AgentLayer);
    auto& body = object.AddComponent<Platform::CapsuleCollider>();
    body.SetRadius(AgentRadius);
    body.SetHeight(2.0f);
    // The centre is half the height, so the capsule spans y from 0 to 2 above the object's
    // position; change height and centre together.
    body.SetCenter({0.0f, 1.0f, 0.0f});
}

Spawned SpawnEntity(Platform::Scene& scene, std::string name, Platform::Vector3 position) {
    Platform::SceneObject& object = scene.CreateObject(std::move(name), nullptr, false);
    object.GetTransform().SetPosition(position);
    object.AddComponent<Cognara::UtilityEntityFacade>();
    auto& entity = object.AddComponent<Cognara::UtilityEntityController>();
    return {&object, nullptr, &entity};
}

StateAnimator& AddGuardAnimator(Platform::SceneObject& guard) {
    auto& animator = guard.AddComponent<StateAnimator>();
    using Kind = StateAnimator::ParameterKind;
    // Idle is added first and is therefore the starting state.
    animator.AddState("Idle", 1.0f, true).AddState("Walk", 0.5f, true).AddState("Attack", 0.4f, false);
    animator.AddParameter("Speed", Kind::Float).AddParameter("Attack", Kind::Trigger);
    // Added first, so it wins over the walking transitions when both could fire in one frame.
    animator.AddTransition({"", "Attack", {{"Attack", Condition::Test::Triggered}}});
    // No conditions, only an exit time of 1: the blow plays once in full, 0.4 seconds, before Idle
    // follows.
    animator.AddTransition({"Attack", "Idle", {}, 1.0f});
    animator.AddTransition({"Idle", "Walk", {{"Speed", Condition::Test::Greater, 0.2f}}});
    // Both thresholds are 0.2 and both tests are strict, so a speed of exactly 0.2 keeps whichever
    // state is current.
    animator.AddTransition({"Walk", "Idle", {{"Speed", Condition::Test::Less, 0.2f}}});
    return animator;
}

Cognara::Lib::DecisionInfo& MakeDecisionLabelTemplate(Platform::Scene& scene) {
    scene.CreateObject("WorldCanvas");
    // Inactive: each clone starts inactive too, and shows itself when its manager starts.
    Platform::SceneObject& labelTemplate = scene.CreateObject("DecisionLabel", nullptr, false);
    auto& text = labelTemplate.AddComponent<Platform::TextLabel>();
    text.SetText("...");
    labelTemplate.AddComponent<Common::TargetFollower>();
    auto& info = labelTemplate.AddComponent<Cognara::Lib::DecisionInfo>();
    info.decisionNameText = &text;
    return info;
}

void AddDecisionLabel(Platform::SceneObject& agent, Cognara::Lib::DecisionInfo& labelTemplate) {
    auto& manager = agent.AddComponent<Cognara::Lib::DecisionInfoManager>();
    manager.decisionInfoTemplate = &labelTemplate;
}

std::shared_ptr<Cognara::CognaraAsset> MakeAsset(Platform::Scene& scene, std::string name,
                                                 const std::string& document) {
    auto asset = std::make_shared<Cognara::CognaraAsset>();
    asset->SetName(std::move(name));
    Platform::Time& time = scene.GetTime();
    // Playing is switched off only around the import, and is on afterwards whatever it was before
    // the call.
    time.SetPlaying(false);
    asset->ImportModel(document);
    time.SetPlaying(true);
    return asset;
}

} // namespace Arena
