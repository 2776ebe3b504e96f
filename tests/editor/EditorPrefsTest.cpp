/*
 * Checks how the editor's preferences are loaded from and written to a key-value store, and how
 * the file-backed store behaves on disk. The preference tests install a CountingStore as the
 * default, so the static FrameworkEditorPrefs calls reach it, and call Unload to make the next
 * getter read the stored text again. The file tests use FileKeyValueStore directly, in a temporary
 * folder that is removed before and after each test. The default store, the loaded preferences and
 * the environment belong to the whole process, so a test that touches them has to put them back.
 */
#include "vantorel/editor/prefs/FrameworkEditorPrefs.h"
#include "vantorel/platform/core/KeyValueStore.h"
#include "vantorel/platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Vantorel::Cognara::Editor {
namespace {

using Platform::FileKeyValueStore;
using Platform::KeyValueStore;

/// A store in memory that counts its writes, installed as the editor's for one test.
class CountingStore final : public KeyValueStore {
public:
    // Unload makes the next getter read from this store instead of answering with preferences an
    // earlier test loaded.
    CountingStore() {
        KeyValueStore::SetDefault(this);
        FrameworkEditorPrefs::Unload();
    }
    // The default is a plain pointer to this object, so it is cleared before the object goes;
    // Unload drops the values that came from it, so they do not leak into the next test.
    ~CountingStore() override {
        FrameworkEditorPrefs::Unload();
        KeyValueStore::SetDefault(nullptr);
    }
    // The default store is known by address: destroying a copy would clear the default while the
    // original is still in use.
    CountingStore(const CountingStore&) = delete;
    CountingStore& operator=(const CountingStore&) = delete;

    [[nodiscard]] std::string GetString(std::string_view key) const override { return memory.GetString(key); }
    void SetString(std::string_view key, std::string value) override {
        // Counts every call, even one that stores the same text again, so a skipped write can be
        // told from a repeated one.
        ++writes;
        memory.SetString(key, std::move(value));
    }
    [[nodiscard]] std::string Stored() const { return GetString(FrameworkEditorConsts::EditorPrefsKey); }

    // Public so that a test can plant text directly without raising `writes`.
    Platform::MemoryKeyValueStore memory;
    int writes = 0;
};

struct StoredCase {
    const char* text;
    float intelligence;
    float decisionMaker;
    float decision;
};

TEST(EditorPrefsTest, StoredTextsGiveTheirWidthsAndAnythingElseTheDefaults) {
    // A missing field falls back to 300 alone, and an unknown one is ignored. A field of the wrong
    // type discards the whole record: in the row with "wide" the other width is a valid 9 and
    // still reads as 300, and a numeric FrameworkVersion does the same. A negative width is given
    // as stored, not clamped.
    const StoredCase cases[] = {
        {"", 300.0f, 300.0f, 300.0f},
        {R"({"DecisionSplitView_FixedPaneWidth":250})", 300.0f, 300.0f, 250.0f},
        {R"({"IntelligenceSplitView_FixedPaneWidth":-4.5,"Other":1})", -4.5f, 300.0f, 300.0f},
        // Not a record: the defaults, not a crash.
        {"not json", 300.0f, 300.0f, 300.0f},
        {"[1,2]", 300.0f, 300.0f, 300.0f},
        {"null", 300.0f, 300.0f, 300.0f},
        {R"({"DecisionSplitView_FixedPaneWidth":"wide","IntelligenceSplitView_FixedPaneWidth":9})", 300.0f,
         300.0f, 300.0f},
        {R"({"FrameworkVersion":3,"DecisionSplitView_FixedPaneWidth":9})", 300.0f, 300.0f, 300.0f},
    };
    for (const StoredCase& stored : cases) {
        SCOPED_TRACE(stored.text);
        // A new store for each row unloads the preferences, and the text is planted before the
        // first getter, which is what loads it.
        CountingStore store;
        store.memory.SetString(FrameworkEditorConsts::EditorPrefsKey, stored.text);
        EXPECT_EQ(FrameworkEditorPrefs::GetIntelligenceSplitView_FixedPaneWidth(), stored.intelligence);
        EXPECT_EQ(FrameworkEditorPrefs::GetDecisionMakerSplitView_FixedPaneWidth(), stored.decisionMaker);
        EXPECT_EQ(FrameworkEditorPrefs::GetDecisionSplitView_FixedPaneWidth(), stored.decision);
        EXPECT_EQ(store.writes, 0); // reading writes nothing back
    }
}

TEST(EditorPrefsTest, AWidthIsWrittenAtEverySetAndKeptAcrossLoads) {
    CountingStore store;
    FrameworkEditorPrefs::SetIntelligenceSplitView_FixedPaneWidth(420.0f);
    FrameworkEditorPrefs::SetIntelligenceSplitView_FixedPaneWidth(420.0f);
    // Widths are written even when equal to the value held, unlike the flag and the version.
    EXPECT_EQ(store.writes, 2);
    // The exact text fixes the field order and shows that a write stores the complete record:
    // fields never set appear with their defaults, and an unset version as null.
    EXPECT_EQ(store.Stored(), R"({"FrameworkVersion":null,"DontShowAgainWelcomeScreen":false,)"
                              R"("IntelligenceSplitView_FixedPaneWidth":420.0,)"
                              R"("DecisionMakerSplitView_FixedPaneWidth":300.0,)"
                              R"("DecisionSplitView_FixedPaneWidth":300.0})");

    // The next run of the game reads what this one stored.
    FrameworkEditorPrefs::Unload();
    EXPECT_EQ(FrameworkEditorPrefs::GetIntelligenceSplitView_FixedPaneWidth(), 420.0f);
    EXPECT_EQ(FrameworkEditorPrefs::GetDecisionMakerSplitView_FixedPaneWidth(), 300.0f);
}

TEST(EditorPrefsTest, TheFlagAndTheVersionAreWrittenOnlyWhenTheyChange) {
    CountingStore store;
    // Both values equal what an empty store gives, so there is nothing to write.
    FrameworkEditorPrefs::SetFrameworkVersion(std::nullopt);
    FrameworkEditorPrefs::SetDontShowAgainWelcomeScreen(false);
    EXPECT_EQ(store.writes, 0);
    FrameworkEditorPrefs::SetFrameworkVersion("1.0");
    FrameworkEditorPrefs::SetFrameworkVersion("1.0");
    FrameworkEditorPrefs::SetDontShowAgainWelcomeScreen(true);
    // One write for the first "1.0" and one for the flag; the repeated "1.0" adds none.
    EXPECT_EQ(store.writes, 2);
    FrameworkEditorPrefs::Unload();
    EXPECT_EQ(FrameworkEditorPrefs::GetFrameworkVersion(), std::optional<std::string>("1.0"));
    EXPECT_TRUE(FrameworkEditorPrefs::GetDontShowAgainWelcomeScreen());
}

class FileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's, so two tests of this fixture do not share
        // files.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("vantorel-prefs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left. The folder is not created here; a test
        // that needs it in place creates it.
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(FileStoreTest, ValuesSurviveTheStoreAndEachWriteReplacesTheFileWhole) {
    // Neither folder_ nor "app" exists yet, so the first write has to create both.
    const std::filesystem::path file = folder_ / "app" / "preferences.json";
    {
        // The block ends this store before the file is reopened, so the values below can only come
        // from disk.
        FileKeyValueStore store(file);
        EXPECT_EQ(store.GetString("Key"), "");
        store.SetString("Key", "one \"quoted\" text");
        store.SetString("Other", "2");
    }
    FileKeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetString("Key"), "one \"quoted\" text");
    EXPECT_EQ(reopened.GetString("Other"), "2");
    std::filesystem::path leftover = file;
    // Appends to the whole name, giving preferences.json.new, which must not remain beside the
    // file after a write.
    leftover += ".new";
    EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST_F(FileStoreTest, AnUnreadableFileReadsAsEmptyAndIsLeftAloneUntilAChange) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path file = folder_ / "preferences.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store looks at it.
    std::ofstream(file) << "{ broken";
    FileKeyValueStore store(file);
    EXPECT_EQ(store.GetString("Key"), "");
    std::ifstream unchanged(file);
    std::ostringstream text;
    text << unchanged.rdbuf();
    EXPECT_EQ(text.str(), "{ broken");
    store.SetString("Key", "v");
    EXPECT_EQ(FileKeyValueStore(file).GetString("Key"), "v");
}

TEST_F(FileStoreTest, AFailedWriteKeepsTheValueAndWarns) {
    std::filesystem::create_directories(folder_ / "preferences.json"); // a folder where the file would be
    int warnings = 0;
    // Installed before the store is built, so the single warning expected below covers opening as
    // well as writing.
    const Platform::ScopedLogSink sink([&warnings](const Platform::LogEntry& entry) {
        warnings += entry.level == Platform::LogLevel::Warning ? 1 : 0;
    });
    FileKeyValueStore store(folder_ / "preferences.json");
    store.SetString("Key", "v");
    EXPECT_EQ(store.GetString("Key"), "v");
    EXPECT_EQ(warnings, 1);
}

TEST(FileStorePathTest, FollowsTheUsersConfigurationFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because setenv may invalidate the text getenv pointed to; later `saved` is
    // only compared with null.
    const std::string restore = saved != nullptr ? saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/config-home", 1);
    EXPECT_EQ(FileKeyValueStore::DefaultPath("vantorel"), "/tmp/config-home/vantorel/preferences.json");
    setenv("XDG_CONFIG_HOME", "relative", 1); // not absolute: ignored
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        EXPECT_EQ(FileKeyValueStore::DefaultPath("vantorel"),
                  std::filesystem::path(home) / ".config" / "vantorel" / "preferences.json");
    }
    // A variable that was unset is removed again, since restoring it as "" would leave it set. The
    // checks above are EXPECTs, which do not leave the test early, so this still runs after a
    // mismatch.
    if (saved != nullptr) {
        setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
} // namespace Vantorel::Cognara::Editor
