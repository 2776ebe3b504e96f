// How a row shares its width, and how choice texts file into submenus: no window needed.
#include "vantorel/adapters/imgui/ChoiceTree.h"
#include "vantorel/adapters/imgui/RowLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

using Platform::Toolkit::Align;

TEST(RowLayoutTest, ChildrenShareTheRowWithoutReachingPastIt) {
    struct Case {
        // The name shows up in the trace of a failing case.
        const char* name;
        std::vector<RowItem> items;
        float available;
        Align justify;
        std::vector<float> widths;
        float offset;
    };
    // An item is its width, growth factor, minimum and maximum. In the first case 250 - 50 leaves
    // 200, split 1:3 into 50 and 150. In the second, the 60 that the capped child leaves is not
    // passed on: its neighbour keeps its half of 200. Shrinking goes by width: 400 into 200 takes
    // 50 from the 100 and 150 from the 300. With a minimum of 90, the other two share the
    // remaining 60.
    const Case cases[] = {
        {"growing children share the free room by their factors",
         {{50.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 3.0f}},
         250.0f,
         Align::Start,
         {50.0f, 50.0f, 150.0f},
         0.0f},
        {"a maximum holds a growing child back",
         {{0.0f, 1.0f, 0.0f, 40.0f}, {0.0f, 1.0f}},
         200.0f,
         Align::Start,
         {40.0f, 100.0f},
         0.0f},
        {"without growing children the free room goes before them",
         {{30.0f}, {30.0f}},
         100.0f,
         Align::End,
         {30.0f, 30.0f},
         40.0f},
        {"centred", {{30.0f}, {30.0f}}, 100.0f, Align::Center, {30.0f, 30.0f}, 20.0f},
        {"too wide: each gives up its share",
         {{100.0f}, {300.0f}},
         200.0f,
         Align::Start,
         {50.0f, 150.0f},
         0.0f},
        {"too wide: a child at its minimum stops there and the others give up the rest",
         {{100.0f, 0.0f, 90.0f}, {100.0f}, {100.0f}},
         150.0f,
         Align::Start,
         {90.0f, 30.0f, 30.0f},
         0.0f},
        {"minimums that cannot fit keep their width",
         {{100.0f, 0.0f, 100.0f}, {100.0f, 0.0f, 100.0f}},
         150.0f,
         Align::Start,
         {100.0f, 100.0f},
         0.0f},
    };
    // Reused across the cases, so PlaceRow() has to replace the widths of the row before.
    RowPlacement placement;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PlaceRow(test.items, test.available, test.justify, placement);
        // Stops here on a wrong count, as the loop below indexes both lists.
        ASSERT_EQ(placement.widths.size(), test.widths.size());
        for (std::size_t index = 0; index < test.widths.size(); ++index) {
            EXPECT_NEAR(placement.widths[index], test.widths[index], 1e-3f) << "child " << index;
        }
        EXPECT_FLOAT_EQ(placement.offset, test.offset);
    }
}

// A choice node as text: "Move{Walk#1,Run#2}" for a submenu with two choices.
std::string Describe(const std::vector<ChoiceNode>& nodes) {
    std::string text;
    for (const ChoiceNode& node : nodes) {
        if (!text.empty()) {
            text += ",";
        }
        text += node.text;
        // A choice of 0 or more marks a leaf and is its index in the input; a negative one marks a
        // submenu, described recursively.
        text += node.choice >= 0 ? "#" + std::to_string(node.choice) : "{" + Describe(node.children) + "}";
    }
    return text;
}

// "Move/Run" joins the submenu that "Move/Walk" opened, so Move stays ahead of Attack. Empty parts
// are dropped, which files "Move//Crawl/" as Crawl under Move, while "/" has no other part and
// stays a choice under its whole text.
TEST(ChoiceTreeTest, SlashesFileChoicesUnderSubmenusInTheOrderTheyFirstAppear) {
    const std::vector<std::string> texts = {
        "Idle", "Move/Walk", "Attack/Melee/Sword", "Move/Run", "Attack/Ranged", "Move//Crawl/", "/"};
    EXPECT_EQ(Describe(BuildChoiceTree(texts)),
              "Idle#0,Move{Walk#1,Run#3,Crawl#5},Attack{Melee{Sword#2},Ranged#4},/#6");
}

} // namespace
} // namespace Vantorel::Adapters::ImGui::Testing
