/*
 * Checks how list views keep three parties in step: the list view model, the toolkit control and
 * the cells in its rows. Most tests build a ListFixture, which binds a list and runs two panel
 * updates, then act on one party with a click, a drag, a button or a call on the list, and read
 * the result from the others. Selection and item order are compared straight after the act, while
 * rows and cells are read after further updates, since the binding to the items brings rows up to
 * date there. The last two tests derive small list views for the one-column and the name-and-value
 * layouts.
 */
#include "ui/listviews/ListViewFixture.h"
#include "vantorel/ui/listviews/ListViewCustomBinding.h"
#include "vantorel/ui/listviews/NameValueListView.h"
#include "vantorel/ui/listviews/OneColumnListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantorel::Tests::UiFakes {
namespace {

using Common::UI::CreateView;
using Common::UI::ListViewCustomBinding;
using Platform::Toolkit::BindingResult;
using Platform::Toolkit::IItemsList;

std::vector<std::string> Names(const FakeList& list) {
    std::vector<std::string> names;
    for (const auto& item : list.GetItems()) {
        names.push_back(item->GetName());
    }
    return names;
}

TEST(ListView, TheControlSharesTheListViewModelsOwnListAndItsCellsShowTheItems) {
    ListFixture fixture;
    // Compares pointers: the view hands the control the very list that the view model exposes as
    // "Items", not a copy that would have to be kept in step.
    EXPECT_EQ(fixture.view.GetItems(), fixture.list.GetProperty("Items").TryGet<IItemsList>());
    EXPECT_EQ(fixture.Control().GetRows().size(), 4u);
    FakeNameCell& cell = Require(fixture.CellAt(2));
    EXPECT_EQ(cell.GetViewModel(), &fixture.list.Item(2));
    EXPECT_EQ(cell.GetRootView(), fixture.root.get());

    const auto& columns = fixture.Control().GetColumns();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].name, "Name");
    EXPECT_EQ(columns[0].title, "Name");
    EXPECT_TRUE(columns[0].stretchable);
    EXPECT_EQ(columns[1].name, "Controls");
    EXPECT_EQ(columns[1].title, "");
    EXPECT_NE(fixture.CellAt<FakeControlsCell>(0, "Controls"), nullptr);
    EXPECT_EQ(fixture.Control().GetFixedItemHeight(), Platform::Toolkit::BaseListControl::DefaultItemHeight);
}

TEST(ListView, TheItemsBindingMakesRowsFollowTheCountOnly) {
    ListFixture fixture;
    Platform::Toolkit::Binding* binding =
        &Require(fixture.Control().GetBinding(Common::UI::ListViewDefaults::CustomBindingId));
    // The fixture has already run two updates, so this result belongs to the second one. A Failure
    // with an empty message is how the binding reports that nothing changed; a real error carries
    // a text.
    EXPECT_EQ(binding->GetLastResult().status, BindingResult::Status::Failure); // nothing new since
    EXPECT_EQ(binding->GetLastResult().message, "");

    fixture.list.TryAddItem(std::make_unique<FakeItem>("E"));
    // The first update after the change makes the binding succeed, and the row count is read after
    // one more.
    fixture.panel.Update();
    EXPECT_EQ(binding->GetLastResult().status, BindingResult::Status::Success);
    fixture.panel.Update();
    EXPECT_EQ(fixture.Control().GetRows().size(), 5u);

    Platform::Toolkit::Element* firstRow = fixture.Control().GetRow(0);
    fixture.list.RemoveItemAt(4);
    fixture.Frame();
    EXPECT_EQ(fixture.Control().GetRows().size(), 4u);
    EXPECT_NE(fixture.Control().GetRow(0), firstRow); // rebuilt

    fixture.list.Item(0).SetName("Renamed"); // content alone: no rebuild
    Platform::Toolkit::Element* row = fixture.Control().GetRow(0);
    fixture.Frame();
    EXPECT_EQ(fixture.Control().GetRow(0), row);
    // The cast to a reference throws std::bad_cast if the cell's first child is no label, so a
    // changed cell layout fails here instead of reading through a null.
    EXPECT_EQ(dynamic_cast<Platform::Toolkit::Label&>(Require(fixture.CellAt(0)).GetChild(0)).GetText(),
              "Renamed");
}

TEST(ListView, TheItemsBindingOnAnElementThatIsNoListFailsAtEveryUpdate) {
    Platform::Toolkit::Panel panel;
    FakeList list({"A"});
    auto& element = panel.GetRoot().Add(std::make_unique<Platform::Toolkit::Element>());
    element.SetDataSource(&list);
    element.SetBinding("items",
                       std::make_unique<ListViewCustomBinding>(Platform::Toolkit::PropertyPath("Items")));
    // Two rounds show that the error comes back at each update and does not turn into the empty
    // message used for an unchanged list.
    for (int update = 0; update < 2; ++update) {
        panel.Update();
        const BindingResult& result = Require(element.GetBinding("items")).GetLastResult();
        EXPECT_EQ(result.status, BindingResult::Status::Failure);
        EXPECT_EQ(result.message, "'ListViewCustomBinding' should only be added to a 'ListView'");
    }
}

TEST(ListView, InTheInGameEditorRowsAre38PixelsAndARunningCopyHasNoRemoveButtons) {
    // The first flag is the in-game user interface, which sets the row height; the second is the
    // running copy, which takes the remove buttons away.
    ListFixture fixture({"A", "B"}, true, true);
    EXPECT_EQ(fixture.Control().GetFixedItemHeight(), 38.0f);
    Platform::Toolkit::Element& row = Require(fixture.Control().GetRow(0));
    Platform::Toolkit::Element& controls = Require(fixture.Control().GetCell(row, "Controls"));
    EXPECT_EQ(dynamic_cast<FakeControlsCell*>(&controls), nullptr);
    // The column still gets an element for the row, but a bare one without children.
    EXPECT_EQ(controls.GetChildCount(), 0u);
}

TEST(ListView, ClickingARowSelectsItInTheListViewModelAndClearingLeavesMinusTen) {
    ListFixture fixture;
    EXPECT_EQ(fixture.list.GetSelectedIndex(), 0); // a list without selection starts on its first row
    fixture.Control().ClickRow(2);
    EXPECT_EQ(fixture.list.GetSelectedIndex(), 2);
    EXPECT_EQ(fixture.view.GetSelectedItem(), &fixture.list.Item(2));
    EXPECT_EQ(fixture.view.selectionChanges.back(), 2);

    fixture.view.ClearSelection();
    // The two sides mark an empty selection differently: the list view model stores -10 while the
    // view reports -1. Code comparing the two must not expect equal numbers.
    EXPECT_EQ(fixture.list.GetSelectedIndex(), -10);
    EXPECT_EQ(fixture.view.GetSelectedIndex(), -1);
    // Puts the list view model out of step on purpose. Index 5 lies outside the four items, and
    // the control has nothing selected, so the -10 below can only come from ClearSelection writing
    // it again.
    fixture.list.SetSelectedIndex(5);
    fixture.view.ClearSelection(); // nothing selected: the hook still runs
    EXPECT_EQ(fixture.list.GetSelectedIndex(), -10);
}

TEST(ListView, TheSelectionStaysWithItsItemAsItemsComeAndGo) {
    ListFixture fixture;
    fixture.Control().ClickRow(2); // C
    // Removing A moves C from index 2 to 1; the selection follows the item, not the number.
    fixture.list.RemoveItemAt(0);
    EXPECT_EQ(fixture.view.GetSelectedIndex(), 1);
    EXPECT_EQ(Require(fixture.view.GetSelectedItem()).GetName(), "C");

    // The list is B C D at this point, and X at index 1 makes it B X C D, which pushes C back to
    // 2. The view's index and the stored one must both move.
    fixture.list.Insert(1, std::make_unique<FakeItem>("X")); // takes the selected row's place
    EXPECT_EQ(fixture.view.GetSelectedIndex(), 2);
    EXPECT_EQ(Require(fixture.view.GetSelectedItem()).GetName(), "C");
    EXPECT_EQ(fixture.list.GetSelectedIndex(), 2);

    // Starts at 0 so that a handler that never runs cannot pass for the expected -1.
    std::int32_t selectedWhileRemoving = 0;
    auto removing = fixture.list.ItemRemoving().Subscribe(
        [&](FakeItem* /*item*/) { selectedWhileRemoving = fixture.view.GetSelectedIndex(); });
    // Index 2 is C, the selected item itself. No neighbour takes over the selection.
    fixture.list.RemoveItemAt(2);
    EXPECT_EQ(selectedWhileRemoving, -1); // cleared before the row goes
    EXPECT_EQ(fixture.view.GetSelectedIndex(), -1);
    EXPECT_EQ(fixture.list.GetSelectedIndex(), -10);
}

TEST(ListView, TheFirstItemOfAnEmptyMainListIsSelected) {
    ListFixture fixture(std::vector<std::string>{});
    EXPECT_EQ(fixture.view.GetSelectedIndex(), -1);
    fixture.list.TryAddItem(std::make_unique<FakeItem>("A"));
    // The selection follows the added item at once, without a panel update in between.
    EXPECT_EQ(fixture.view.GetSelectedIndex(), 0);
    EXPECT_EQ(fixture.list.GetSelectedIndex(), 0);
}

TEST(ListView, RebindingRestoresTheListViewModelsSelection) {
    struct Case {
        std::vector<std::string> names;
        std::int32_t stored;
        std::int32_t selected;
    };
    // Each entry gives the names, the index stored in the list view model and the index the view
    // should show. A stored 2 is kept for three items; -1 and -10 both become 0 when there is a
    // first row to select, and -1 when the list is empty.
    const std::vector<Case> cases = {
        {{"A", "B", "C"}, 2, 2}, {{"A", "B"}, -1, 0}, {{"A", "B"}, -10, 0}, {{}, -1, -1}, {{}, -10, -1}};
    ListFixture fixture;
    // Row 3 lies past the end of each list in the cases, so a selection left over from the first
    // list cannot look like a right answer.
    fixture.Control().ClickRow(3);
    for (const Case& entry : cases) {
        FakeList other(entry.names);
        other.SetSelectedIndex(entry.stored);
        fixture.Bind(other);
        EXPECT_EQ(fixture.view.GetSelectedIndex(), entry.selected) << "stored " << entry.stored;
        // `other` dies at the end of this round, so the view goes back to the longer-lived list
        // first.
        fixture.Bind(fixture.list);
    }
}

TEST(ListView, DraggingARowTellsTheListViewModelOnceAndMovesTheEntryOnce) {
    ListFixture fixture;
    fixture.view.SetReorderable(true);
    EXPECT_EQ(fixture.Control().GetReorderMode(), Platform::Toolkit::ReorderMode::Animated);
    // D moves from row 3 to the front, giving D A B C. If the view model moved the entry again
    // after the control had done so, the names would read C D A B.
    fixture.Control().DragRow(3, 0);
    EXPECT_EQ(fixture.list.notifiedMoves, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 0}}));
    EXPECT_EQ(Names(fixture.list), (std::vector<std::string>{"D", "A", "B", "C"}));
    fixture.Frame();
    EXPECT_EQ(Require(fixture.CellAt(0)).GetViewModel(), &fixture.list.Item(0));
}

TEST(ListView, AVisibleRowFollowsItsItemWhenTheListIsReorderedFromElsewhere) {
    ListFixture fixture;
    // Turns A B C D into B C D A. Each of the four positions gets a different item, so a row left
    // on its old one is caught by the loop.
    fixture.list.MoveFromElsewhere(0, 3);
    fixture.Frame();
    for (std::size_t row = 0; row < 4; ++row) {
        EXPECT_EQ(Require(fixture.CellAt(row)).GetViewModel(), &fixture.list.Item(row)) << row;
    }
    // The view only hears of this move; reporting it back as a drag would make the view model
    // handle it twice.
    EXPECT_TRUE(fixture.list.notifiedMoves.empty());
}

TEST(ListView, ARemoveButtonMayRemoveItsOwnRow) {
    ListFixture fixture;
    // The pressed button sits in the row of the item it removes, B. Afterwards C is at index 1,
    // and the cell there must show it.
    Require(Require(fixture.CellAt<FakeControlsCell>(1, "Controls")).GetRemoveButton()).Press();
    fixture.Frame();
    EXPECT_EQ(Names(fixture.list), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(fixture.Control().GetRows().size(), 3u);
    EXPECT_EQ(Require(fixture.CellAt(1)).GetViewModel(), &fixture.list.Item(1));
}

TEST(ListView, AHandlerMayRemoveTheListViewWhileItsCellRemovesAnItem) {
    ListFixture fixture;
    // Destroys the list view, and with it the cell whose button is still being handled. After this
    // handler returns, the code that raised the event may no longer use the view, the control or
    // the cell, and `fixture.view` must not be used again either.
    auto removed = fixture.view.ItemRemoved().Subscribe(
        [&](FakeItem* /*item*/) { fixture.panel.GetRoot().Remove(fixture.view); });
    Require(Require(fixture.CellAt<FakeControlsCell>(0, "Controls")).GetRemoveButton()).Press();
    EXPECT_EQ(fixture.list.Count(), 3u);
    EXPECT_EQ(fixture.panel.GetRoot().GetChildCount(), 0u);
    fixture.panel.Update();
}

TEST(ListView, NothingIsTouchedOnceTheListViewModelOrTheViewIsGone) {
    ListFixture fixture;
    {
        FakeList doomed({"X", "Y"});
        // The list goes out of scope while it is still bound, and nobody tells the view. The view
        // has to notice by itself and answer null for both the view model and the items.
        fixture.Bind(doomed);
    }
    fixture.Frame();
    EXPECT_EQ(fixture.view.GetViewModel(), nullptr);
    EXPECT_EQ(fixture.view.GetItems(), nullptr);
    fixture.Bind(fixture.list);
    fixture.panel.GetRoot().Remove(fixture.view); // destroys the view with its control and cells
    fixture.panel.Update();
}

// Keeps every index that reaches OnBindItem, so the test can see which ones the base class lets
// through.
class OneColumnList : public Common::UI::OneColumnListView<FakeList, FakeItem, FakeRootView> {
public:
    OneColumnList()
        : OneColumnListView({}) {}
    std::vector<std::int32_t> bound;

protected:
    std::unique_ptr<Platform::Toolkit::Element> OnMakeItem() override {
        return CreateView<FakeNameCell>(false);
    }
    void OnBindItem(Platform::Toolkit::Element& element, std::int32_t index) override {
        bound.push_back(index);
        Common::UI::Detail::UpdateCell<FakeNameCell>(element, GetItemAt(index));
    }
};

TEST(ListView, AOneColumnListBindsOnlyIndicesInsideItsItems) {
    Platform::Toolkit::Panel panel;
    FakeList list({"A", "B"});
    auto root = CreateView<FakeRootView>();
    OneColumnList& view = panel.GetRoot().Add(CreateView<OneColumnList>());
    view.SetRootView(root.get());
    view.UpdateView(&list);
    Platform::Toolkit::ListControl& control = Require(view.GetListView());
    control.SetViewport(0.0f, 1000.0f);
    panel.Update();
    panel.Update();
    ASSERT_FALSE(view.bound.empty());
    EXPECT_TRUE(std::all_of(view.bound.begin(), view.bound.end(),
                            [](std::int32_t index) { return index == 0 || index == 1; }));
    // In a one-column list the row element is the cell itself, so it is cast directly without a
    // lookup by column name.
    EXPECT_EQ(Require(dynamic_cast<FakeNameCell*>(control.GetRow(1))).GetRootView(), root.get());

    Platform::Toolkit::Element spare;
    const std::size_t bindings = view.bound.size();
    // Calls the control's callback by hand with the first index past the end and with a negative
    // one. The range check comes before OnBindItem, so neither is added to `bound` and GetItemAt
    // is not reached with them.
    control.bindItem(spare, 2);
    control.bindItem(spare, -1);
    EXPECT_EQ(view.bound.size(), bindings);
}

} // namespace
} // namespace Vantorel::Tests::UiFakes

namespace Vantorel::Tests::UiFakes {
namespace {

class NameValueList : public Common::UI::NameValueListView<FakeList, FakeItem, FakeRootView> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override { return CreateView<FakeNameCell>(true); }
};

TEST(ListView, ANameValueListShowsNameValueAndControls) {
    Platform::Toolkit::Panel panel;
    FakeList list({"A"});
    // The type of this value decides which field the value cell builds: a 32-bit integer leads to
    // the IntegerField looked for at the end.
    list.Item(0).SetValueObject(Platform::Value::From(std::int32_t{3}));
    // No root view is set here; the columns and cells must appear without one.
    NameValueList& view = panel.GetRoot().Add(CreateView<NameValueList>());
    view.UpdateView(&list);
    panel.Update();
    const auto& columns = Require(view.GetListView()).GetColumns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].name, "Name");
    EXPECT_EQ(columns[1].name, "Value");
    EXPECT_EQ(columns[1].title, "Value");
    EXPECT_TRUE(columns[1].stretchable);
    EXPECT_EQ(columns[2].name, "Controls");
    Platform::Toolkit::Element& row = Require(view.GetListView()->GetRow(0));
    auto& cell = Require(dynamic_cast<NameValueList::ValueCell*>(view.GetListView()->GetCell(row, "Value")));
    EXPECT_NE(
        dynamic_cast<Platform::Toolkit::IntegerField*>(Require(cell.GetValueField()).GetValueFieldConcrete()),
        nullptr);
}

} // namespace
} // namespace Vantorel::Tests::UiFakes
