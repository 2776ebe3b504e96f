#pragma once

#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/platform/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The benchmarks' workload: agents running copies of the skirmish document and plain entities,
// scattered over a square field through the real scene components, with no editor open.

namespace Vantorel::Cognara::Bench {

struct SkirmishSize {
    int agents = 1000;
    int entities = 250;
};

inline constexpr float FieldSize = 60.0f; // units: the field is a square this wide
inline constexpr float MaxHealth = 60.0f; // each agent's "Health" is drawn from [0, MaxHealth)
inline constexpr std::uint32_t DefaultSeed = 20261230;

/// The skirmish document's compact text.
[[nodiscard]] const std::string& SkirmishDocument();

class SkirmishScene {
public:
    /// Every agent and entity awake and in the world; no pass has run. The world decides only when
    /// asked (RunPass) unless `decisionMakingInterval` is set on GetController() before a frame.
    explicit SkirmishScene(SkirmishSize size = {}, std::uint32_t seed = DefaultSeed);
    /// The same with the agents running `document` (compact or not) in place of the skirmish one.
    SkirmishScene(SkirmishSize size, std::uint32_t seed, const std::string& document);
    ~SkirmishScene();
    SkirmishScene(const SkirmishScene&) = delete;
    SkirmishScene& operator=(const SkirmishScene&) = delete;

    [[nodiscard]] Platform::Scene& GetScene() { return scene_; }
    [[nodiscard]] BrinmoorController& GetController() { return *controller_; }
    [[nodiscard]] Brinmoor& GetWorld() { return *controller_->GetWorld(); }
    [[nodiscard]] const std::vector<UtilityAgentController*>& GetAgents() const { return agents_; }
    [[nodiscard]] const std::vector<UtilityEntityController*>& GetEntities() const { return entities_; }
    [[nodiscard]] const std::shared_ptr<CognaraAsset>& GetAsset() const { return asset_; }

    /// One decision pass of every enabled agent, now.
    void RunPass() {
        scene_.MakeCurrent(); // the engine reads the time of the current scene
        GetWorld().MakeDecisions();
    }

    /// A new agent at a drawn place with a drawn health, woken and registered; it takes part from
    /// the world's next tick.
    UtilityAgentController& SpawnAgent();
    UtilityEntityController& SpawnEntity();
    /// Destroys the agents spawned last, at once, until `count` agents are left.
    void DestroyAgentsDownTo(std::size_t count);

    /// Each agent's health, drawn again.
    void DrawHealth();
    /// Every agent's health set to `health`.
    void SetHealthOfAll(float health);

    [[nodiscard]] std::mt19937& GetRandom() { return random_; }

private:
    void PlaceAtRandom(Platform::SceneObject& object);
    void SetHealth(UtilityAgentController& agent, float health);

    std::shared_ptr<CognaraAsset> asset_ = std::make_shared<CognaraAsset>();
    Platform::Scene scene_;
    BrinmoorController* controller_ = nullptr;
    std::vector<UtilityAgentController*> agents_;
    std::vector<UtilityEntityController*> entities_;
    std::mt19937 random_;
};

} // namespace Vantorel::Cognara::Bench
