/*
 * Drives a repeater frame by frame over a scripted child and checks when a run is counted, when
 * the repeater ends and with which status. A child that succeeds at once completes one run per
 * Execute, so a limit of three takes three calls. Count handlers run inside Execute, which the
 * last two tests use to raise the limit or destroy the repeater midway.
 */
#include "decision/TaskFixtures.h"

#include "vantorel/decision/tasks/Repeater.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantorel::Cognara {
namespace {

using Testing::ScriptedTask;

// Records the count at each event. The callback captures this, so a recorder must stay where it
// was built; counts is declared before the subscription and therefore outlives it.
struct CountRecorder {
    explicit CountRecorder(Repeater& repeater)
        : subscription(repeater.CurrentRepeatCountChanged.Subscribe(
              [this, &repeater] { counts.push_back(repeater.GetCurrentRepeatCount()); })) {}
    std::vector<int> counts;
    Platform::Subscription subscription;
};

TEST(Repeater, CountsFinishedRunsUpToItsLimitAndStartsAgainFromZero) {
    std::vector<std::string> log;
    Repeater repeater(3);
    repeater.SetChild(std::make_unique<ScriptedTask>("a", log, std::deque{UpdateStatus::Success}));
    CountRecorder recorder(repeater);

    EXPECT_EQ(repeater.Execute(0.1f), ExecuteStatus::Running);
    EXPECT_EQ(repeater.Execute(0.1f), ExecuteStatus::Running);
    EXPECT_EQ(repeater.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(repeater.GetEndStatus(), EndStatus::Success);
    EXPECT_EQ(recorder.counts, (std::vector<int>{1, 2, 3}));

    // Executing after the end starts over within one call: the event is raised for the reset to 0
    // and again for the first finished run.
    repeater.Execute(0.1f);
    EXPECT_EQ(recorder.counts, (std::vector<int>{1, 2, 3, 0, 1})) << "restarting sets the count back to 0";
}

TEST(Repeater, ZeroOrNegativeLimitRepeatsForEverWithoutCounting) {
    for (const int limit : {0, -1}) {
        std::vector<std::string> log;
        Repeater repeater(limit);
        auto child = std::make_unique<ScriptedTask>("a", log, std::deque{UpdateStatus::Success});
        // Taken before ownership moves into the repeater, and valid for as long as the repeater
        // keeps the child.
        ScriptedTask& leaf = *child;
        repeater.SetChild(std::move(child));
        CountRecorder recorder(repeater);

        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_EQ(repeater.Execute(0.1f), ExecuteStatus::Running);
        }

        EXPECT_TRUE(recorder.counts.empty());
        EXPECT_EQ(leaf.updates, 5) << "the child runs again from its start every frame";
        EXPECT_TRUE(repeater.RepeatForever());
    }
}

TEST(Repeater, FailedChildFailsTheRepeaterAndAbortedChildCountsAsARun) {
    std::vector<std::string> log;
    Repeater failing(3);
    failing.SetChild(std::make_unique<ScriptedTask>("a", log, std::deque{UpdateStatus::Failure}));
    EXPECT_EQ(failing.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(failing.GetEndStatus(), EndStatus::Failure);

    Repeater aborted(1);
    auto child = std::make_unique<ScriptedTask>("b", log);
    ScriptedTask& leaf = *child;
    aborted.SetChild(std::move(child));
    // Starts the child, so that Abort has a running task to end. The next Execute counts the
    // aborted run, reaches the limit of 1 and succeeds.
    aborted.Execute(0.1f);
    leaf.Abort();
    EXPECT_EQ(aborted.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(aborted.GetEndStatus(), EndStatus::Success);
}

TEST(Repeater, CountHandlerMayRaiseTheLimitBeforeItIsRead) {
    std::vector<std::string> log;
    Repeater repeater(1);
    repeater.SetChild(std::make_unique<ScriptedTask>("a", log, std::deque{UpdateStatus::Success}));
    // The handler raises the limit from 1 to 2 when the count reaches 1. Running shows that the
    // limit is compared after the event; a value read earlier would end the repeater.
    auto subscription =
        repeater.CurrentRepeatCountChanged.Subscribe([&repeater] { repeater.SetMaxRepeatCount(2); });

    EXPECT_EQ(repeater.Execute(0.1f), ExecuteStatus::Running);
}

TEST(Repeater, DestroyedFromItsCountHandlerIsNotTouchedAgain) {
    std::vector<std::string> log;
    auto repeater = std::make_unique<Repeater>(2);
    repeater->SetChild(std::make_unique<ScriptedTask>("a", log, std::deque{UpdateStatus::Success}));
    // Destroys the repeater while its Execute is still on the stack, so Execute must not use a
    // member once the event has been raised.
    auto subscription = repeater->CurrentRepeatCountChanged.Subscribe([&repeater] { repeater.reset(); });

    repeater->Execute(0.1f);

    EXPECT_EQ(repeater, nullptr);
}

} // namespace
} // namespace Vantorel::Cognara
