// Lists: rows only for the entries in view, selection by click, reordering by drag and drop.
#include "ImGuiHarness.h"

#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/ListControls.h"

#include <string>
#include <vector>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

// Named after its starting position by Fill(), so a list of names tells how entries have moved.
struct Entry : Platform::Object {
    explicit Entry(std::string entryName)
        : name(std::move(entryName)) {}
    std::string name;
};

// A list over entries that the fixture owns. The source refers to the entries vector and so is
// declared after it; the panel owns the list control, and the fixture keeps only a reference.
class ListTest : public ImGuiHarness {
protected:
    void Fill(std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            entries_.push_back(std::make_unique<Entry>(std::to_string(index)));
        }
        list_.makeItem = [] { return std::make_unique<Toolkit::Label>(); };
        // The cast holds because makeItem above makes nothing but labels. The text is read from
        // the entry at each bind, so a row shows a new entry only after it is bound again.
        list_.bindItem = [this](Toolkit::Element& row, std::int32_t index) {
            static_cast<Toolkit::Label&>(row).SetText(entries_.at(static_cast<std::size_t>(index))->name);
        };
        list_.SetItemsSource(&source_);
        // Room for ten rows, which the row counts expected below depend on.
        list_.GetStyle().height = 10.0f * Toolkit::BaseListControl::DefaultItemHeight;
    }

    // Reads the vector itself, not the rows, so it shows whether a drag changed the data.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : entries_) {
            names.push_back(entry->name);
        }
        return names;
    }

    // The realised rows' entry indexes, in order.
    std::vector<std::int32_t> RowIndexes() const {
        std::vector<std::int32_t> indexes;
        for (const Toolkit::Element* row : list_.GetRows()) {
            indexes.push_back(list_.GetRowIndex(*row));
        }
        return indexes;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    Toolkit::ItemsListOf<Entry> source_{entries_};
    Toolkit::ListControl& list_ = Add(std::make_unique<Toolkit::ListControl>());
};

TEST_F(ListTest, AClickSelectsARowAndADragMovesItsEntry) {
    Fill(5);
    list_.SetReorderable(true);
    // Rows and their layouts come from drawing, so they must be drawn before a test can point at
    // them.
    Frames(3);

    Click(PointIn(*list_.GetRow(1)));
    EXPECT_EQ(list_.GetSelectedIndex(), 1);

    // Dropped on the lower half of the fourth row, the first entry goes after it.
    Drag(PointIn(*list_.GetRow(0)), PointIn(*list_.GetRow(3), ImVec2(0.5f, 0.8f)));
    // "0" leaves the front, the next three move up, and it lands behind "3".
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "0", "4"}));
    // On the upper half of the first row, the last entry goes before it.
    Frames(2);
    // Row 4 still holds "4" after the first drag, and row 0 now holds "1".
    Drag(PointIn(*list_.GetRow(4)), PointIn(*list_.GetRow(0), ImVec2(0.5f, 0.2f)));
    EXPECT_EQ(Names(), (std::vector<std::string>{"4", "1", "2", "3", "0"}));
    Frames(2);
    // The rows have to follow the data: the first one now shows the entry dropped there.
    EXPECT_EQ(static_cast<Toolkit::Label*>(list_.GetRow(0))->GetText(), "4");
}

// The press reaches the row first: a field being edited elsewhere commits to its own entry before the
// selection moves on.
TEST_F(ListTest, APressOnARowCommitsAnEditBeforeTheSelectionChanges) {
    Fill(3);
    auto& name = Add(std::make_unique<Toolkit::TextField>("Name"));
    // A delayed field reports its value when the edit ends, not at each key, so the press on the
    // row is what commits it.
    name.SetDelayed(true);
    std::vector<std::string> seen;
    const Subscription committed =
        name.ValueChanged().Subscribe([&](const Toolkit::ChangeEvent<std::string>& change) {
            // Records the selection as it stands at the moment of the commit, which is how the
            // order of the two becomes visible.
            seen.push_back(change.newValue + " while " + std::to_string(list_.GetSelectedIndex()));
        });
    list_.SetSelectedIndex(0);
    Frames(3);

    // Near the right end of the input, inside its box.
    Click(PointIn(name.GetTextInput(), ImVec2(0.9f, 0.5f)));
    Type("x");
    Click(PointIn(*list_.GetRow(2)));
    // Had the selection moved first, this would read "x while 2".
    EXPECT_EQ(seen, std::vector<std::string>{"x while 0"});
    EXPECT_EQ(list_.GetSelectedIndex(), 2);
}

TEST_F(ListTest, TenThousandEntriesRealiseOnlyTheRowsInView) {
    Fill(10000);
    Frames(3);
    const std::vector<std::int32_t> first = RowIndexes();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    // Ten rows fill the height; the upper bound leaves room for two more, such as rows cut off at
    // an edge.
    EXPECT_LE(first.size(), 12u);
    EXPECT_GE(first.size(), 10u);

    // The wheel goes to what is under the mouse, so the mouse is put over the list a frame
    // earlier.
    MoveMouse(PointIn(list_));
    Frame();
    // Negative lines scroll towards the end.
    Wheel(-20.0f);
    Frames(3);
    const float offset = list_.GetScrollOffset();
    EXPECT_GT(offset, 100.0f);
    const std::vector<std::int32_t> scrolled = RowIndexes();
    ASSERT_FALSE(scrolled.empty());
    EXPECT_LE(scrolled.size(), 12u);
    // The cast drops the fraction: an offset of 4.5 row heights makes entry 4, half hidden, the
    // first row.
    EXPECT_EQ(scrolled.front(),
              static_cast<std::int32_t>(offset / Toolkit::BaseListControl::DefaultItemHeight));
    // What shows is what the entries say.
    const auto* top = static_cast<Toolkit::Label*>(list_.GetRow(static_cast<std::size_t>(scrolled.front())));
    // GetRow() was given the entry's index, not a position among the realised rows, and the
    // entry's name equals that index.
    EXPECT_EQ(top->GetText(), std::to_string(scrolled.front()));
}

TEST_F(ImGuiHarness, AMultiColumnListDrawsItsCellsUnderTheirHeadersAndSelectsRows) {
    std::vector<std::unique_ptr<Entry>> entries;
    for (const char* name : {"Guard", "Thief", "Cook"}) {
        entries.push_back(std::make_unique<Entry>(name));
    }
    Toolkit::ItemsListOf<Entry> source(entries);
    auto& table = Add(std::make_unique<Toolkit::MultiColumnListControl>());
    for (const char* column : {"Name", "Length"}) {
        Toolkit::Column added;
        added.name = column;
        added.title = column;
        added.makeCell = [] { return std::make_unique<Toolkit::Label>(); };
        // `column` is captured as a pointer to a string literal, which lives as long as the
        // program, so the binder may use it after the loop.
        added.bindCell = [&entries, column](Toolkit::Element& cell, std::int32_t index) {
            const std::string& name = entries.at(static_cast<std::size_t>(index))->name;
            // The second column shows the length of the name: 5 for "Guard", 4 for "Cook".
            static_cast<Toolkit::Label&>(cell).SetText(
                std::string(column) == "Name" ? name : std::to_string(name.size()));
        };
        table.AddColumn(std::move(added));
    }
    table.SetItemsSource(&source);
    table.GetStyle().height = 200.0f;
    Frames(3);

    // Checked with an assertion because the rows are dereferenced below.
    ASSERT_EQ(table.GetRows().size(), 3u);
    const Toolkit::Element& row = *table.GetRow(1);
    const Toolkit::Rect& name = table.GetCell(row, "Name")->GetLayout();
    const Toolkit::Rect& length = table.GetCell(row, "Length")->GetLayout();
    EXPECT_GT(name.width, 0.0f);
    // The cells of one row lie side by side without overlapping, at the same height.
    EXPECT_LE(name.x + name.width, length.x);
    EXPECT_FLOAT_EQ(name.y, length.y);
    EXPECT_GT(name.y, table.GetLayout().y + ::ImGui::GetTextLineHeight()); // under the header
    // Rows run downwards: the cell of row 0 lies above that of row 1.
    EXPECT_LT(table.GetCell(*table.GetRow(0), "Name")->GetLayout().y, name.y);

    // The click lands in the second column, so a press on any of the two cells has to select the
    // whole row.
    Click(PointIn(*table.GetCell(row, "Length")));
    EXPECT_EQ(table.GetSelectedIndex(), 1);
}

} // namespace
} // namespace Vantorel::Adapters::ImGui::Testing
