// The library's waits, log, self-destruction and cooldown start.
#include "LibraryFixture.h"

#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/decision/library/AgentActions.h"
#include "vantorel/decision/library/WaitActions.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Cognara::Lib {
namespace {

using Testing::LibraryScene;

// Drives the actions update by update and compares the outcome of each. Time comes from two
// places: the waits count the seconds handed to each update, while the cooldown start reads the
// scene's clock, which only moves when the scene is stepped. Blackboard variables are held by
// shared pointer in the test too, so it can change or read a value while an action is bound to it.
class TimingActions : public LibraryScene {};

TEST_F(TimingActions, WaitEndsOnTheFirstUpdatePastItsTimeAndStartsAfreshOnEveryRun) {
    Wait wait;
    // The default time is not yet passed at 0.5 or 1.0 seconds but is at 1.5.
    EXPECT_EQ(Run(wait, 3, 0.5f), (Outcomes{"Running", "Running", "Success"}));
    EXPECT_EQ(Run(wait, 3, 0.5f), (Outcomes{"Running", "Running", "Success"})); // elapsed reset at start
}

TEST_F(TimingActions, WaitReadsABoundVariableOnEveryUpdate) {
    auto seconds = std::make_shared<Common::FloatVariable>(5.0f);
    intelligence.blackboard.TryAddItem("Patience", seconds);
    Wait wait;
    intelligence.Bind(wait.waitTime, "Patience");

    EXPECT_EQ(Run(wait, 3, 0.5f), (Outcomes{"Running", "Running", "Running"})); // 1.5 of 5
    // The fourth update brings the elapsed time to 2.0, past the new limit of 1. A time read only
    // at the start would still be 5 and keep the wait running.
    seconds->SetValue(1.0f);
    EXPECT_EQ(Step(wait, 0.5f), "Success");
}

TEST_F(TimingActions, RandomWaitDrawsBetweenItsLimitsAndRefusesAnInvertedRange) {
    RandomWait wait;
    // Equal limits are accepted and leave 2 as the only possible draw, which makes the run
    // predictable.
    wait.waitTimeMin = 2.0f;
    wait.waitTimeMax = 2.0f;
    // Just over 2 s: at exactly 2 it still waits.
    EXPECT_EQ(Run(wait, 5, 0.5f), (Outcomes{"Running", "Running", "Running", "Running", "Success"}));

    // The previous run ended in success, so the next Execute starts a new one and draws again, now
    // from 3 down to 1.
    wait.waitTimeMin = 3.0f;
    wait.waitTimeMax = 1.0f;
    try {
        wait.Execute(0.5f);
        ADD_FAILURE() << "an inverted range starts nothing";
    } catch (const std::out_of_range& error) {
        // Only this part of the message is required; other text may surround it.
        EXPECT_NE(std::string(error.what()).find("'minValue' must be smaller than or equal to maxValue."),
                  std::string::npos);
    }
}

TEST_F(TimingActions, IdleRunsUntilAborted) {
    Idle idle;
    EXPECT_EQ(Run(idle, 3), (Outcomes{"Running", "Running", "Running"}));
    idle.Abort();
    EXPECT_EQ(Step(idle), "Aborted");
}

TEST_F(TimingActions, LogWritesItsMessageToTheEnginesLogAndSucceeds) {
    std::vector<std::string> lines;
    // The sink must outlive both steps below, since it collects the lines they write.
    const Platform::ScopedLogSink sink([&](const Platform::LogEntry& entry) {
        EXPECT_EQ(entry.level, Platform::LogLevel::Info);
        lines.emplace_back(entry.message);
    });
    Log log;
    log.message = "the gate is open";
    EXPECT_EQ(Step(log), "Success");
    EXPECT_EQ(Step(log), "Success");
    EXPECT_EQ(lines, (std::vector<std::string>{"LogTask Message: the gate is open",
                                               "LogTask Message: the gate is open"}));
}

TEST_F(TimingActions, DestroySelfDestroysTheAgentAndFailsWithoutOne) {
    Platform::SceneObject& agentObject = MakeAgent();
    // The handle shows whether the scene object is gone, while the shared pointer below keeps the
    // entity alive so that it can still be asked after the frame ends.
    const Platform::Handle<Platform::SceneObject> watched = &agentObject;
    const std::shared_ptr<Common::EntityBase> agent = intelligence.agent->shared_from_this();
    DestroySelf destroy;
    Prepare(destroy);
    EXPECT_EQ(Step(destroy), "Success");
    EXPECT_TRUE(agentObject.IsDestroyed()); // marked: it goes at the end of the frame
    scene.Step(0.1f);
    EXPECT_TRUE(agent->IsDestroyed());
    EXPECT_EQ(watched.Get(), nullptr);
    // The intelligence would otherwise keep pointing at the destroyed agent after this test's own
    // shared pointer is released.
    intelligence.agent = nullptr;

    DestroySelf orphan; // an action outside any intelligence
    EXPECT_EQ(Step(orphan), "Failure");
}

TEST_F(TimingActions, StartCooldownMakesTheCooldownInputStartFromNow) {
    // Moves the clock off zero, so that the start time written differs from the variable's initial
    // 0.
    scene.Step(12.5f);
    auto started = std::make_shared<Common::FloatVariable>(0.0f);
    intelligence.blackboard.TryAddItem("AttackedAt", started);
    StartCooldown start;
    intelligence.Bind(start.cooldownStartTime, "AttackedAt");
    CooldownElapsedTimeInput elapsed;
    // Action and input share one variable, so the input gives 12.5 - 12.5 = 0; without the
    // action's write it would give 12.5.
    intelligence.Bind(elapsed.cooldownStartTime, "AttackedAt");
    elapsed.SetRootObject(&intelligence);

    EXPECT_EQ(Step(start), "Success");
    EXPECT_EQ(started->GetValue(), 12.5f);
    EXPECT_EQ(elapsed.GetRawInput(InputContext(&elapsed)), 0.0f);

    StartCooldown unbound; // writes its own constant
    // The clock goes from 12.5 to 13.5, the value expected in the unbound field.
    scene.Step(1.0f);
    EXPECT_EQ(Step(unbound), "Success");
    EXPECT_EQ(unbound.cooldownStartTime.GetValue(), 13.5f);
}

} // namespace
} // namespace Vantorel::Cognara::Lib
