/*
 * Builds a populated world for the benchmarks: a document is imported into one asset, a controller
 * object is woken, then agents and entities are spawned through the same methods that callers can
 * use later. Places and healths come from one seeded generator, so the same seed, sizes and order
 * of calls repeat the same draws. The lists hold plain pointers to components, so an entry has to
 * go when its object is destroyed.
 */
#include "SkirmishScene.h"

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/decision/Registration.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Vantorel::Cognara::Bench {

const std::string& SkirmishDocument() {
    // Read and parsed once, at the first call. A file that cannot be opened gives empty text, on
    // which the parse throws; the static then stays unset and the next call tries again.
    static const std::string compact = [] {
        std::ifstream file(VANTOREL_BENCH_DOCUMENT);
        std::stringstream text;
        text << file.rdbuf();
        return nlohmann::json::parse(text.str()).dump();
    }();
    return compact;
}

SkirmishScene::SkirmishScene(SkirmishSize size, std::uint32_t seed)
    : SkirmishScene(size, seed, SkirmishDocument()) {
}

SkirmishScene::SkirmishScene(SkirmishSize size, std::uint32_t seed, const std::string& document)
    : random_(seed) {
    RegisterDecisionTypes();
    // The engine reads play mode from the current scene: this one, while it is built.
    scene_.MakeCurrent();
    // The designer's asset is stored while the game does not play; the agents run copies of it.
    scene_.GetTime().SetPlaying(false);
    asset_->SetName("Skirmish");
    asset_->ImportModel(document);
    scene_.GetTime().SetPlaying(true);

    // Built inactive: the world takes its controller's settings when it wakes.
    Platform::SceneObject& world = scene_.CreateObject("World", nullptr, false);
    controller_ = &world.AddComponent<BrinmoorController>();
    // Passes run when the benchmark asks for them, not on the world's own clock.
    controller_->decisionMakingInterval = 1.0e9f;
    world.SetActive(true);
    agents_.reserve(static_cast<std::size_t>(size.agents));
    entities_.reserve(static_cast<std::size_t>(size.entities));
    for (int i = 0; i < size.agents; ++i) {
        SpawnAgent();
    }
    for (int i = 0; i < size.entities; ++i) {
        SpawnEntity();
    }
}

SkirmishScene::~SkirmishScene() = default;

UtilityAgentController& SkirmishScene::SpawnAgent() {
    scene_.MakeCurrent(); // the running copy is made in play mode, which the current scene tells
    Platform::SceneObject& object =
        scene_.CreateObject("Agent" + std::to_string(agents_.size()), nullptr, false);
    PlaceAtRandom(object);
    auto& agent = object.AddComponent<UtilityAgentController>();
    agent.SetEditorAsset(asset_);
    object.AddComponent<UtilityAgentFacade>();
    object.SetActive(true);
    agent.RegisterImmediate(controller_);
    // Comes after waking, since SetHealth does nothing while the agent has no intelligence.
    SetHealth(agent, std::uniform_real_distribution<float>(0.0f, MaxHealth)(random_));
    agents_.push_back(&agent);
    return agent;
}

UtilityEntityController& SkirmishScene::SpawnEntity() {
    Platform::SceneObject& object =
        scene_.CreateObject("Entity" + std::to_string(entities_.size()), nullptr, false);
    PlaceAtRandom(object);
    auto& entity = object.AddComponent<UtilityEntityController>();
    object.AddComponent<UtilityEntityFacade>();
    object.SetActive(true);
    RegisterWith(entity.GetEntity(), controller_, true);
    entities_.push_back(&entity);
    return entity;
}

// Takes agents from the back, so with 1000 agents and a count of 998, "Agent999" goes first, then
// "Agent998"; the next spawn uses the name "Agent998" again. A count at or above the current size
// destroys nothing.
void SkirmishScene::DestroyAgentsDownTo(std::size_t count) {
    while (agents_.size() > count) {
        scene_.DestroyImmediate(*agents_.back()->GetSceneObject());
        agents_.pop_back();
    }
}

void SkirmishScene::DrawHealth() {
    std::uniform_real_distribution<float> health(0.0f, MaxHealth);
    for (UtilityAgentController* agent : agents_) {
        SetHealth(*agent, health(random_));
    }
}

void SkirmishScene::SetHealthOfAll(float health) {
    for (UtilityAgentController* agent : agents_) {
        SetHealth(*agent, health);
    }
}

// Draws x, then z. With the health, an agent takes three values from the shared generator and an
// entity two, so an added or reordered draw changes what follows under the same seed.
void SkirmishScene::PlaceAtRandom(Platform::SceneObject& object) {
    std::uniform_real_distribution<float> place(0.0f, FieldSize);
    const float x = place(random_);
    const float z = place(random_);
    object.GetTransform().SetPosition({x, 0.0f, z});
}

// Leaves the agent as it is when it has no intelligence, no blackboard or no float variable
// "Health", so other documents can run too. Callers draw the value beforehand, so the random
// sequence does not depend on the document.
void SkirmishScene::SetHealth(UtilityAgentController& agent, float health) {
    Cognara* intelligence = agent.GetIntelligence();
    Common::Blackboard* blackboard = intelligence != nullptr ? intelligence->GetBlackboard() : nullptr;
    auto* variable =
        blackboard != nullptr ? blackboard->GetVariable<Common::FloatVariable>("Health") : nullptr;
    if (variable != nullptr) {
        variable->SetValue(health);
    }
}

} // namespace Vantorel::Cognara::Bench
