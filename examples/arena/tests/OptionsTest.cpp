/*
 * Checks how command-line arguments become either a set of options or one error message. Parsing
 * returns a variant: tests of valid input take the options out of it directly, and the table of
 * refusals takes the error. Three kinds of run are told apart, the built-in level, a document
 * given with --asset, and editing with --edit, and many refusals come from options that do not
 * belong to the kind chosen.
 */
#include "game/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Arena {
namespace {

// Taking a vector lets the tests write the arguments as a braced list. The views point to string
// literals, so they stay valid after the call.
std::variant<Options, OptionsError> Parse(std::vector<std::string_view> arguments) {
    return ParseOptions(arguments);
}

TEST(Options, NoArgumentsRunTheLevelInAWindow) {
    // If parsing gave an error instead, std::get throws and the test fails.
    const Options options = std::get<Options>(Parse({}));
    EXPECT_TRUE(options.IsLevel());
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.help);
}

TEST(Options, ReadsADocumentRunWithItsCounts) {
    // A count of 0 is a value of its own and must not fall back to the default of 3 props checked
    // below.
    const Options options = std::get<Options>(
        Parse({"--headless", "--asset", "skirmish.json", "--frames", "30", "--agents", "2", "--props", "0"}));
    EXPECT_EQ(options.assetPath, "skirmish.json");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.agents, 2);
    EXPECT_EQ(options.props, 0);

    // Here --asset comes before --headless, the other way round from above; their order does not
    // matter.
    const Options defaults = std::get<Options>(Parse({"--asset", "a.json", "--headless"}));
    EXPECT_EQ(defaults.agents, 8);
    EXPECT_EQ(defaults.props, 3);
    EXPECT_EQ(defaults.frames, 600);
}

TEST(Options, EditsADocumentWithNoGame) {
    const Options options = std::get<Options>(Parse({"--edit", "guard.json"}));
    EXPECT_EQ(options.editPath, "guard.json");
    EXPECT_TRUE(options.IsEditing());
    EXPECT_FALSE(options.IsLevel());
    EXPECT_NE(UsageText().find("--edit FILE"), std::string_view::npos);
}

TEST(Options, HelpAndTheStrikeReport) {
    EXPECT_TRUE(std::get<Options>(Parse({"--help"})).help);
    EXPECT_TRUE(std::get<Options>(Parse({"--headless", "--report-strikes"})).reportStrikes);
}

TEST(Options, RefusesWhatItCannotRunWithOneMessage) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view says;
    };
    // The numbers sit at the limits: -1 and 100001 lie just outside 0 to 100000, and 9999999999
    // does not fit in 32 bits, so it must be refused and not wrap round. An option after --asset
    // is not taken as its file. --report-strikes is refused with a document even when --headless
    // is given, and --edit is refused whether the other option stands before or after it.
    const std::vector<Case> cases{
        {{"--fast"}, "unknown option '--fast'"},
        {{"level"}, "unknown option 'level'"},
        {{"--asset"}, "--asset needs a file"},
        {{"--asset", "--headless"}, "--asset needs a file"},
        {{"--asset", ""}, "--asset needs a file"},
        {{"--asset", "a.json", "--agents"}, "--agents needs a number"},
        {{"--asset", "a.json", "--agents", "many"},
         "--agents needs a whole number from 0 to 100000, not 'many'"},
        {{"--asset", "a.json", "--agents", "-1"}, "not '-1'"},
        {{"--asset", "a.json", "--props", "3.5"}, "not '3.5'"},
        {{"--asset", "a.json", "--props", "100001"}, "not '100001'"},
        {{"--headless", "--frames", "9999999999"}, "not '9999999999'"},
        {{"--agents", "3"}, "--agents goes with --asset FILE"},
        {{"--props", "3"}, "--props goes with --asset FILE"},
        {{"--frames", "10"}, "--frames goes with --headless"},
        {{"--report-strikes"}, "--report-strikes goes with --headless"},
        {{"--headless", "--asset", "a.json", "--report-strikes"}, "--report-strikes goes with --headless"},
        {{"--edit"}, "--edit needs a file"},
        {{"--edit", ""}, "--edit needs a file"},
        {{"--edit", "a.json", "--headless"}, "--edit FILE goes with no other option"},
        {{"--edit", "a.json", "--asset", "b.json"}, "--edit FILE goes with no other option"},
        {{"--agents", "2", "--edit", "a.json"}, "--edit FILE goes with no other option"},
    };
    for (const Case& c : cases) {
        const auto result = Parse(c.arguments);
        // Stops at the first case that is accepted, since std::get on the next line would throw
        // without saying which one it was.
        ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << c.says;
        const std::string& message = std::get<OptionsError>(result).message;
        // `says` may be just a part of the message, which is why some cases give only the rejected
        // value.
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

} // namespace
} // namespace Arena
