/*
 * Builds a whole game in a fixed order and then steps it. The ground comes first, since it creates
 * the world, the physics and the label template that the later steps use. Each entity is spawned,
 * given its components and passed to Admit, which registers it and appends it to the lists, so the
 * order of the calls decides the identifiers. Physics is synced once after building and again
 * after every scene step.
 */
#include "game/GameScene.h"

#include "game/Gait.h"
#include "game/GameRules.h"
#include "game/StateAnimator.h"

#include "vantorel/adapters/bullet/ScenePhysics.h"
#include "vantorel/adapters/recast/CrowdAgent.h"
#include "vantorel/adapters/recast/CrowdNavMesh.h"
#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/platform/scene/Camera.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <algorithm>
#include <string>

namespace Arena {

using namespace Vantorel;
using Platform::Vector3;

namespace {

constexpr float WallHeight = 2.0f;
// Upper bound of the crowd's room, whatever number of agents is asked for.
constexpr int MaxCrowd = 1024;
// Stopping distances: a guard stops in reach of a thief; a thief stops close enough to pick up loot.
constexpr float GuardStoppingDistance = 1.0f;
constexpr float ThiefStoppingDistance = 0.3f;

// Turns a wall of the plan into centre and full size, standing on height 0: x 6 to 9 and z 4 to
// 4.5 give centre (7.5, 1, 4.25) and size (3, 2, 0.5).
Adapters::Recast::AxisBox BoxOf(const Rect& wall) {
    return {{(wall.minX + wall.maxX) * 0.5f, WallHeight * 0.5f, (wall.minZ + wall.maxZ) * 0.5f},
            {wall.maxX - wall.minX, WallHeight, wall.maxZ - wall.minZ}};
}

// The object must have a CrowdAgent, as the result of the lookup is used unchecked.
void SetStoppingDistance(Platform::SceneObject& object, float distance) {
    object.GetComponent<Adapters::Recast::CrowdAgent>()->SetStoppingDistance(distance);
}

} // namespace

GameScene::GameScene(Layout layout)
    : layout_(std::move(layout)) {
}

// Defined here, where CrowdNavMesh and ScenePhysics are complete types; the header only declares
// them, and a unique_ptr needs the full type to delete its object.
GameScene::~GameScene() = default;

void GameScene::Step(float deltaTime) {
    scene_.Step(deltaTime);
    // After the scene, so that the colliders are taken up where this frame left them.
    physics_->Sync(deltaTime);
}

std::unique_ptr<GameScene> GameScene::MakeLevel(const std::string& guardDocument,
                                                const std::string& thiefDocument) {
    std::unique_ptr<GameScene> game(new GameScene(MakeArenaLayout()));
    // The crowd needs room for guards and thieves, but not for loot and hideouts, which do not
    // walk: 3 + 4 = 7 in the arena.
    game->BuildGround(static_cast<int>(game->layout_.patrolRoutes.size() + game->layout_.thiefHomes.size()));
    // Before the thieves and the loot, which are entered in `rules_` as they are made.
    game->AddRules();
    game->AddGuards(MakeAsset(game->scene_, "Guard", guardDocument));
    game->AddThieves(MakeAsset(game->scene_, "Thief", thiefDocument));
    game->AddLootAndHideouts();
    game->physics_->Sync(0.0f); // the first frame's rays meet everything where it starts
    return game;
}

std::unique_ptr<GameScene> GameScene::MakeFloor(const std::string& document, int agents, int props) {
    constexpr float FloorHalfSize = 20.0f;  // room to spare round the places
    constexpr float PlacesHalfSize = 15.0f; // the places fill about 30 by 30 units
    std::unique_ptr<GameScene> game(new GameScene(MakeBareFloor(FloorHalfSize)));
    game->BuildGround(agents);
    const auto asset = MakeAsset(game->scene_, "Agent", document);
    // Agents and props share one sequence, so a different number of agents also shifts the props:
    // with 8 agents and 3 props, the props take the ninth to the eleventh place.
    const std::vector<Vector3> places = ScatteredPlaces(agents + props, PlacesHalfSize);
    auto place = places.begin(); // agents first, then props
    for (int i = 0; i < agents; ++i) {
        const Spawned agent = SpawnAgent(game->scene_, "Agent" + std::to_string(i), *place++, asset);
        AddDecisionLabel(*agent.object, *game->labelTemplate_);
        game->Admit(agent);
    }
    for (int i = 0; i < props; ++i) {
        const Spawned prop = SpawnEntity(game->scene_, "Prop" + std::to_string(i), *place++);
        AddBody(*prop.object); // so that a ray can see a prop as it sees an agent
        game->Admit(prop);
    }
    game->physics_->Sync(0.0f);
    return game;
}

void GameScene::BuildGround(int agentCount) {
    Platform::SceneObject& worldObject = scene_.CreateObject("World");
    world_ = &worldObject.AddComponent<Cognara::BrinmoorController>();

    Platform::SceneObject& camera = scene_.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    // The camera looks straight down, so the usual upward vector would be parallel to the view and
    // fix no rotation; forward serves as the top of the picture instead.
    camera.GetTransform().SetRotation(
        Platform::Quaternion::LookRotation({0.0f, -1.0f, 0.0f}, Vector3::Forward()));
    camera.AddComponent<Platform::Camera>().SetMain(true);

    // The box is 0.2 thick and centred at -0.1, which puts its upper face at height 0, where the
    // layout's places are.
    const Adapters::Recast::AxisBox floor{{0.0f, -0.1f, 0.0f},
                                          {2.0f * layout_.halfWidth, 0.2f, 2.0f * layout_.halfDepth}};
    auto& floorBody = scene_.CreateObject("Floor").AddComponent<Platform::BoxCollider>();
    floorBody.SetCenter(floor.center);
    floorBody.SetSize(floor.size);

    std::vector<Adapters::Recast::AxisBox> obstacles;
    Platform::SceneObject& walls = scene_.CreateObject("Walls");
    for (std::size_t i = 0; i < layout_.walls.size(); ++i) {
        // One box feeds the collider and the navigation mesh, so that what blocks a ray and what
        // agents walk round stay the same.
        const Adapters::Recast::AxisBox box = BoxOf(layout_.walls[i]);
        Platform::SceneObject& wall = scene_.CreateObject("Wall" + std::to_string(i), &walls);
        wall.SetLayer(WallLayer);
        // The transform carries the centre and the collider just the size; the floor does it the
        // other way round, with its object left in place and the centre set on the collider.
        wall.GetTransform().SetPosition(box.center);
        wall.AddComponent<Platform::BoxCollider>().SetSize(box.size);
        obstacles.push_back(box);
    }

    Adapters::Recast::NavMeshSettings settings;
    settings.agentRadius = AgentRadius;
    // Agents past the crowd's room stand still; the crowd's memory grows with its room.
    settings.maxAgents = std::clamp(agentCount, settings.maxAgents, MaxCrowd);
    navMesh_ = std::make_unique<Adapters::Recast::CrowdNavMesh>(
        Adapters::Recast::MakeFloorGeometry(floor, obstacles), settings);
    // The scene gets a plain pointer; `navMesh_` keeps the ownership.
    scene_.SetNavMesh(navMesh_.get());
    physics_ = std::make_unique<Adapters::Bullet::ScenePhysics>(scene_);

    labelTemplate_ = &MakeDecisionLabelTemplate(scene_);
}

void GameScene::AddRules() {
    rules_ = &scene_.CreateObject("Rules").AddComponent<GameRules>();
}

void GameScene::AddGuards(const std::shared_ptr<Cognara::CognaraAsset>& asset) {
    Platform::SceneObject& waypoints = scene_.CreateObject("Waypoints");
    for (std::size_t i = 0; i < layout_.patrolRoutes.size(); ++i) {
        const std::vector<Vector3>& route = layout_.patrolRoutes[i];
        const std::string name = "Guard" + std::to_string(i);
        std::vector<Platform::Handle<Platform::Transform>> points;
        for (std::size_t j = 0; j < route.size(); ++j) {
            Platform::SceneObject& point =
                scene_.CreateObject(name + ".Waypoint" + std::to_string(j), &waypoints);
            point.GetTransform().SetPosition(route[j]);
            points.emplace_back(&point.GetTransform());
        }
        // The guard starts on its first waypoint, so a route must have at least one point.
        const Spawned guard = SpawnAgent(scene_, name, route.front(), asset);
        guard.object->AddComponent<RoleTag>(Role::Guard);
        AddGuardAnimator(*guard.object);
        guard.object->AddComponent<Gait>();
        AddDecisionLabel(*guard.object, *labelTemplate_);
        // The stopping distance and the route are set after this and before Admit registers the
        // agent. Admit activates the object once more.
        guard.Activate();
        SetStoppingDistance(*guard.object, GuardStoppingDistance);
        // The patrol reads its route from the blackboard; the document leaves it empty.
        Common::Blackboard* blackboard = guard.agent->GetIntelligence()->GetBlackboard();
        // With no such variable in the document the guard still joins the game, just without its
        // route.
        if (auto* variable = blackboard->GetVariable<Common::TransformListVariable>("Waypoints")) {
            variable->SetValue(std::move(points));
        }
        guards_.push_back(guard.object);
        Admit(guard);
    }
}

void GameScene::AddThieves(const std::shared_ptr<Cognara::CognaraAsset>& asset) {
    for (std::size_t i = 0; i < layout_.thiefHomes.size(); ++i) {
        const Vector3 home = layout_.thiefHomes[i];
        const Spawned thief = SpawnAgent(scene_, "Thief" + std::to_string(i), home, asset);
        thief.object->AddComponent<RoleTag>(Role::Thief);
        // The rules get the Thief component itself, made with the home to which they send the
        // thief after a catch.
        rules_->AddThief(thief.object->AddComponent<Thief>(home));
        AddDecisionLabel(*thief.object, *labelTemplate_);
        thief.Activate();
        SetStoppingDistance(*thief.object, ThiefStoppingDistance);
        thieves_.push_back(thief.object);
        Admit(thief);
    }
}

void GameScene::AddLootAndHideouts() {
    for (std::size_t i = 0; i < layout_.lootPlaces.size(); ++i) {
        const Spawned loot = SpawnEntity(scene_, "Loot" + std::to_string(i), layout_.lootPlaces[i]);
        loot.object->AddComponent<RoleTag>(Role::Loot);
        // The place is given twice: to the entity as its position and to the Loot component as the
        // spot to which the rules return it.
        rules_->AddLoot(loot.object->AddComponent<Loot>(layout_.lootPlaces[i]));
        Admit(loot);
    }
    for (std::size_t i = 0; i < layout_.hideouts.size(); ++i) {
        const Spawned hideout = SpawnEntity(scene_, "Hideout" + std::to_string(i), layout_.hideouts[i]);
        hideout.object->AddComponent<RoleTag>(Role::Hideout);
        rules_->AddHideout(hideout.object->GetTransform());
        Admit(hideout);
    }
}

// Call it once for each spawned entity, after its components are added. Agents register through
// their controller and other entities directly, but both end up in `entities_`, whose index is
// meant to match the identifier. In the arena, guards are 0 to 2, thieves 3 to 6, loot 7 to 11 and
// hideouts 12 and 13.
void GameScene::Admit(const Spawned& spawned) {
    spawned.Activate();
    if (spawned.agent != nullptr) {
        spawned.agent->RegisterImmediate(world_);
        // Admitting agents before plain entities keeps an agent's index the same in both lists.
        agents_.emplace_back(spawned.agent);
    } else {
        Cognara::RegisterWith(spawned.entity->GetEntity(), world_, true);
    }
    entities_.emplace_back(spawned.object);
    ++entityCount_;
}

} // namespace Arena
