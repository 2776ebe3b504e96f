#pragma once

#include "game/Roles.h"

#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/decision/library/DecisionInfo.h"
#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace Arena {

class StateAnimator;

/// Physics layers: the documents' ray masks name them (walls 256, agents 512).
inline constexpr int WallLayer = 8;
inline constexpr int AgentLayer = 9;
/// How wide an agent is, in units; the navigation mesh keeps this far from walls.
inline constexpr float AgentRadius = 0.4f;

/// The pieces that every spawned thing is made of. Objects are made inactive, so that all their
/// components wake together, in order, when `Activate` is called.
struct Spawned {
    Vantorel::Platform::SceneObject* object = nullptr;
    Vantorel::Cognara::UtilityAgentController* agent = nullptr;   // agents only
    Vantorel::Cognara::UtilityEntityController* entity = nullptr; // plain entities only

    void Activate() const { object->SetActive(true); }
};

/// An agent running a copy of `asset`: its entity, a crowd agent that moves it over the navigation
/// mesh, and an upright capsule on the agents' layer that rays can meet.
[[nodiscard]] Spawned SpawnAgent(Vantorel::Platform::Scene& scene, std::string name,
                                 Vantorel::Platform::Vector3 position,
                                 const std::shared_ptr<Vantorel::Cognara::CognaraAsset>& asset);
/// The body every agent, and every prop of the bare floor, stands in: an upright capsule of radius
/// `AgentRadius` and height 2 from the ground, on the agents' layer.
void AddBody(Vantorel::Platform::SceneObject& object);
/// A plain entity that agents can target.
[[nodiscard]] Spawned SpawnEntity(Vantorel::Platform::Scene& scene, std::string name,
                                  Vantorel::Platform::Vector3 position);

/// The guards' animation controller: Idle and Walk by the "Speed" parameter, and Attack on the
/// "Attack" trigger from any state, back to Idle once played through.
StateAnimator& AddGuardAnimator(Vantorel::Platform::SceneObject& guard);

/// The scene's label template and the canvas labels are made under ("WorldCanvas").
[[nodiscard]] Vantorel::Cognara::Lib::DecisionInfo&
MakeDecisionLabelTemplate(Vantorel::Platform::Scene& scene);
/// Shows the agent's current decision in a clone of `labelTemplate`.
void AddDecisionLabel(Vantorel::Platform::SceneObject& agent,
                      Vantorel::Cognara::Lib::DecisionInfo& labelTemplate);

/// An intelligence asset holding `document`, read while the game is not playing, as a designer's
/// asset would be; agents run copies of it.
[[nodiscard]] std::shared_ptr<Vantorel::Cognara::CognaraAsset>
MakeAsset(Vantorel::Platform::Scene& scene, std::string name, const std::string& document);

} // namespace Arena
