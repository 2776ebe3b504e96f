#include "vantorel/platform/toolkit/Scheduler.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/platform/toolkit/Panel.h"

#include "vantorel/platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {
namespace {

using namespace std::chrono_literals;

TEST(Scheduler, RunsEachActionOnceWhenItsDelayIsOverEarliestFirst) {
    Scheduler scheduler;
    Object owner;
    std::vector<std::string> ran;
    scheduler.Schedule(owner, 100ms, [&] { ran.push_back("late"); });
    scheduler.Schedule(owner, 50ms, [&] { ran.push_back("early"); });
    scheduler.Schedule(owner, 50ms, [&] { ran.push_back("early, second"); });
    scheduler.Schedule(owner, -5ms, [&] { ran.push_back("now"); });

    scheduler.Advance(Milliseconds{49.5});
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    scheduler.Advance(200ms);
    scheduler.Advance(200ms);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "early", "early, second", "late"}));
    EXPECT_EQ(scheduler.GetPendingCount(), 0u);
}

TEST(Scheduler, NeverRunsTheActionOfAnOwnerThatIsGone) {
    Scheduler scheduler;
    auto cell = std::make_unique<Object>();
    auto other = std::make_unique<Object>();
    Object keeper;
    int ran = 0;
    scheduler.Schedule(*cell, 100ms, [&] { ++ran; });
    scheduler.Schedule(keeper, 10ms, [&] { cell.reset(); }); // runs first, in the same pass
    scheduler.Schedule(*other, 500ms, [&] { ++ran; });
    other.reset();
    EXPECT_EQ(scheduler.GetPendingCount(), 2u);

    scheduler.Advance(1s);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(scheduler.GetPendingCount(), 0u);
}

TEST(Scheduler, AnActionScheduledByAnActionWaitsForTheNextPass) {
    Scheduler scheduler;
    Object owner;
    int ran = 0;
    scheduler.Schedule(owner, 0ms, [&] {
        ++ran;
        scheduler.Schedule(owner, 0ms, [&] { ++ran; });
    });
    scheduler.Advance(0ms);
    EXPECT_EQ(ran, 1);
    scheduler.Advance(0ms);
    EXPECT_EQ(ran, 2);
}

TEST(Scheduler, AnActionThatThrowsIsLoggedAndTheRestStillRun) {
    Scheduler scheduler;
    Object owner;
    std::vector<std::string> logged;
    ScopedLogSink sink([&](const LogEntry& entry) { logged.emplace_back(entry.message); });
    bool ranAfter = false;
    scheduler.Schedule(owner, 0ms, [] { throw std::runtime_error("boom"); });
    scheduler.Schedule(owner, 0ms, [&] { ranAfter = true; });
    scheduler.Advance(0ms);
    EXPECT_TRUE(ranAfter);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

TEST(Scheduler, AnElementOutsideAPanelStartsItsDelayWhenItJoinsOne) {
    Panel panel;
    auto field = std::make_unique<Element>("field");
    int ran = 0;
    field->Schedule(100ms, [&] { ++ran; });
    panel.GetScheduler().Advance(1s);
    EXPECT_EQ(ran, 0);

    Element& shown = panel.GetRoot().Add(std::move(field));
    panel.GetScheduler().Advance(99ms);
    EXPECT_EQ(ran, 0);
    panel.GetScheduler().Advance(1ms);
    EXPECT_EQ(ran, 1);

    // Removed before its time: the action is dropped with it.
    shown.Schedule(100ms, [&] { ++ran; });
    shown.RemoveFromParent();
    panel.GetScheduler().Advance(1s);
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
