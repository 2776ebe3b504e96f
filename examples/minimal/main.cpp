// A villager who eats when hungry and otherwise rests: the game's own input and action, registered
// by name, scored by a small intelligence document, run by the engine's scene components.
#include "vantorel/decision/Registration.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

using namespace Vantorel;

float hunger = 0.0f; // the game's own state: it grows every frame, and eating lowers it

/// How hungry the villager is, from 0 (full) up.
class HungerInput final : public Cognara::InputOf<float> {
protected:
    float OnGetRawInput(const Cognara::InputContext& /*context*/) override { return hunger; }
};

/// Takes a bite every frame until the villager is full.
class Eat final : public Cognara::ActionTask {
public:
    float bite = 0.02f;

protected:
    Cognara::UpdateStatus OnUpdate(float /*deltaTime*/) override {
        hunger = std::max(0.0f, hunger - bite);
        return hunger > 0.0f ? Cognara::UpdateStatus::Running : Cognara::UpdateStatus::Success;
    }
};

// Eating scores the hunger (over 1, on a straight line) and keeps running until full; resting
// scores a flat line at 1, weighted 0.3. Designers write such documents in the editor.
constexpr const char* Villager = R"({
  "$type": "Vantorel.Cognara.CognaraModel",
  "DecisionMakers": [{ "$type": "Vantorel.Cognara.DecisionMakerModel", "Name": "Villager",
                       "Decisions": ["Eat", "Rest"] }],
  "Decisions": [
    { "$type": "Vantorel.Cognara.DecisionModel", "Name": "Eat", "HasNoTarget": true, "Weight": 1.0,
      "KeepRunningUntilFinished": true, "MaxRepeatCount": 1, "Considerations": ["Hungry"],
      "Actions": [{ "$type": "Minimal.Eat", "Bite": 0.02 }] },
    { "$type": "Vantorel.Cognara.DecisionModel", "Name": "Rest", "HasNoTarget": true, "Weight": 0.3,
      "Considerations": ["Always"], "Actions": [{ "$type": "Vantorel.Cognara.Lib.Wait" }] }],
  "Considerations": [
    { "$type": "Vantorel.Cognara.ConsiderationModel", "Name": "Hungry", "HasNoTarget": true,
      "InputNormalization": "HungerOverOne",
      "ResponseCurve": { "$type": "Vantorel.Common.InfluenceCurve", "Type": 0, "Slope": 1 } },
    { "$type": "Vantorel.Cognara.ConsiderationModel", "Name": "Always", "HasNoTarget": true,
      "ResponseCurve": { "$type": "Vantorel.Common.InfluenceCurve", "Type": 0, "YShift": 1 } }],
  "Inputs": [{ "$type": "Minimal.HungerInput", "Name": "Hunger", "HasNoTarget": true }],
  "InputNormalizations": [
    { "$type": "Vantorel.Cognara.DivideByMaxValueNormalizationFloat", "Name": "HungerOverOne",
      "HasNoTarget": true, "Input": "Hunger", "MaxValue": { "Value": 1.0 } }]
})";

int main() {
    Cognara::RegisterDecisionTypes();
    auto& types = Platform::TypeRegistry::Instance();
    types.Class<HungerInput, Cognara::InputOf<float>>("Minimal.HungerInput");
    types.Class<Eat, Cognara::ActionTask>("Minimal.Eat").Field("Bite", &Eat::bite);

    // The asset takes the document while the game does not play; each agent runs a copy of it.
    Platform::Scene scene;
    auto asset = std::make_shared<Cognara::CognaraAsset>();
    scene.GetTime().SetPlaying(false);
    asset->ImportModel(Villager);
    scene.GetTime().SetPlaying(true);

    auto& world = scene.CreateObject("World").AddComponent<Cognara::BrinmoorController>();
    Platform::SceneObject& villager = scene.CreateObject("Villager", nullptr, false);
    auto& agent = villager.AddComponent<Cognara::UtilityAgentController>();
    agent.SetEditorAsset(asset);
    villager.AddComponent<Cognara::UtilityAgentFacade>();
    villager.SetActive(true);
    agent.Register(&world);

    std::string doing = "nothing";
    for (int frame = 0; frame < 600; ++frame) {
        hunger += 0.004f;
        scene.Step(1.0f / 60.0f);
        const Cognara::Decision* decision = agent.GetIntelligence()->GetCurrentDecision();
        const std::string now = decision != nullptr ? decision->GetName() : "nothing";
        if (now != doing) {
            std::printf("frame %3d: %s (hunger %.2f)\n", frame, now.c_str(), static_cast<double>(hunger));
            doing = now;
        }
    }
}
