/*
 * Follows a message from a console to its logger and on to the engine's log. A console passes
 * messages on when it is enabled and a logger is installed; that logger is shared by all consoles
 * and replaced through Console::Init. RecordingLogger stands at the logger's end and
 * EngineLogRecorder at the engine's, both turning calls into plain strings to compare. Since the
 * logger and the console instances outlive a test, tests that change them put them back to a
 * silent state.
 */
#include "vantorel/common/console/Console.h"
#include "vantorel/common/console/CommonConsole.h"
#include "vantorel/common/console/EngineLogger.h"
#include "vantorel/common/console/EntityConsole.h"
#include "vantorel/common/console/StaticConsole.h"
#include "vantorel/common/console/WorldConsole.h"
#include "vantorel/common/engine/Profiler.h"
#include "vantorel/common/engine/UndoUtils.h"
#include "vantorel/platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

// Writes each call as "<call>|<tag>|<message>" into a list that outlives the logger, which the
// consoles own once installed.
class RecordingLogger final : public ILogger {
public:
    explicit RecordingLogger(std::vector<std::string>& calls)
        : calls_(calls) {}

    void Log(std::string_view message) override { Record("Log", {}, message); }
    void LogWarning(std::string_view message) override { Record("LogWarning", {}, message); }
    void LogError(std::string_view message) override { Record("LogError", {}, message); }
    void Log(std::string_view tag, std::string_view message) override { Record("Log", tag, message); }
    void LogWarning(std::string_view tag, std::string_view message) override {
        Record("LogWarning", tag, message);
    }
    void LogError(std::string_view tag, std::string_view message) override {
        Record("LogError", tag, message);
    }
    void LogException(const std::exception& exception) override {
        Record("LogException", {}, exception.what());
    }

private:
    // The views are copied into a new string, since the text they point to may be gone after the
    // call. An untagged call leaves the middle part empty, as in "Log||y".
    void Record(std::string_view call, std::string_view tag, std::string_view message) {
        calls_.push_back(std::string(call) + "|" + std::string(tag) + "|" + std::string(message));
    }
    std::vector<std::string>& calls_;
};

// Has an empty class name and therefore an empty tag, to show that a message still gets through
// without one.
class UntaggedConsole final : public ConsoleOf<UntaggedConsole> {
public:
    static constexpr std::string_view className{};
};

// Records the engine's log as "<level>|<tag>|<message>" while alive.
class EngineLogRecorder {
public:
    // Declared before sink_ so that it is destroyed after it: the sink's callback writes into this
    // list and must be gone first.
    std::vector<std::string> entries;

private:
    Platform::ScopedLogSink sink_{[this](const Platform::LogEntry& entry) {
        // Indexed by the numeric value of the entry's level, so the names must stay in the order
        // of that enum.
        static constexpr const char* levels[] = {"Info", "Warning", "Error", "Exception"};
        entries.push_back(std::string(levels[static_cast<int>(entry.level)]) + "|" + std::string(entry.tag) +
                          "|" + std::string(entry.message));
    }};
};

TEST(Console, NewConsolesAreTaggedWithTheirClassAndDisabled) {
    const CommonConsole common;
    EXPECT_EQ(common.GetTag(), "CommonConsole");
    EXPECT_FALSE(common.IsEnabled());
    EXPECT_EQ(EntityConsole::Instance().GetTag(), "EntityConsole");
    EXPECT_EQ(WorldConsole::Instance().GetTag(), "WorldConsole");
    EXPECT_EQ(&WorldConsole::Instance(), &WorldConsole::Instance());
}

// The logger is shared by the whole program, so this checks what a fresh process sees.
TEST(Console, WritesNothingBeforeALoggerIsInstalled) {
    // Even Init(nullptr) counts as an installation, so a test that ran earlier cannot undo it and
    // this one has to be skipped.
    if (Console::IsInitialized()) {
        GTEST_SKIP() << "an earlier test in this process installed a logger";
    }
    EngineLogRecorder log;
    CommonConsole console;
    // Enabled, so that the silence is due to the missing logger and not to the console's own
    // switch.
    console.SetEnabled(true);
    console.Write("lost");
    EXPECT_TRUE(log.entries.empty());
}

TEST(Console, WritesThroughTheInstalledLoggerWhenEnabled) {
    std::vector<std::string> calls;
    Console::Init(std::make_unique<RecordingLogger>(calls));
    EXPECT_TRUE(Console::IsInitialized());

    EntityConsole& entities = EntityConsole::Instance();
    // The instance is shared with other tests, so its state is set here rather than assumed.
    entities.SetEnabled(false);
    entities.Write("off");
    entities.SetEnabled(true);
    entities.Write("x");
    UntaggedConsole untagged;
    untagged.SetEnabled(true);
    untagged.Write("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"Log|EntityConsole|x", "Log||y"}));

    // A second list tells the loggers apart: "z" must land here while the first list stays at two
    // entries.
    std::vector<std::string> replacementCalls;
    Console::Init(std::make_unique<RecordingLogger>(replacementCalls));
    entities.Write("z");
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(replacementCalls, (std::vector<std::string>{"Log|EntityConsole|z"}));

    // The current logger refers to replacementCalls, a local of this test, so it has to be
    // replaced before the test ends.
    Console::Init(nullptr); // installed, but nowhere to write
    entities.Write("dropped");
    entities.SetEnabled(false);
}

// The counter shows whether the macro's argument was evaluated at all, which the absence of output
// alone could not.
std::string CountedMessage(int& evaluations) {
    ++evaluations;
    return "counted";
}

TEST(Console, LogMacroCompilesAwayWithoutTheSwitch) {
    std::vector<std::string> calls;
    Console::Init(std::make_unique<RecordingLogger>(calls));
    CommonConsole::Instance().SetEnabled(true);
    int evaluations = 0;
    // Without the switch the argument must not run either, so code may not rely on side effects
    // inside the macro.
    VANTOREL_CONSOLE_LOG(CommonConsole, CountedMessage(evaluations));
#ifdef VANTOREL_ENABLE_LOG
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Log|CommonConsole|counted"}));
#else
    EXPECT_EQ(evaluations, 0);
    EXPECT_TRUE(calls.empty());
#endif
    CommonConsole::Instance().SetEnabled(false);
    Console::Init(nullptr);
}

TEST(EngineLogger, WritesEachCallAtItsLevel) {
    EngineLogRecorder log;
    EngineLogger logger;
    logger.Log("a");
    logger.LogWarning("b");
    logger.LogError("c");
    logger.Log("T", "d");
    logger.LogWarning("T", "e");
    logger.LogError("T", "f");
    // An exception is logged by its what() text at a level of its own, without a tag.
    logger.LogException(std::runtime_error("g"));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Info||a", "Warning||b", "Error||c", "Info|T|d",
                                                     "Warning|T|e", "Error|T|f", "Exception||g"}));
}

TEST(StaticConsole, WritesOnlyInDevelopmentBuilds) {
    EngineLogRecorder log;
    StaticConsole::Log("a");
    StaticConsole::LogWarning("b");
    StaticConsole::LogError("c");
    StaticConsole::LogException(std::runtime_error("d"));
#ifdef NDEBUG
    EXPECT_TRUE(log.entries.empty());
#else
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Info||a", "Warning||b", "Error||c", "Exception||d"}));
#endif
}

TEST(EngineHooks, DoNothingInAGameBuild) {
    EngineLogRecorder log;
    {
        // Held in a named variable so that the sample lasts until the closing brace and has ended
        // before the log is checked. A bare temporary would end at once.
        [[maybe_unused]] const auto sample = Profiler::Sample("Decide");
        // A null object has to be accepted without any log entry.
        UndoUtils::RecordObject(nullptr, "Change");
    }
    EXPECT_TRUE(log.entries.empty());
}

} // namespace
} // namespace Vantorel::Common
