// The arena: a host game that shows the decision engine running. See `arena --help`.
#include "game/ArenaTypes.h"
#include "game/DocumentFile.h"
#include "game/Documents.h"
#include "game/GameScene.h"
#include "game/HeadlessRunner.h"
#include "game/Options.h"
#include "window/WindowRunner.h"

#include "vantorel/platform/core/Log.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace Arena;
using Vantorel::Platform::LogEntry;
using Vantorel::Platform::LogLevel;

// The exit status for options that do not parse and for documents that cannot be read or loaded;
// failures after that end with 1.
constexpr int BadUsage = 2;

void WriteLogToStandardError(const LogEntry& entry) {
    // The level's numeric value is the index, so these names must stand in the order of LogLevel's
    // values, and a level added there needs a name here.
    static constexpr const char* Levels[] = {"info", "warning", "error", "exception"};
    // Tag and message are printed by length, so neither has to end in a null character. An empty
    // tag drops its space as well: `[info] text`, against `[info] tag text`.
    std::fprintf(stderr, "[%s]%s%.*s %.*s\n", Levels[static_cast<int>(entry.level)],
                 entry.tag.empty() ? "" : " ", static_cast<int>(entry.tag.size()), entry.tag.data(),
                 static_cast<int>(entry.message.size()), entry.message.data());
}

/// The text of an intelligence document; none when it cannot be had, with the reason in `problem`.
std::optional<std::string> ReadDocument(const std::filesystem::path& path, std::string& problem) {
    std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        problem = "cannot read '" + path.string() + "': no such readable file";
    } else if (const std::optional<std::string> reason = FindDocumentProblem(*text)) {
        problem = "cannot load '" + path.string() + "': " + *reason;
        // Emptying the text makes an unusable document look like an unreadable file to the caller,
        // who then tests one thing only.
        text.reset();
    }
    return text;
}

/// The game the options ask for; none when its documents cannot be had, with the reason in `problem`.
std::unique_ptr<GameScene> MakeGame(const Options& options, std::string& problem) {
    // The order counts: MakeLevel below is handed the guard's text first and the thief's second.
    const std::vector<std::filesystem::path> paths =
        options.IsLevel() ? std::vector{GameDataFolder() / "guard.json", GameDataFolder() / "thief.json"}
                          : std::vector{std::filesystem::path(options.assetPath)};
    std::vector<std::string> documents;
    for (const auto& path : paths) {
        std::optional<std::string> document = ReadDocument(path, problem);
        if (!document) {
            // The first document that fails ends the loop, so `problem` speaks of that one.
            return nullptr;
        }
        documents.push_back(std::move(*document));
    }
    if (options.IsLevel()) {
        return GameScene::MakeLevel(documents[0], documents[1]);
    }
    return GameScene::MakeFloor(documents[0], options.agents, options.props);
}

/// The editor on one document file, stored back when it changed. A file that does not open is
/// refused before anything else, and left as it is.
int Edit(const Options& options) {
    auto opened = DocumentFile::Open(options.editPath);
    if (const auto* error = std::get_if<DocumentFileError>(&opened)) {
        std::fprintf(stderr, "arena: %s\n", error->message.c_str());
        return BadUsage;
    }
    // `opened` still owns the document; the reference holds until Edit returns, which covers both
    // the window and the storing.
    DocumentFile& file = *std::get<std::unique_ptr<DocumentFile>>(opened);
    if (!HasDisplay()) {
        std::fprintf(stderr, "arena: --edit needs a display, and DISPLAY is not set\n");
        return 1;
    }
    // No status means that the window did not open, with the reason already printed. Nothing was
    // edited then, so the storing is skipped.
    const std::optional<int> status = RunEditorWindow(file);
    if (!status) {
        return 1;
    }
    // RunEditorWindow hides the editor before it returns, so an edit still under way in a field
    // has reached the asset by now.
    if (const std::optional<DocumentFileError> error = file.StoreIfChanged()) {
        std::fprintf(stderr, "arena: %s; the changes are lost\n", error->message.c_str());
        return 1;
    }
    return *status;
}

// Chooses between editor, window and headless run. The log sink comes first, so that entries
// logged during registration and loading reach standard error, and the types are registered before
// either path opens a document.
int Run(const Options& options) {
    Vantorel::Platform::Log::SetSink(&WriteLogToStandardError);
    RegisterArenaTypes();
    if (options.IsEditing()) {
        return Edit(options);
    }
    std::string problem;
    const std::unique_ptr<GameScene> made = MakeGame(options, problem);
    if (made == nullptr) {
        std::fprintf(stderr, "arena: %s\n", problem.c_str());
        return BadUsage;
    }
    GameScene& game = *made;
    if (!options.headless) {
        if (!HasDisplay()) {
            std::fprintf(stderr, "arena: no display (DISPLAY is not set): running headless\n");
        } else if (const std::optional<int> status = RunWindow(game)) {
            return *status;
        } else {
            std::fprintf(stderr, "arena: running headless instead\n");
        }
    }
    return RunHeadless(game, options);
}

} // namespace

int main(int argc, char** argv) {
    // Skips the program's name. The views point into `argv`, so no text is copied.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto parsed = ParseOptions(arguments);
    if (const auto* error = std::get_if<OptionsError>(&parsed)) {
        std::fprintf(stderr, "arena: %s\n", error->message.c_str());
        return BadUsage;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::fwrite(UsageText().data(), 1, UsageText().size(), stdout);
        return 0;
    }
    // Catching here also makes sure that the stack is unwound, so that the window's destructor
    // shuts down ImGui and SDL; an exception that nobody catches need not do that.
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "arena: %s\n", error.what());
        return 1;
    }
}
