#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {
namespace {

struct Entry : Object {
    explicit Entry(std::string entryName)
        : name(std::move(entryName)) {}
    std::string name;
};

// A list of labels over `entries`, in a panel, with its callbacks counted.
class ListControlTest : public testing::Test {
protected:
    explicit ListControlTest(std::size_t count = 100) {
        for (std::size_t index = 0; index < count; ++index) {
            entries_.push_back(std::make_unique<Entry>(std::to_string(index)));
        }
        list_.makeItem = [this] {
            ++made_;
            return std::make_unique<Label>();
        };
        list_.bindItem = [this](Element& row, std::int32_t index) {
            ++bound_;
            static_cast<Label&>(row).SetText(entries_.at(static_cast<std::size_t>(index))->name);
        };
        list_.unbindItem = [this](Element& row, std::int32_t) {
            ++unbound_;
            static_cast<Label&>(row).SetText("");
        };
        list_.destroyItem = [this](Element&) { ++destroyed_; };
        list_.SetItemsSource(&source_);
    }

    // The texts of the realised rows, in entry order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (Element* row : list_.GetRows()) {
            texts.push_back(static_cast<Label*>(row)->GetText());
        }
        return texts;
    }
    std::string RowText(std::size_t index) const {
        Element* row = list_.GetRow(index);
        return row != nullptr ? static_cast<Label*>(row)->GetText() : "(none)";
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    ItemsListOf<Entry> source_{entries_};
    int made_ = 0;
    int bound_ = 0;
    int unbound_ = 0;
    int destroyed_ = 0;
    Panel panel_;
    ListControl& list_ = panel_.GetRoot().Add(std::make_unique<ListControl>());
};

class LargeListTest : public ListControlTest {
protected:
    LargeListTest()
        : ListControlTest(10000) {}
};

TEST_F(LargeListTest, OnlyTheRowsInViewAreMadeAndScrollingReusesThem) {
    list_.SetViewport(0.0f, 10.5f * BaseListControl::DefaultItemHeight);
    panel_.Update();
    EXPECT_EQ(made_, 11);
    EXPECT_EQ(list_.GetRows().size(), 11u);
    EXPECT_EQ(RowText(10), "10");
    EXPECT_EQ(list_.GetRow(11), nullptr);
    EXPECT_TRUE(list_.GetRow(0)->HasClass(BaseListControl::RowClass));

    list_.SetViewport(5000.0f * BaseListControl::DefaultItemHeight,
                      10.5f * BaseListControl::DefaultItemHeight);
    panel_.Update();
    EXPECT_EQ(made_, 11); // the same rows, bound to other entries
    EXPECT_EQ(list_.GetRows().front(), list_.GetRow(5000));
    EXPECT_EQ(RowText(5010), "5010");
    EXPECT_EQ(list_.GetRow(0), nullptr);

    EXPECT_EQ(list_.GetRowIndex(*list_.GetRow(5003)), 5003);
    EXPECT_EQ(list_.GetRowIndex(list_), -1);

    list_.ScrollToItem(20); // above the view: it comes in at the top
    EXPECT_EQ(list_.GetScrollOffset(), 20 * BaseListControl::DefaultItemHeight);
    list_.ScrollToItem(40); // below: at the bottom
    EXPECT_EQ(list_.GetScrollOffset(), 30.5f * BaseListControl::DefaultItemHeight);
    list_.ScrollToItem(35); // in view: nothing moves
    EXPECT_EQ(list_.GetScrollOffset(), 30.5f * BaseListControl::DefaultItemHeight);

    list_.SetViewport(1e30f, 100.0f); // far past the end: nothing in view
    panel_.Update();
    EXPECT_TRUE(list_.GetRows().empty());
}

TEST_F(ListControlTest, BeforeAViewportIsReportedTheFirstRowsAreShown) {
    panel_.Update();
    EXPECT_EQ(list_.GetRows().size(), BaseListControl::DefaultRowCount);
    EXPECT_EQ(RowText(0), "0");
}

TEST_F(ListControlTest, AVisibleRowFollowsItsEntryWhenTheListIsReorderedElsewhere) {
    list_.SetViewport(0.0f, 3 * BaseListControl::DefaultItemHeight);
    panel_.Update();
    const int boundBefore = bound_;
    source_.Move(0, 2); // the view model moved it, not the list
    panel_.Update();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "0"}));
    EXPECT_EQ(bound_, boundBefore + 3);

    entries_[1] = std::make_unique<Entry>("new"); // replaced
    panel_.Update();
    EXPECT_EQ(RowText(1), "new");
    panel_.Update();
    EXPECT_EQ(bound_, boundBefore + 4); // nothing more to rebind
}

TEST_F(ListControlTest, DraggingARowMovesItsEntryAndTellsWhere) {
    list_.SetViewport(0.0f, 3 * BaseListControl::DefaultItemHeight);
    panel_.Update();
    std::vector<std::pair<int, int>> moves;
    auto moved = list_.ItemIndexChanged().Subscribe(
        [&](std::int32_t from, std::int32_t to) { moves.emplace_back(from, to); });
    list_.SetSelectedIndex(0);
    list_.DragRow(0, 2);
    EXPECT_TRUE(moves.empty()); // not reorderable

    list_.SetReorderable(true);
    list_.DragRow(0, 2);
    list_.DragRow(1, 500); // past the end
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(entries_[2]->name, "0");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "0"})); // rebound at once
    EXPECT_EQ(list_.GetSelectedIndex(), 2);                        // the selection stays with its entry
}

TEST_F(ListControlTest, SelectionIsOneEntryOrNone) {
    std::vector<Object*> heard;
    int events = 0;
    auto changed = list_.SelectionChanged().Subscribe([&](std::span<Object* const> selected) {
        ++events;
        heard.assign(selected.begin(), selected.end());
    });
    list_.ClickRow(3);
    EXPECT_EQ(list_.GetSelectedIndex(), 3);
    EXPECT_EQ(heard, std::vector<Object*>{entries_[3].get()});
    list_.SetSelectedIndex(3);
    EXPECT_EQ(events, 1);

    list_.SetSelectedIndex(100); // past the end clears
    EXPECT_EQ(list_.GetSelectedIndex(), -1);
    EXPECT_TRUE(heard.empty());
    list_.SetSelectedIndex(-5);
    EXPECT_EQ(events, 2);

    list_.SetSelectedIndexWithoutNotify(4);
    EXPECT_EQ(list_.GetSelectedItem(), entries_[4].get());
    list_.SetEnabled(false);
    list_.ClickRow(5);
    EXPECT_EQ(list_.GetSelectedIndex(), 4);
    EXPECT_EQ(events, 2);
}

TEST_F(ListControlTest, RefreshRebindsAndRebuildRemakes) {
    list_.SetViewport(0.0f, 2 * BaseListControl::DefaultItemHeight);
    panel_.Update();
    entries_[0]->name = "renamed";
    list_.RefreshItems();
    EXPECT_EQ(RowText(0), "renamed");
    EXPECT_EQ(made_, 2);

    list_.Rebuild();
    EXPECT_EQ(destroyed_, 2);
    EXPECT_EQ(unbound_, 4); // two by the refresh, two before the rows went
    EXPECT_TRUE(list_.GetRows().empty());
    panel_.Update();
    EXPECT_EQ(made_, 4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"renamed", "1"}));
}

TEST_F(ListControlTest, ANewSourceIsAnnouncedAndAGoneOneShowsNothing) {
    panel_.Update();
    int announced = 0;
    auto changed = list_.ItemsSourceChanged().Subscribe([&] { ++announced; });
    list_.SetItemsSource(&source_);
    EXPECT_EQ(announced, 0);

    auto other = std::make_unique<ItemsListOf<Entry>>(entries_);
    list_.SetItemsSource(other.get());
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(list_.GetRows().empty()); // the rows of the old source were let go
    panel_.Update();
    EXPECT_EQ(list_.GetRows().size(), BaseListControl::DefaultRowCount);

    other.reset();
    panel_.Update();
    EXPECT_TRUE(list_.GetRows().empty());
    EXPECT_EQ(list_.GetItemCount(), 0u);
}

TEST_F(ListControlTest, HandlersMayDestroyTheListOrTheRowThatRaisedTheirEvent) {
    // A button in each row rebuilds the list from its click; the click's other handlers still run.
    list_.makeItem = [this] {
        ++made_;
        return std::make_unique<Button>();
    };
    list_.bindItem = {};
    list_.unbindItem = {};
    list_.SetViewport(0.0f, 2 * BaseListControl::DefaultItemHeight);
    panel_.Update();
    auto& button = static_cast<Button&>(*list_.GetRow(0));
    auto rebuild = button.Clicked().Subscribe([this] { list_.Rebuild(); });
    bool stillHeard = false;
    auto after = button.Clicked().Subscribe([&] { stillHeard = true; });
    button.Press();
    EXPECT_TRUE(stillHeard);
    EXPECT_EQ(destroyed_, 2);

    // The list removes itself from its selection handler, and its rows are destroyed with it.
    panel_.Update();
    Handle<Element> list(&list_);
    auto remove =
        list_.SelectionChanged().Subscribe([this](std::span<Object* const>) { list_.RemoveFromParent(); });
    bool secondHeard = false;
    auto second = list_.SelectionChanged().Subscribe(
        [&](std::span<Object* const> selected) { secondHeard = selected.size() == 1; });
    list_.ClickRow(1);
    EXPECT_TRUE(secondHeard);
    EXPECT_FALSE(list);
    EXPECT_EQ(destroyed_, 4);
}

// Two columns, "name" and "index", each cell a label.
class MultiColumnTest : public testing::Test {
protected:
    MultiColumnTest() {
        for (int index = 0; index < 3; ++index) {
            entries_.push_back(std::make_unique<Entry>("entry " + std::to_string(index)));
        }
        list_.AddColumn(MakeColumn("name", [this](std::int32_t index) { return entries_[index]->name; }));
        list_.AddColumn(MakeColumn("index", [](std::int32_t index) { return std::to_string(index); }));
        list_.SetItemsSource(&source_);
    }

    Column MakeColumn(std::string name, const std::function<std::string(std::int32_t)>& text) {
        Column column;
        column.name = std::move(name);
        column.makeCell = [] { return std::make_unique<Label>(); };
        column.bindCell = [text](Element& cell, std::int32_t index) {
            static_cast<Label&>(cell).SetText(text(index));
        };
        column.destroyCell = [this, columnName = column.name](Element&) { destroyed_.push_back(columnName); };
        return column;
    }
    std::string CellText(std::size_t row, std::string_view column) const {
        Element* cell = list_.GetCell(*list_.GetRow(row), column);
        return cell != nullptr ? static_cast<Label*>(cell)->GetText() : "(none)";
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    ItemsListOf<Entry> source_{entries_};
    std::vector<std::string> destroyed_;
    Panel panel_;
    MultiColumnListControl& list_ = panel_.GetRoot().Add(std::make_unique<MultiColumnListControl>());
};

TEST_F(MultiColumnTest, EachRowHoldsACellPerColumnInColumnOrder) {
    panel_.Update();
    EXPECT_EQ(CellText(1, "name"), "entry 1");
    EXPECT_EQ(CellText(2, "index"), "2");
    EXPECT_EQ(list_.GetCell(*list_.GetRow(0), "missing"), nullptr);
    Label stranger;
    EXPECT_EQ(list_.GetCell(stranger, "name"), nullptr);
    EXPECT_EQ(list_.GetRow(0)->GetChild(1).GetName(), "index");

    list_.InsertColumn(0, MakeColumn("first", [](std::int32_t) { return std::string("x"); }));
    EXPECT_EQ(destroyed_.size(), 6u); // the old rows' cells, by the old columns
    panel_.Update();
    EXPECT_EQ(list_.GetRow(0)->GetChild(0).GetName(), "first");
    EXPECT_EQ(CellText(0, "first"), "x");
    EXPECT_EQ(CellText(0, "name"), "entry 0");
    EXPECT_NE(list_.FindColumn("index"), nullptr);
    EXPECT_THROW(list_.InsertColumn(9, Column{}), std::out_of_range);
}

TEST_F(MultiColumnTest, DestroyingTheListDestroysItsCells) {
    panel_.Update();
    destroyed_.clear();
    panel_.GetRoot().Clear();
    EXPECT_EQ(destroyed_.size(), 6u);
}

TEST(ListControl, DestroyingItCallsDestroyItemForItsRows) {
    std::vector<std::unique_ptr<Entry>> entries;
    entries.push_back(std::make_unique<Entry>("a"));
    ItemsListOf<Entry> source(entries);
    int destroyed = 0;
    {
        Panel panel;
        auto& list = panel.GetRoot().Add(std::make_unique<ListControl>());
        list.destroyItem = [&](Element&) { ++destroyed; };
        list.SetItemsSource(&source);
        panel.Update();
    }
    EXPECT_EQ(destroyed, 1);
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
