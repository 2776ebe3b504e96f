#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Arena {

/// What the command line asks for. Without `--asset` or `--edit` the game runs its level.
struct Options {
    static constexpr int DefaultAgents = 8;
    static constexpr int DefaultProps = 3;
    static constexpr int DefaultFrames = 600;

    std::string assetPath; // empty: the level
    std::string editPath;  // the document opened in the editor, with no game; empty: none
    int agents = DefaultAgents;
    int props = DefaultProps;
    bool headless = false;
    int frames = DefaultFrames; // headless only, each of 1/60 s
    bool reportStrikes = false; // headless level only: a line for every strike
    bool help = false;

    [[nodiscard]] bool IsLevel() const { return assetPath.empty() && editPath.empty(); }
    [[nodiscard]] bool IsEditing() const { return !editPath.empty(); }
};

/// A refused command line: one sentence that says what is wrong.
struct OptionsError {
    std::string message;
};

/// Reads the arguments after the program's name. Numbers are whole and from 0 to 100000; options
/// that belong to another one (`--agents` to `--asset`, `--frames` to `--headless`) need it.
[[nodiscard]] std::variant<Options, OptionsError> ParseOptions(std::span<const std::string_view> arguments);

/// The text of `--help`.
[[nodiscard]] std::string_view UsageText();

} // namespace Arena
