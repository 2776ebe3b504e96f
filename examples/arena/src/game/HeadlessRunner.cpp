/*
 * Runs the game at a fixed frame time and writes what happens to standard output. Entities are
 * listed and agents watched before the first step, so that changes of decision in frame 0 are
 * traced too.
 */
#include "game/HeadlessRunner.h"

#include "game/GameRules.h"
#include "game/GameScene.h"
#include "game/Options.h"
#include "game/StrikeReport.h"
#include "game/Trace.h"

#include "vantorel/decision/components/UtilityAgentController.h"

#include <cstdio>
#include <memory>

namespace Arena {

int RunHeadless(GameScene& game, const Options& options) {
    constexpr float FrameTime = 1.0f / 60;
    Trace trace(stdout);
    trace.WriteEntities(game.GetWorld(), game.GetEntityCount());
    for (const auto& agent : game.GetAgents()) {
        if (auto* controller = agent.Get()) {
            trace.Watch(*controller);
        }
    }
    std::unique_ptr<StrikeReport> strikes;
    if (options.reportStrikes) {
        strikes = std::make_unique<StrikeReport>(game, stdout);
    }
    for (int frame = 0; frame < options.frames; ++frame) {
        // Trace and strike report learn the frame number before the step, as lines written during
        // it carry that number.
        trace.SetFrame(frame);
        if (strikes) {
            strikes->SetFrame(frame);
        }
        game.Step(FrameTime);
        if (strikes) {
            strikes->AfterFrame();
        }
    }
    if (const GameRules* rules = game.GetRules()) {
        // The summary goes to standard error and leaves the trace on standard output unmixed.
        std::fprintf(stderr, "arena: %d frames; loot taken home %d times, thieves caught %d times\n",
                     options.frames, rules->GetStolenCount(), rules->GetCaughtCount());
    }
    // Output that cannot be flushed makes the exit status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace Arena
