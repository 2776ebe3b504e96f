#pragma once

#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/decision/library/LibraryInputs.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// A running skirmish for the editor's whole-system tests: a world component, agents that run copies
// of the skirmish document and plain entities, all moved about and hurt by a seeded generator, so
// that two worlds made from one seed live the same frames.

namespace Vantorel::Cognara::UI::Fixtures {

/// The skirmish's distance input, counting every fresh sample over all agents.
class CountedDistanceInput final : public Lib::DistanceToTargetInput {
public:
    static inline std::int64_t samples = 0;

protected:
    float OnGetRawInput(const InputContext& context) override;
};

/// The skirmish document with its distance input counting (registers the counting type).
[[nodiscard]] std::string CountedSkirmishDocument();

class SkirmishWorld {
public:
    /// `agents` agents and `props` plain entities, awake and in the world; nothing moves yet.
    SkirmishWorld(std::uint32_t seed, int agents, int props);
    ~SkirmishWorld();
    SkirmishWorld(const SkirmishWorld&) = delete;
    SkirmishWorld& operator=(const SkirmishWorld&) = delete;

    [[nodiscard]] Platform::Scene& GetScene() { return scene_; }
    /// The living agents, in the order they were made.
    [[nodiscard]] std::vector<UtilityAgentController*> GetAgents() const;
    [[nodiscard]] std::vector<UtilityEntityController*> GetProps() const;

    /// A new agent (or entity) woken while the world runs; it joins the world at its next tick.
    UtilityAgentController& SpawnAgent();
    UtilityEntityController& SpawnProp();

    /// Moves every entity to a place drawn from the generator and, now and then, sets an agent's
    /// health, then steps the scene by `seconds`.
    void Step(float seconds);

    /// Each living agent's current decision, target and final score, one text per agent.
    [[nodiscard]] std::vector<std::string> Decisions() const;

    /// The generator the world draws from, for the test's own draws.
    [[nodiscard]] std::mt19937& GetRandom() { return random_; }

private:
    void Wander();

    std::shared_ptr<CognaraAsset> asset_ = std::make_shared<CognaraAsset>();
    Platform::Scene scene_;
    BrinmoorController* world_ = nullptr;
    std::vector<Platform::Handle<UtilityAgentController>> agents_;
    std::vector<Platform::Handle<UtilityEntityController>> props_;
    std::mt19937 random_;
    int made_ = 0; // objects made, for their names
};

} // namespace Vantorel::Cognara::UI::Fixtures
