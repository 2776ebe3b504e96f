#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Arena {

/// A file's whole text; none when it is missing or cannot be read.
[[nodiscard]] std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// Why `text` is not an intelligence document that loads; none when it is one.
[[nodiscard]] std::optional<std::string> FindDocumentProblem(const std::string& text);

/// Where the game's own documents are: `arena-data` next to the running executable.
[[nodiscard]] std::filesystem::path GameDataFolder();

} // namespace Arena
