#pragma once

#include "game/Layout.h"
#include "game/Spawn.h"

#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Adapters::Recast {
class CrowdNavMesh;
}
namespace Vantorel::Adapters::Bullet {
class ScenePhysics;
}

namespace Arena {

class GameRules;

/// One running game: a scene with its floor, walls, navigation mesh and physics, the world of
/// agents, and what lives in it. Every entity is registered, in identifier order, before the first
/// frame. The window and the headless runner both step it.
class GameScene {
public:
    /// The level: three guards on `guardDocument` and four thieves on `thiefDocument` (JSON texts),
    /// then the loot and the thieves' hideouts, with the game's rules.
    [[nodiscard]] static std::unique_ptr<GameScene> MakeLevel(const std::string& guardDocument,
                                                              const std::string& thiefDocument);
    /// A bare floor with `agents` agents on `document`, named Agent0, Agent1, ..., then `props` plain
    /// entities named Prop0, ..., at fixed, scattered places; no rules.
    [[nodiscard]] static std::unique_ptr<GameScene> MakeFloor(const std::string& document, int agents,
                                                              int props);

    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;
    ~GameScene();

    [[nodiscard]] Vantorel::Platform::Scene& GetScene() { return scene_; }
    [[nodiscard]] const Layout& GetLayout() const { return layout_; }
    [[nodiscard]] Vantorel::Cognara::BrinmoorController& GetWorld() const { return *world_; }
    /// Entities registered, agents first; their identifiers run from 0 to this count - 1.
    [[nodiscard]] int GetEntityCount() const { return entityCount_; }
    /// Every agent, in identifier order; one that was destroyed reads as none.
    [[nodiscard]] const std::vector<Vantorel::Platform::Handle<Vantorel::Cognara::UtilityAgentController>>&
    GetAgents() const {
        return agents_;
    }
    /// The scene objects of every entity, in identifier order; one that was destroyed reads as none.
    [[nodiscard]] const std::vector<Vantorel::Platform::Handle<Vantorel::Platform::SceneObject>>&
    GetEntities() const {
        return entities_;
    }
    /// The level's guards and thieves; empty on a bare floor.
    [[nodiscard]] const std::vector<Vantorel::Platform::SceneObject*>& GetGuards() const { return guards_; }
    [[nodiscard]] const std::vector<Vantorel::Platform::SceneObject*>& GetThieves() const { return thieves_; }
    /// The level's rules; none on a bare floor.
    [[nodiscard]] GameRules* GetRules() const { return rules_; }

    /// One frame of `deltaTime` seconds, after which the physics takes up where things moved to.
    void Step(float deltaTime);

private:
    explicit GameScene(Layout layout);

    /// The floor, the walls on their layer, the navigation mesh of the floor without the walls (its
    /// crowd room for `agentCount` agents), the physics, a camera looking down, the world of agents and
    /// the label template.
    void BuildGround(int agentCount);
    void AddRules();
    void AddGuards(const std::shared_ptr<Vantorel::Cognara::CognaraAsset>& asset);
    void AddThieves(const std::shared_ptr<Vantorel::Cognara::CognaraAsset>& asset);
    void AddLootAndHideouts();
    /// Wakes the object's components and registers its entity, next in identifier order.
    void Admit(const Spawned& spawned);

    Layout layout_;
    // The navigation mesh outlives the scene, whose agents are in its crowd until they go; the
    // physics installs itself on the scene, and goes first.
    std::unique_ptr<Vantorel::Adapters::Recast::CrowdNavMesh> navMesh_;
    Vantorel::Platform::Scene scene_;
    std::unique_ptr<Vantorel::Adapters::Bullet::ScenePhysics> physics_;

    Vantorel::Cognara::BrinmoorController* world_ = nullptr;
    Vantorel::Cognara::Lib::DecisionInfo* labelTemplate_ = nullptr;
    GameRules* rules_ = nullptr;
    std::vector<Vantorel::Platform::Handle<Vantorel::Cognara::UtilityAgentController>> agents_;
    std::vector<Vantorel::Platform::Handle<Vantorel::Platform::SceneObject>> entities_;
    std::vector<Vantorel::Platform::SceneObject*> guards_;
    std::vector<Vantorel::Platform::SceneObject*> thieves_;
    int entityCount_ = 0;
};

} // namespace Arena
