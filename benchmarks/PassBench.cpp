// One decision pass of every agent of the skirmish scene, against the hand-written flat loop, and at
// two sizes for the growth per agent-and-entity pair.
#include "BenchWorkloads.h"
#include "FlatPass.h"
#include "SkirmishScene.h"

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/decisions/DecisionContext.h"
#include "vantorel/decision/world/Brinmoor.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vantorel::Cognara::Bench {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;

/// A scene whose agents each run the decision their first pass chose (so momentum counts), and the
/// same world as plain arrays for the flat loop, checked to agree with the engine.
struct PassWorkload {
    explicit PassWorkload(SkirmishSize size)
        : scene(size)
        , flat(SkirmishDocument()) {
        // The world's first tick decides and enters every agent's winner.
        scene.GetScene().Step(FrameTime);
        ReadWorld();
        ReadAgents();
        CheckFlatAgainstEngine();
    }

    [[noreturn]] static void Stop(const char* why) {
        std::fprintf(stderr, "vantorel_bench: %s\n", why);
        std::abort();
    }

    void ReadWorld() {
        for (UtilityEntity& entity : scene.GetWorld().GetEnabledEntities()) {
            const Common::IEntityFacade* facade = entity.GetEntityFacade();
            if (facade == nullptr) {
                Stop("an entity of the world has no scene facade");
            }
            const Common::Float3 position = facade->GetPosition();
            entityIndex[&entity] = static_cast<int>(world.x.size());
            world.x.push_back(position.x);
            world.z.push_back(position.z);
            world.isAgent.push_back(entity.AsAgent() != nullptr ? 1 : 0);
        }
    }

    int IndexOf(const UtilityEntity* entity) const {
        const auto found = entityIndex.find(entity);
        return found == entityIndex.end() ? -1 : found->second;
    }

    void ReadAgents() {
        agents.clear();
        for (UtilityAgentController* controller : scene.GetAgents()) {
            if (controller->GetIntelligence() == nullptr) {
                Stop("an agent has no intelligence");
            }
            Cognara& intelligence = *controller->GetIntelligence();
            const auto* health = intelligence.GetBlackboard()->GetVariable<Common::FloatVariable>("Health");
            if (health == nullptr) {
                Stop("an agent's blackboard has no Health");
            }
            FlatAgent agent;
            agent.entity = IndexOf(controller->GetEntity());
            agent.health = health->GetValue();
            if (const Decision* running = intelligence.GetCurrentDecision()) {
                agent.runningDecision = flat.FindDecision(running->GetContext().GetDecisionName());
                agent.runningTarget = IndexOf(running->GetContext().GetTarget());
            }
            agents.push_back(agent);
        }
    }

    /// Same winning decision, target and score bits for every agent, or the program stops: a flat
    /// loop that decides otherwise measures nothing.
    void CheckFlatAgainstEngine() {
        scene.RunPass();
        flat.Run(world, agents, winners);
        int running = 0;
        for (std::size_t a = 0; a < agents.size(); ++a) {
            const Cognara& intelligence = *scene.GetAgents()[a]->GetIntelligence();
            const CognaraContext& context = intelligence.GetContext();
            const Decision* decision = context.bestDecision.Get();
            const int engineDecision =
                decision == nullptr ? -1 : flat.FindDecision(decision->GetNextContext().GetDecisionName());
            const int engineTarget =
                decision == nullptr ? -1 : IndexOf(decision->GetNextContext().GetTarget());
            const FlatWinner& mine = winners[a];
            running += agents[a].runningDecision >= 0 ? 1 : 0;
            if (engineDecision != mine.decision || engineTarget != mine.target ||
                std::bit_cast<std::uint32_t>(context.score) != std::bit_cast<std::uint32_t>(mine.score)) {
                std::fprintf(stderr,
                             "vantorel_bench: the flat loop disagrees with the engine for agent %zu: engine "
                             "decision %d target %d score %a, flat decision %d target %d score %a\n",
                             a, engineDecision, engineTarget, static_cast<double>(context.score),
                             mine.decision, mine.target, static_cast<double>(mine.score));
                std::abort();
            }
        }
        if (running != static_cast<int>(agents.size())) {
            std::fprintf(stderr,
                         "vantorel_bench: %d of %zu agents run a decision; momentum is not measured\n",
                         running, agents.size());
            std::abort();
        }
    }

    SkirmishScene scene;
    FlatPass flat;
    FlatWorld world;
    std::vector<FlatAgent> agents;
    std::vector<FlatWinner> winners;
    std::unordered_map<const UtilityEntity*, int> entityIndex;
};

std::map<int, std::unique_ptr<PassWorkload>>& Workloads() {
    static std::map<int, std::unique_ptr<PassWorkload>> workloads;
    return workloads;
}

/// The workload of `agents` agents and a quarter as many entities, built on first use.
PassWorkload& WorkloadOf(int agents) {
    auto& workload = Workloads()[agents];
    if (!workload) {
        workload = std::make_unique<PassWorkload>(SkirmishSize{agents, agents / 4});
    }
    return *workload;
}

void EnginePass(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    PassWorkload& workload = WorkloadOf(agents);
    while (state.KeepRunning()) {
        workload.scene.RunPass();
    }
    // Each agent is offered every agent and entity: the pairs a pass weighs.
    const int offered = agents + agents / 4; // every agent and entity
    state.counters["pairs"] = static_cast<double>(agents) * static_cast<double>(offered);
}

void FlatLoopPass(benchmark::State& state) {
    PassWorkload& workload = WorkloadOf(static_cast<int>(state.range(0)));
    while (state.KeepRunning()) {
        workload.flat.Run(workload.world, workload.agents, workload.winners);
        benchmark::DoNotOptimize(workload.winners.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(EnginePass)->Arg(1000)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatLoopPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

void ReleasePassWorkloads() {
    Workloads().clear();
}

} // namespace Vantorel::Cognara::Bench
