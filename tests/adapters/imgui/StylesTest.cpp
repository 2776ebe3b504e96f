// Resolved styles as the drawer lays them out and paints them.
#include "ImGuiHarness.h"

#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/LoomworkResources.h"

#include <string>
#include <vector>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

using StylesTest = ImGuiHarness;

// Scans every vertex of the draw data for one with exactly this packed colour whose position falls
// in the box, edges included. The match is by vertex, not by area: a filled shape whose corners
// all lie outside the box is missed, even if it covers the box. Dear ImGui keeps this data from
// the end of a rendered frame until the next one starts, so call it after a frame has run.
bool DrawnIn(const Platform::Color& color, const Toolkit::Rect& box, ImVec2 origin) {
    const ImU32 wanted = ::ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
    const ImDrawData* data = ::ImGui::GetDrawData();
    for (int list = 0; list < data->CmdListsCount; ++list) {
        for (const ImDrawVert& vertex : data->CmdLists[list]->VtxBuffer) {
            // Vertices are in screen coordinates and layouts are relative to the origin. With the
            // origin at (8, 8), a vertex at (18, 28) is tested as (10, 20).
            const float x = vertex.pos.x - origin.x;
            const float y = vertex.pos.y - origin.y;
            if (vertex.col == wanted && x >= box.x && x <= box.x + box.width && y >= box.y &&
                y <= box.y + box.height) {
                return true;
            }
        }
    }
    return false;
}

// Display none takes no room; visibility hidden keeps its room but shows nothing and passes presses
// to what lies under it.
TEST_F(StylesTest, HiddenElementsKeepTheirRoomAndElementsNotDisplayedTakeNone) {
    auto& top = Add(std::make_unique<Toolkit::Label>("Top"));
    auto& gone = Add(std::make_unique<Toolkit::Button>("Gone"));
    gone.GetStyle().display = Toolkit::Display::None;
    auto& hidden = Add(std::make_unique<Toolkit::Button>("Hidden"));
    hidden.GetStyle().visibility = Toolkit::Visibility::Hidden;
    // A colour to search for: one green vertex in the element's room would show that it was drawn
    // after all.
    hidden.GetStyle().color = Platform::Color::Green();
    auto& bottom = Add(std::make_unique<Toolkit::Label>("Bottom"));
    int hiddenPresses = 0;
    const Subscription pressed = hidden.Clicked().Subscribe([&] { ++hiddenPresses; });
    int rootPresses = 0;
    const Subscription rootPressed = panel_.GetRoot().MouseDown().Subscribe([&](Toolkit::MouseEvent& event) {
        // Counts the press only if the root itself is its target, so a press that reaches the root
        // by way of a child does not pass for one that fell through.
        if (event.GetTarget() == &panel_.GetRoot()) {
            ++rootPresses;
        }
    });
    Frame();

    const float spacing = ::ImGui::GetStyle().ItemSpacing.y;
    EXPECT_FLOAT_EQ(hidden.GetLayout().height, ::ImGui::GetFrameHeight()); // from the first frame
    // One spacing between the two is what shows that the element between them takes no room. With
    // a spacing of 4 and a top label 13 high at y 0, the hidden button starts at 17; a row for the
    // other button would push it further down.
    EXPECT_FLOAT_EQ(hidden.GetLayout().y, top.GetLayout().y + top.GetLayout().height + spacing);
    EXPECT_FLOAT_EQ(bottom.GetLayout().y, hidden.GetLayout().y + hidden.GetLayout().height + spacing);
    EXPECT_FALSE(DrawnIn(Platform::Color::Green(), hidden.GetLayout(), GetOrigin()));

    // The point lies in the room the hidden button keeps, so the press has to go through it and
    // land on the root exactly once.
    Click(PointIn(hidden));
    EXPECT_EQ(hiddenPresses, 0);
    EXPECT_EQ(rootPresses, 1);
}

TEST_F(StylesTest, ColoursAndRowsFollowTheStyle) {
    auto& row = Add(std::make_unique<Toolkit::Element>("Row"));
    row.GetStyle().flexDirection = Toolkit::FlexDirection::Row;
    row.GetStyle().backgroundColor = Platform::Color{0.2f, 0.3f, 0.4f, 1.0f};
    auto& name = row.Add(std::make_unique<Toolkit::Label>("Name"));
    name.GetStyle().color = Platform::Color::Red();
    auto& wide = row.Add(std::make_unique<Toolkit::Button>("Wide"));
    // The only child of the row that grows, so it gets what the label, the fixed button and the
    // two spacings leave over.
    wide.GetStyle().flexGrow = 1.0f;
    auto& fixed = row.Add(std::make_unique<Toolkit::Button>("Fixed"));
    fixed.GetStyle().width = 90.0f;
    Frames(3);

    const float spacing = ::ImGui::GetStyle().ItemSpacing.x;
    // Moved into the same space as the layouts, which start at the origin.
    const float right = GetWindowContentRight() - GetOrigin().x;
    EXPECT_FLOAT_EQ(name.GetLayout().y, wide.GetLayout().y);
    EXPECT_NEAR(name.GetLayout().width, ::ImGui::CalcTextSize("Name").x, 0.5f);
    // With a right edge at 400, spacing 8 and a name 28 wide, the growing button starts at 36, the
    // fixed one at 310, and the growing one is 266 wide, ending at 302.
    EXPECT_NEAR(wide.GetLayout().x, name.GetLayout().x + name.GetLayout().width + spacing, 0.5f);
    EXPECT_FLOAT_EQ(fixed.GetLayout().width, 90.0f);
    EXPECT_NEAR(fixed.GetLayout().x + 90.0f, right, 0.5f);
    EXPECT_NEAR(wide.GetLayout().x + wide.GetLayout().width + spacing, fixed.GetLayout().x, 0.5f);
    EXPECT_TRUE(DrawnIn(Platform::Color::Red(), name.GetLayout(), GetOrigin()));
    EXPECT_TRUE(DrawnIn(*row.GetStyle().backgroundColor, row.GetLayout(), GetOrigin()));
}

TEST_F(StylesTest, StyleSheetsSetTheLabelColumn) {
    std::string error;
    // Both rules match the label inside the element named Wide. The second has the id and also
    // comes later, so 150 is expected there while the label outside it gets 80.
    const auto sheet = Toolkit::StyleSheet::Parse(
        R"({"rules": [{"selector": ".field-label", "style": {"width": 80}},
                      {"selector": "#Wide .field-label", "style": {"width": 150}}]})",
        &error);
    ASSERT_NE(sheet, nullptr) << error;
    panel_.GetRoot().AddStyleSheet(*sheet);
    auto& speed = Add(std::make_unique<Toolkit::FloatField>("Speed"));
    auto& wide =
        Add(std::make_unique<Toolkit::Element>("Wide")).Add(std::make_unique<Toolkit::FloatField>("Range"));
    Frames(2);

    const float spacing = ::ImGui::GetStyle().ItemSpacing.x;
    EXPECT_FLOAT_EQ(speed.GetLabelElement().GetLayout().width, 80.0f);
    // The input starts after the label column and one spacing: with a spacing of 8, 88 to the
    // right of the field's left edge, and 158 for the field under Wide.
    EXPECT_FLOAT_EQ(speed.GetInputElement().GetLayout().x, speed.GetLayout().x + 80.0f + spacing);
    EXPECT_FLOAT_EQ(wide.GetInputElement().GetLayout().x, wide.GetLayout().x + 150.0f + spacing);
}

// The editor colours a table's rows by a style class on the row element, which the table itself
// never draws: the row's background must still fill its line.
TEST_F(StylesTest, ATableRowTakesItsBackgroundFromItsStyleClass) {
    Common::UI::EnsureLoomworkResources();
    const Toolkit::StyleSheet* statusColours = Toolkit::Resources::LoadStyleSheet("Loomwork/StatusListView");
    ASSERT_NE(statusColours, nullptr);
    std::vector<std::unique_ptr<Platform::Object>> entries;
    // Three entries give the row under test a neighbour above and one below.
    entries.resize(3);
    for (auto& entry : entries) {
        entry = std::make_unique<Platform::Object>();
    }
    Toolkit::ItemsListOf<Platform::Object> source(entries);
    auto& table = Add(std::make_unique<Toolkit::MultiColumnListControl>());
    table.AddStyleSheet(*statusColours);
    for (const char* column : {"Name", "Score"}) {
        Toolkit::Column added;
        added.name = column;
        added.title = column;
        added.makeCell = [] { return std::make_unique<Toolkit::Label>("cell"); };
        table.AddColumn(std::move(added));
    }
    table.SetItemsSource(&source);
    table.GetStyle().height = 200.0f;
    Frames(2);
    // The row is fetched after frames have run with the source set, and the class goes on the live
    // row. Two more frames then draw it with its new style.
    Toolkit::Element& running = *table.GetRow(1);
    running.AddClass("running");
    Frames(2);

    // Read from the resolved style instead of written out here, so the sheet may change its colour
    // without breaking the test. Without a value there would be nothing to look for.
    const std::optional<Platform::Color> colour = running.ResolveStyle().backgroundColor;
    ASSERT_TRUE(colour.has_value());
    const Toolkit::Rect& line = running.GetLayout();
    ASSERT_GT(line.width, 0.0f);
    EXPECT_TRUE(DrawnIn(*colour, line, GetOrigin()));
    // Across the whole line, up to its last column.
    EXPECT_TRUE(
        DrawnIn(*colour, Toolkit::Rect{line.x + line.width - 2.0f, line.y, 4.0f, line.height}, GetOrigin()));
    // The box ends one unit early because DrawnIn counts its edges. If this row spans 0 to 20, the
    // coloured row's top corners at 20 would count as drawn in it; ending at 19 leaves them out.
    const Toolkit::Rect& above = table.GetRow(0)->GetLayout();
    EXPECT_FALSE(
        DrawnIn(*colour, Toolkit::Rect{above.x, above.y, above.width, above.height - 1.0f}, GetOrigin()));
}

TEST_F(StylesTest, AClickOnAFoldoutHeaderClosesItAndItsContentMakesRoom) {
    auto& foldout = Add(std::make_unique<Toolkit::Foldout>("Details"));
    foldout.GetContent().Add(std::make_unique<Toolkit::Label>("Inside"));
    auto& after = Add(std::make_unique<Toolkit::Label>("After"));
    Frames(2);
    const float open = after.GetLayout().y;

    // Near the left end of the header and halfway down it.
    Click(PointIn(foldout.GetLabelElement(), ImVec2(0.02f, 0.5f)));
    // One more frame, so that the label below is laid out with the foldout already closed.
    Frame();
    EXPECT_FALSE(foldout.GetValue());
    EXPECT_LT(after.GetLayout().y, open);

    // Opened again by value instead of by a click; the label must return to exactly where it was.
    foldout.SetValue(true);
    Frames(2);
    EXPECT_FLOAT_EQ(after.GetLayout().y, open);
}

} // namespace
} // namespace Vantorel::Adapters::ImGui::Testing
