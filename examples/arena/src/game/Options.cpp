/*
 * Turns the command line into Options or into one error message. The parser reads the arguments
 * from left to right, and each option that takes a value also consumes the next argument. Once all
 * are read, it checks which options go together, so their order on the command line does not
 * matter. An error is kept as text in `error_`, and the first one ends the work.
 */
#include "game/Options.h"

#include <charconv>
#include <optional>

namespace Arena {
namespace {

constexpr int MaxCount = 100000;

// The whole text must be a number: "12x" stops before the end, an empty text or "+5" does not
// parse, and a number too large for an int is reported as an error. "-5" parses but fails the
// range check.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0 || value > MaxCount) {
        return std::nullopt;
    }
    return value;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

/// Walks the arguments; each step reads one option and, when it takes one, its value.
class Parser {
public:
    explicit Parser(std::span<const std::string_view> arguments)
        : arguments_(arguments) {}

    std::variant<Options, OptionsError> Run() {
        while (error_.empty() && next_ < arguments_.size()) {
            // Steps past the option before reading it, so that `next_` already points at its
            // value.
            ReadOption(arguments_[next_++]);
        }
        if (error_.empty()) {
            CheckCombinations();
        }
        if (!error_.empty()) {
            return OptionsError{error_ + " (see --help)"};
        }
        return options_;
    }

private:
    void ReadOption(std::string_view option) {
        if (option == "--help" || option == "-h") {
            // Reading goes on after this, so a wrong option later on still gives an error instead
            // of the help.
            options_.help = true;
        } else if (option == "--headless") {
            options_.headless = true;
        } else if (option == "--report-strikes") {
            options_.reportStrikes = true;
        } else if (option == "--asset") {
            if (const auto file = ReadValue(option, "a file")) {
                options_.assetPath = *file;
                // An empty path has to be refused here, because the checks of combinations take it
                // to mean that no file was given.
                if (options_.assetPath.empty()) {
                    error_ = "--asset needs a file, not an empty name";
                }
            }
        } else if (option == "--edit") {
            if (const auto file = ReadValue(option, "a file")) {
                options_.editPath = *file;
                if (options_.editPath.empty()) {
                    error_ = "--edit needs a file, not an empty name";
                }
            }
        } else if (option == "--agents") {
            ReadCount(option, options_.agents, agentsGiven_);
        } else if (option == "--props") {
            ReadCount(option, options_.props, propsGiven_);
        } else if (option == "--frames") {
            ReadCount(option, options_.frames, framesGiven_);
        } else {
            error_ = "unknown option " + Quoted(option);
        }
    }

    std::optional<std::string_view> ReadValue(std::string_view option, std::string_view what) {
        // An argument that begins with two dashes counts as the next option, so "--frames
        // --headless" reports a missing number. One dash is let through: "--frames -5" fails in
        // ParseCount with a message that quotes the value.
        if (next_ >= arguments_.size() || arguments_[next_].starts_with("--")) {
            error_ = std::string(option) + " needs " + std::string(what);
            return std::nullopt;
        }
        return arguments_[next_++];
    }

    // `given` records that the option was there, which the number cannot tell, as it may equal the
    // default. On an error both `count` and `given` stay as they were; when an option is repeated,
    // the last value counts.
    void ReadCount(std::string_view option, int& count, bool& given) {
        const auto text = ReadValue(option, "a number");
        if (!text) {
            return;
        }
        const auto value = ParseCount(*text);
        if (!value) {
            error_ = std::string(option) + " needs a whole number from 0 to " + std::to_string(MaxCount) +
                     ", not " + Quoted(*text);
            return;
        }
        count = *value;
        given = true;
    }

    // Reports the first conflict it finds. Editing comes first, since it excludes all the others;
    // a new option that must not go with --edit has to be added to that condition.
    void CheckCombinations() {
        if (options_.IsEditing() && (!options_.assetPath.empty() || options_.headless || agentsGiven_ ||
                                     propsGiven_ || framesGiven_ || options_.reportStrikes)) {
            error_ = "--edit FILE goes with no other option";
        } else if ((agentsGiven_ || propsGiven_) && options_.IsLevel()) {
            // When both counts are given, the message names just --agents.
            error_ = std::string(agentsGiven_ ? "--agents" : "--props") + " goes with --asset FILE";
        } else if (framesGiven_ && !options_.headless) {
            error_ = "--frames goes with --headless";
        } else if (options_.reportStrikes && (!options_.headless || !options_.IsLevel())) {
            error_ = "--report-strikes goes with --headless, on the level";
        }
    }

    // A view of the caller's arguments, which must stay alive while Run works.
    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
    Options options_;
    // Empty means no error so far, so each failure must set some text; otherwise reading would go
    // on.
    std::string error_;
    bool agentsGiven_ = false;
    bool propsGiven_ = false;
    bool framesGiven_ = false;
};

} // namespace

std::variant<Options, OptionsError> ParseOptions(std::span<const std::string_view> arguments) {
    return Parser(arguments).Run();
}

std::string_view UsageText() {
    // The text is fixed: the defaults (8, 3 and 600) and the trace format are written out by hand
    // and must be changed here when they change elsewhere.
    return R"(Usage: arena [options]

With no options, opens a window on the level: guards patrol, spot thieves, chase them round the
walls and strike; thieves go for the loot and flee. Without a display it runs headless.

  --asset FILE      a bare floor with agents on the intelligence document FILE, and plain entities
  --agents N        agents on the document, named Agent0, Agent1, ... (default 8)
  --props N         plain entities, named Prop0, Prop1, ... (default 3)
  --headless        no window: runs frames of 1/60 s and prints a trace on standard output:
                      entity NAME X Y Z                       each entity, in identifier order
                      FRAME AGENT DECISION TARGET FINALSCORE  each change of decision
  --frames N        frames of a headless run (default 600)
  --report-strikes  headless level: also a line "strike FRAME GUARD THIEF DISTANCE BLOCKED" for each
                    strike, BLOCKED being the frames of the chase in which a wall stood between them
  --edit FILE       the intelligence document FILE in the editor, with no game running; a missing
                    FILE starts an empty intelligence. Escape or closing the window ends it, and
                    FILE is written then if anything changed. A FILE that is no intelligence
                    document is refused (exit status 2) and left as it is
  --help            this text

Keys in the window: a click on a guard or a thief opens its running intelligence in the editor, a
click on another agent switches to it, Escape closes the editor; Space pauses, L shows or hides the
decision labels, Escape quits.
)";
}

} // namespace Arena
