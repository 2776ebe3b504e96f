// Spawning one agent into the running skirmish scene, against parsing the text of its document.
#include "BenchWorkloads.h"
#include "SkirmishScene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace Vantorel::Cognara::Bench {
namespace {

// Spawned agents are destroyed, outside the timing, in batches of this many.
constexpr std::size_t SpawnBatch = 64;

std::unique_ptr<SkirmishScene>& SpawnScene() {
    static std::unique_ptr<SkirmishScene> scene;
    return scene;
}

void SpawnAgent(benchmark::State& state) {
    auto& scene = SpawnScene();
    if (!scene) {
        scene = std::make_unique<SkirmishScene>();
        scene->GetScene().Step(1.0f / 60.0f); // running: the world has made its first pass
    }
    const std::size_t resident = scene->GetAgents().size();
    while (state.KeepRunning()) {
        // A running copy made, woken, in the world and ready for the next pass.
        benchmark::DoNotOptimize(&scene->SpawnAgent());
        if (scene->GetAgents().size() == resident + SpawnBatch) {
            state.PauseTiming();
            scene->DestroyAgentsDownTo(resident);
            state.ResumeTiming();
        }
    }
    scene->DestroyAgentsDownTo(resident);
}

void ParseDocument(benchmark::State& state) {
    const std::string& text = SkirmishDocument();
    while (state.KeepRunning()) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
}

BENCHMARK(SpawnAgent)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseDocument)->Unit(benchmark::kMicrosecond);

} // namespace

void ReleaseSpawnWorkload() {
    SpawnScene().reset();
}

} // namespace Vantorel::Cognara::Bench
