/*
 * Builds a seeded skirmish in its own scene and plays it frame by frame. The constructor imports
 * the counting document into one shared asset, wakes the world component and then spawns agents
 * and props, which are kept as handles so that destroyed ones drop out of later lists. Step moves
 * the living entities with draws from the generator before it steps the scene, and Decisions turns
 * the outcome into comparable text. Equal seeds give equal frames only while the calls, and a
 * test's own draws from the shared generator, come in the same order.
 */
#include "editor/integration/SkirmishWorld.h"

#include "editor/EditorFixture.h"

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/decision/Registration.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <bit>
#include <cstdio>

namespace Vantorel::Cognara::UI::Fixtures {

namespace {

constexpr const char* LibraryDistanceType = "Vantorel.Cognara.Lib.DistanceToTargetInput";
constexpr const char* CountedDistanceType = "Tests.Editor.CountedDistanceInput";
constexpr float ArenaSize = 50.0f; // units: entities wander over a square this wide

/// The components of `handles` that are still alive, in their order.
template <class T>
std::vector<T*> Living(const std::vector<Platform::Handle<T>>& handles) {
    // The result holds plain pointers, so it is taken anew for each use and not kept across a step
    // that may destroy an object.
    std::vector<T*> living;
    for (const Platform::Handle<T>& handle : handles) {
        if (T* alive = handle.Get()) {
            living.push_back(alive);
        }
    }
    return living;
}

// The function-local static makes the registration run once per process, however many worlds are
// built.
void RegisterCountedDistanceInput() {
    static const bool registered = [] {
        Platform::TypeRegistry::Instance().Class<CountedDistanceInput, InputOf<float>>(CountedDistanceType);
        return true;
    }();
    (void)registered;
}

} // namespace

// The counter is static and carries over from one world to the next, so a test that compares runs
// sets it to zero first. The value is the base class's own, which keeps the scores unaffected by
// the counting.
float CountedDistanceInput::OnGetRawInput(const InputContext& context) {
    ++samples;
    return DistanceToTargetInput::OnGetRawInput(context);
}

// Both registrations run before the text is returned, so the counting type's name is known by the
// time a caller imports the document.
std::string CountedSkirmishDocument() {
    RegisterDecisionTypes();
    RegisterCountedDistanceInput();
    std::string text = ReadEditorTestData("skirmish.json");
    const std::string from = LibraryDistanceType;
    // The search resumes at the start of the replacement. It still ends, because the counting
    // type's name does not contain the library's.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), CountedDistanceType);
    }
    return text;
}

SkirmishWorld::SkirmishWorld(std::uint32_t seed, int agents, int props)
    : random_(seed) {
    // The designer's asset is stored while the game does not play; the agents run copies of it.
    scene_.GetTime().SetPlaying(false);
    asset_->SetName("Skirmish");
    asset_->ImportModel(CountedSkirmishDocument());
    scene_.GetTime().SetPlaying(true);

    // Built inactive and woken together, so the world component wakes first.
    Platform::SceneObject& world = scene_.CreateObject("World", nullptr, false);
    world_ = &world.AddComponent<BrinmoorController>();
    // Set while the object is inactive, so the component wakes with this interval in place.
    world_->decisionMakingInterval = 0.1f;
    world.SetActive(true);
    for (int i = 0; i < agents; ++i) {
        SpawnAgent();
    }
    for (int i = 0; i < props; ++i) {
        SpawnProp();
    }
}

SkirmishWorld::~SkirmishWorld() = default;

UtilityAgentController& SkirmishWorld::SpawnAgent() {
    // Agents and props share the counter made_: a world of 4 agents and 3 props holds Agent0 to
    // Agent3 and Prop4 to Prop6, and names stay unique when more are spawned later.
    Platform::SceneObject& object = scene_.CreateObject("Agent" + std::to_string(made_++), nullptr, false);
    auto& agent = object.AddComponent<UtilityAgentController>();
    agent.SetEditorAsset(asset_);
    object.AddComponent<UtilityAgentFacade>();
    object.SetActive(true);
    agent.Register(world_);
    agents_.emplace_back(&agent);
    return agent;
}

UtilityEntityController& SkirmishWorld::SpawnProp() {
    Platform::SceneObject& object = scene_.CreateObject("Prop" + std::to_string(made_++), nullptr, false);
    auto& prop = object.AddComponent<UtilityEntityController>();
    object.AddComponent<UtilityEntityFacade>();
    object.SetActive(true);
    prop.Register(world_);
    props_.emplace_back(&prop);
    return prop;
}

std::vector<UtilityAgentController*> SkirmishWorld::GetAgents() const {
    return Living(agents_);
}

std::vector<UtilityEntityController*> SkirmishWorld::GetProps() const {
    return Living(props_);
}

void SkirmishWorld::Wander() {
    std::uniform_real_distribution<float> place(0.0f, ArenaSize);
    const auto move = [&](Platform::SceneObject* object) {
        // Two statements fix the order of the draws, x before z.
        const float x = place(random_);
        const float z = place(random_);
        object->GetTransform().SetPosition({x, 0.0f, z});
    };
    for (UtilityAgentController* agent : GetAgents()) {
        move(agent->GetSceneObject());
        // About one frame in eight an agent's health changes; the editor may have taken the variable.
        const bool hurt = std::uniform_int_distribution<int>(0, 7)(random_) == 0;
        // Drawn even when the agent is not hurt or has no such variable, so that what the
        // generator hands out next does not depend on the state of a blackboard.
        const float health = std::uniform_real_distribution<float>(0.0f, 60.0f)(random_);
        Cognara* intelligence = agent->GetIntelligence();
        Common::Blackboard* blackboard = intelligence != nullptr ? intelligence->GetBlackboard() : nullptr;
        auto* variable =
            blackboard != nullptr ? blackboard->GetVariable<Common::FloatVariable>("Health") : nullptr;
        if (hurt && variable != nullptr) {
            variable->SetValue(health);
        }
    }
    for (UtilityEntityController* prop : GetProps()) {
        move(prop->GetSceneObject());
    }
}

void SkirmishWorld::Step(float seconds) {
    Wander();
    scene_.Step(seconds);
}

std::vector<std::string> SkirmishWorld::Decisions() const {
    std::vector<std::string> decisions;
    for (const UtilityAgentController* agent : GetAgents()) {
        std::string text = agent->GetSceneObject()->GetName() + ": ";
        const Cognara* intelligence = agent->GetIntelligence();
        const Decision* decision = intelligence != nullptr ? intelligence->GetCurrentDecision() : nullptr;
        // An agent without a decision still gives an entry, such as "Agent0: none", so the texts
        // line up with GetAgents.
        if (decision == nullptr) {
            decisions.push_back(text + "none");
            continue;
        }
        const DecisionContext& context = decision->GetContext();
        const UtilityEntity* target = context.GetTarget();
        char bits[16];
        // The score is written as the bits of the float, so two texts match only if the scores are
        // identical to the last bit: 1.0f gives 3f800000. Eight digits and the terminator fit the
        // buffer.
        std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<std::uint32_t>(context.finalScore));
        text += decision->GetName() + " > " + (target != nullptr ? target->GetName() : "none") + " @" + bits;
        decisions.push_back(text);
    }
    return decisions;
}

} // namespace Vantorel::Cognara::UI::Fixtures
