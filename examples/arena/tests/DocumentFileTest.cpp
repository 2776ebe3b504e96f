// A document opened for editing from a file and stored back: only on a change, whole, and never over
// a file that did not open.
#include "game/DocumentFile.h"
#include "game/ArenaTypes.h"
#include "game/Documents.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Arena {
namespace {

namespace fs = std::filesystem;

// TEST_F builds a new fixture for each test, so each one starts with its own empty folder. The
// process id and the test's name in the folder's name keep tests apart even when several test
// processes run at once.
class DocumentFileTest : public ::testing::Test {
protected:
    DocumentFileTest()
        : folder_(fs::temp_directory_path() /
                  ("arena-document-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Registered before a document is opened, because guard.json names types of the game such
        // as Arena.Strike.
        RegisterArenaTypes();
        // Clears what an earlier run under the same process id may have left; otherwise Entries()
        // could list files this test did not make.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~DocumentFileTest() override { fs::remove_all(folder_); }

    // Gives null after recording the failure, since the ASSERT macros cannot be used in a function
    // that returns a value. Callers therefore check for null with ASSERT_NE before they use the
    // file.
    static std::unique_ptr<DocumentFile> OpenOrFail(const fs::path& path) {
        auto opened = DocumentFile::Open(path);
        if (auto* error = std::get_if<DocumentFileError>(&opened)) {
            ADD_FAILURE() << error->message;
            return nullptr;
        }
        return std::move(std::get<std::unique_ptr<DocumentFile>>(opened));
    }

    // The stream is a temporary, so it is flushed and closed by the end of the statement, before a
    // test opens the path. Binary mode keeps the bytes as given for the later comparison.
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    /// The folder's entries: a store leaves no temporary file behind.
    [[nodiscard]] std::vector<fs::path> Entries() const {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            entries.push_back(entry.path().filename());
        }
        return entries;
    }

    fs::path folder_;
};

TEST_F(DocumentFileTest, AMissingFileIsAnEmptyIntelligenceWrittenOnlyOnceItChanged) {
    const fs::path path = folder_ / "new.json";
    auto file = OpenOrFail(path);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->GetAsset().GetModel()->GetDecisions().GetCount() == 0);
    // No error is also the answer when there was nothing to store, so the result alone does not
    // tell whether a file was written; the next check looks on disk.
    EXPECT_EQ(file->StoreIfChanged(), std::nullopt);
    EXPECT_FALSE(fs::exists(path));

    file->GetAsset().GetModel()->SetMomentumBonus(0.25f);
    EXPECT_EQ(file->StoreIfChanged(), std::nullopt);
    EXPECT_EQ(ReadTextFile(path), file->GetAsset().GetFormattedSerializedModel());
    // A temporary file left by the store would show up here as a second entry.
    EXPECT_EQ(Entries(), std::vector<fs::path>{"new.json"});

    // A second object has to read the value from disk. 0.25 has an exact binary form, so comparing
    // for equality holds after the trip through text.
    auto reopened = OpenOrFail(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetAsset().GetModel()->GetMomentumBonus(), 0.25f);
    EXPECT_FALSE(reopened->HasChanged());
}

TEST_F(DocumentFileTest, AnUnchangedDocumentIsNotRewrittenAndAChangedOneKeepsItsPermissions) {
    const fs::path path = folder_ / "guard.json";
    fs::copy_file(fs::path(ARENA_DATA_DIR) / "guard.json", path);
    // Read for the group but nothing for others is unlike the usual default for new files, so a
    // store that replaced the file without carrying its permissions over would show.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::optional<std::string> original = ReadTextFile(path);
    // Equal text would not reveal a rewrite with the same content; the write time does.
    const fs::file_time_type written = fs::last_write_time(path);

    auto file = OpenOrFail(path);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->HasChanged());
    EXPECT_EQ(file->StoreIfChanged(), std::nullopt);
    EXPECT_EQ(ReadTextFile(path), original);
    EXPECT_EQ(fs::last_write_time(path), written);

    // Flipping the current value makes a real change whatever guard.json holds, where a fixed
    // value might already be set.
    file->GetAsset().GetModel()->SetEnableCompensationFactor(
        !file->GetAsset().GetModel()->GetEnableCompensationFactor());
    EXPECT_EQ(file->StoreIfChanged(), std::nullopt);
    EXPECT_NE(ReadTextFile(path), original);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DocumentFileTest, AFolderThatCannotBeWrittenIsAnError) {
    // Opening succeeds here as for any missing file. The absent folder matters only at the store,
    // which has to report it and must not create the folder.
    const fs::path path = folder_ / "missing-folder" / "x.json";
    auto file = OpenOrFail(path);
    ASSERT_NE(file, nullptr);
    file->GetAsset().GetModel()->SetMomentumBonus(1.0f);
    const std::optional<DocumentFileError> error = file->StoreIfChanged();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->message.find("cannot store '" + path.string() + "'"), std::string::npos)
        << error->message;
    EXPECT_FALSE(fs::exists(path.parent_path()));
}

TEST_F(DocumentFileTest, AFileThatDoesNotOpenIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // In order: no JSON at all, an object of another type, a JSON null, and an object with a
    // model's fields but no $type. Valid JSON alone is thus not enough to open.
    const std::vector<Case> cases{
        {"notes.json", "a shopping list, not JSON", "cannot load"},
        {"other.json", R"({"$type": "Vantorel.Common.Float2", "X": 1})", "cannot load"},
        {"null.json", "null", "cannot load"},
        {"untyped.json", R"({"Blackboard": [], "MomentumBonus": 0.5})", "cannot load"},
    };
    for (const Case& c : cases) {
        const fs::path path = folder_ / c.name;
        Write(path, c.text);
        const auto opened = DocumentFile::Open(path);
        const auto* error = std::get_if<DocumentFileError>(&opened);
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_NE(error->message.find(std::string(c.says) + " '" + path.string() + "'"), std::string::npos)
            << error->message;
        // Compares the bytes after the refusal, so a failed open that emptied or replaced the file
        // would be caught.
        EXPECT_EQ(ReadTextFile(path), c.text) << c.name;
    }
    // A folder in the file's place cannot be read as one.
    const auto opened = DocumentFile::Open(folder_);
    const auto* error = std::get_if<DocumentFileError>(&opened);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find("cannot read"), std::string::npos) << error->message;
}

} // namespace
} // namespace Arena
