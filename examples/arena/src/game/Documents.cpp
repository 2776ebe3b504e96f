/*
 * Reads a document's text from disk, tests whether that text loads as an intelligence, and locates
 * the folder of the game's own documents. A failure comes back as an empty optional or as a
 * sentence for the user.
 */
#include "game/Documents.h"

#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/decision/models/CognaraModel.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace Arena {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    // Copying an empty file sets the fail bit of `text`, not of `file`, so an empty file gives an
    // empty string rather than none.
    text << file.rdbuf();
    if (!file) {
        return std::nullopt;
    }
    return text.str();
}

std::optional<std::string> FindDocumentProblem(const std::string& text) {
    std::shared_ptr<Vantorel::Cognara::CognaraModel> model;
    std::string reason;
    if (!Vantorel::Common::DataSerializer::TryDeserialize(text, {}, model, &reason)) {
        return reason.empty() ? std::string("it is not an intelligence document") : reason;
    }
    if (model == nullptr) {
        return std::string("it holds no intelligence");
    }
    return std::nullopt;
}

std::filesystem::path GameDataFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the folder is looked for under the current directory.
    return (error ? std::filesystem::current_path() : executable.parent_path()) / "arena-data";
}

} // namespace Arena
