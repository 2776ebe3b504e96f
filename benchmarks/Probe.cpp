// What the running game costs besides time: the instructions of the world's tick and of a scene
// frame (counted under callgrind), the heap allocations of steady frames and the heap each agent
// holds. Each mode writes `NAME VALUE` lines into FILE.
//   vantorel_probe step FILE     run under `valgrind --tool=callgrind --collect-atstart=no`: only the
//                                measured ticks are counted; FILE gets the agent-ticks to divide by
//   vantorel_probe frame FILE    the same for whole scene frames
//   vantorel_probe memory FILE   steady_allocations, agent_kib and agent_kib_growth
//   vantorel_probe allocations FILE   steady_allocations alone; under callgrind with
//                                --collect-atstart=no, only the counted frames are collected
#include "AllocationCounter.h"
#include "SkirmishScene.h"

#include "vantorel/platform/core/Event.h"

#include <valgrind/callgrind.h>

#include <malloc.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Cognara::Bench {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float PassInterval = 0.25f; // seconds, where the world decides on its own clock
constexpr int WarmUpFrames = 10;
// Under three seconds in all, so every agent's decision is still running its waits.
constexpr int MeasuredFrames = 150;
constexpr int SteadyFrames = 600;

/// Counts what the agents' intelligences report: passes that ran and changes of decision.
class PassWatch {
public:
    explicit PassWatch(const SkirmishScene& skirmish) {
        for (UtilityAgentController* agent : skirmish.GetAgents()) {
            Cognara& intelligence = *agent->GetIntelligence();
            subscriptions_.push_back(intelligence.ContextChanged.Subscribe(
                [this](const CognaraContext& /*context*/) { ++passes_; }));
            subscriptions_.push_back(
                intelligence.DecisionChanged.Subscribe([this](Decision* /*decision*/) { ++switches_; }));
        }
    }

    [[nodiscard]] long GetPasses() const { return passes_; }
    [[nodiscard]] long GetSwitches() const { return switches_; }

private:
    std::vector<Platform::Subscription> subscriptions_;
    long passes_ = 0;
    long switches_ = 0;
};

int CountRunningDecisions(const SkirmishScene& skirmish) {
    int running = 0;
    for (const UtilityAgentController* agent : skirmish.GetAgents()) {
        const Decision* decision = agent->GetIntelligence()->GetCurrentDecision();
        running += decision != nullptr && decision->IsRunning() ? 1 : 0;
    }
    return running;
}

void Require(bool condition, const char* what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

/// Warms up with whole frames (the world decides in its first tick), then counts only
/// `MeasuredFrames` of `advance`, in which no pass may run; writes the agent-frames the instructions
/// are to be divided by.
void CountInstructions(const char* name, const std::function<void(SkirmishScene&)>& advance,
                       std::ofstream& figures) {
    SkirmishScene skirmish;
    skirmish.GetScene().GetTime().SetFixedDeltaTime(FrameTime); // one fixed update every frame
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        skirmish.GetScene().Step(FrameTime);
    }
    const PassWatch watch(skirmish);
    const int runningBefore = CountRunningDecisions(skirmish);
    CALLGRIND_TOGGLE_COLLECT;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        advance(skirmish);
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    const int runningAfter = CountRunningDecisions(skirmish);
    std::fprintf(stderr,
                 "%s: %zu agents, %zu entities, %d frames counted; %d decisions running before, %d after; "
                 "%ld passes, %ld switches while counted\n",
                 name, skirmish.GetAgents().size(), skirmish.GetEntities().size(), MeasuredFrames,
                 runningBefore, runningAfter, watch.GetPasses(), watch.GetSwitches());
    Require(watch.GetPasses() == 0 && watch.GetSwitches() == 0, "a pass ran while the steps were counted");
    Require(runningBefore > 0 && runningAfter == runningBefore, "the agents' decisions were not all running");
    figures << name << "_divisor " << skirmish.GetAgents().size() * static_cast<std::size_t>(MeasuredFrames)
            << '\n';
}

// ---- Allocations

/// One round of `SteadyFrames` frames: the world decides every `PassInterval`, in batches during
/// the middle third, and the agents' health is drawn again every second and a half.
void RunSteadyRound(SkirmishScene& skirmish) {
    for (int frame = 0; frame < SteadyFrames; ++frame) {
        skirmish.GetWorld().SetEnableDecisionMakingBatchProcessing(frame >= SteadyFrames / 3 &&
                                                                   frame < 2 * SteadyFrames / 3);
        if (frame % 90 == 45) {
            skirmish.DrawHealth();
        }
        skirmish.GetScene().Step(FrameTime);
    }
}

long CountSteadyAllocations() {
    SkirmishScene skirmish;
    skirmish.GetScene().GetTime().SetFixedDeltaTime(FrameTime);
    skirmish.GetWorld().SetDecisionMakingInterval(PassInterval);
    // Warm-up: every agent runs both decision makers once (the first subscription to each
    // allocates), then a whole round lets every scratch list reach its size.
    for (const float health : {0.0f, MaxHealth}) {
        skirmish.SetHealthOfAll(health);
        for (int frame = 0; frame < 60; ++frame) {
            skirmish.GetScene().Step(FrameTime);
        }
    }
    RunSteadyRound(skirmish);
    const PassWatch watch(skirmish);
    Testing::AllocationCounter counter;
    CALLGRIND_TOGGLE_COLLECT; // under callgrind, the callers of malloc show where they allocate
    RunSteadyRound(skirmish);
    CALLGRIND_TOGGLE_COLLECT;
    const long allocations = counter.Stop();
    std::fprintf(stderr, "steady frames: %d frames, %ld passes, %ld decision switches, %ld allocations\n",
                 SteadyFrames, watch.GetPasses(), watch.GetSwitches(), allocations);
    Require(watch.GetPasses() > 0 && watch.GetSwitches() > 0, "the steady frames decided nothing new");
    return allocations;
}

// ---- Heap per agent

/// Bytes the program holds from malloc (operator new allocates there): glibc's count of chunks in
/// use, headers and rounding included, plus its separately mapped large blocks.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// The heap of a scene after it has decided for a second, passes and their scratch included.
std::size_t SettledHeap(int agents) {
    SkirmishScene skirmish({agents, SkirmishSize{}.entities});
    skirmish.GetScene().GetTime().SetFixedDeltaTime(FrameTime);
    skirmish.GetWorld().SetDecisionMakingInterval(PassInterval);
    for (int frame = 0; frame < 60; ++frame) {
        skirmish.GetScene().Step(FrameTime);
    }
    return HeapInUse();
}

/// KiB of heap per agent: the settled scene with `agents` agents against the same without any.
double KibPerAgent(int agents) {
    const std::size_t none = SettledHeap(0);
    const std::size_t with = SettledHeap(agents);
    const double perAgent = (static_cast<double>(with) - static_cast<double>(none)) / agents / 1024.0;
    std::fprintf(stderr, "heap: %zu bytes with no agent, %zu with %d: %.2f KiB per agent\n", none, with,
                 agents, perAgent);
    return perAgent;
}

void WriteSteadyAllocations(std::ofstream& figures) {
    if constexpr (VANTOREL_COUNT_ALLOCATIONS != 0) {
        figures << "steady_allocations " << CountSteadyAllocations() << '\n';
    } else {
        std::fprintf(stderr, "allocations are counted in the plain build only\n");
    }
}

void MeasureMemory(std::ofstream& figures) {
    WriteSteadyAllocations(figures);
    SettledHeap(10); // the first scene's one-time costs (the document, the type registry) stay out
    figures << "agent_kib " << KibPerAgent(1000) << '\n';
    const double small = KibPerAgent(200);
    const double large = KibPerAgent(2000);
    figures << "agent_kib_growth " << large / small << '\n';
}

int Run(std::string_view mode, const char* path) {
    std::ofstream figures(path);
    if (!figures) {
        std::fprintf(stderr, "vantorel_probe: cannot write %s\n", path);
        return 1;
    }
    if (mode == "step") {
        CountInstructions(
            "step", [](SkirmishScene& skirmish) { skirmish.GetWorld().Tick(FrameTime); }, figures);
    } else if (mode == "frame") {
        CountInstructions(
            "frame", [](SkirmishScene& skirmish) { skirmish.GetScene().Step(FrameTime); }, figures);
    } else if (mode == "memory") {
        MeasureMemory(figures);
    } else if (mode == "allocations") {
        WriteSteadyAllocations(figures);
    } else {
        std::fprintf(stderr, "vantorel_probe: unknown mode %.*s\n", static_cast<int>(mode.size()),
                     mode.data());
        return 2;
    }
    return figures ? 0 : 1;
}

} // namespace
} // namespace Vantorel::Cognara::Bench

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantorel_probe step|frame|memory|allocations FILE\n");
        return 2;
    }
    try {
        return Vantorel::Cognara::Bench::Run(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantorel_probe: %s\n", error.what());
        return 1;
    }
}
