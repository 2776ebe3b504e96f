/*
 * Drives the name, type, value and remove cells of a list with mouse, key, focus and menu events
 * over fake items. A rename runs in steps: a double click or F2 swaps the label for a field, the
 * field takes the focus 100 ms later, and losing the focus writes the text to the item. Some tests
 * move items between those steps, to show that an edit or a menu action belongs to an item and not
 * to a row. Time passes when a test advances the panel's scheduler, and rows are rebound by a
 * frame, so the order of these calls matters.
 */
#include "ui/listviews/ListViewFixture.h"
#include "vantorel/platform/toolkit/ContextMenu.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/items/NameItemEditor.h"
#include "vantorel/ui/items/RemoveButton.h"
#include "vantorel/ui/items/ValueItemView.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Tests::UiFakes {
namespace {

using Common::UI::CreateView;
using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::ContextMenu;
using Platform::Toolkit::Key;
using Platform::Toolkit::Label;
using Platform::Toolkit::Milliseconds;

Label& NameLabelOf(FakeNameCell& cell) {
    return Require(cell.Query<Label>());
}

// Builds a new menu on each call, so the texts are what the label offers at that moment. No action
// is run.
std::vector<std::string> MenuTexts(Label& label) {
    std::vector<std::string> texts;
    const ContextMenu menu = label.BuildContextMenu();
    for (const ContextMenu::Action& action : menu.GetActions()) {
        texts.push_back(action.text);
    }
    return texts;
}

// Sends a single press that already carries the count of 2, without a first click.
void DoubleClick(Platform::Toolkit::Element& element) {
    Platform::Toolkit::MouseEvent press;
    press.clickCount = 2;
    element.SendMouseDown(press);
}

// Opens rename mode on the row by a double click and lets the field take the focus.
Platform::Toolkit::TextInput& StartRenaming(ListFixture& fixture, std::size_t row) {
    FakeNameCell& cell = Require(fixture.CellAt(row));
    DoubleClick(NameLabelOf(cell));
    // The field takes the focus after 100 ms. Without this wait, clearing the focus later would
    // take nothing from the field, and the typed name would not be committed.
    fixture.panel.GetScheduler().Advance(Milliseconds(100));
    return Require(cell.GetRenameField()).GetTextInput();
}

// List cells are bound again and again as rows are reused. If each binding added its entries anew,
// five bindings would give ten entries instead of two.
TEST(NameItemView, ItsMenuOffersRenameBeforeRemoveOnceHoweverOftenItIsBound) {
    FakeList list({"A"});
    auto cell = CreateView<FakeNameCell>(true);
    for (int binding = 0; binding < 5; ++binding) {
        cell->UpdateView(&list.Item(0));
    }
    EXPECT_EQ(MenuTexts(NameLabelOf(*cell)), (std::vector<std::string>{"Rename", "Remove"}));

    // With both options off, the menu is empty and the rename field is not even created.
    auto plain = CreateView<FakeNameCell>(false, false);
    plain->UpdateView(&list.Item(0));
    EXPECT_TRUE(MenuTexts(NameLabelOf(*plain)).empty());
    EXPECT_EQ(plain->GetRenameField(), nullptr);
}

// A missing field alone would not prove that the name is still visible, so the label's display
// style is checked as well.
TEST(NameItemView, ARunningCopyOffersNoRenameOrRemove) {
    ListFixture fixture({"A", "B"}, false, true);
    FakeNameCell& cell = Require(fixture.CellAt(0));
    Label& label = NameLabelOf(cell);
    EXPECT_TRUE(MenuTexts(label).empty());
    DoubleClick(label);
    label.SendKeyDown({});
    EXPECT_EQ(cell.GetRenameField(), nullptr);
    EXPECT_NE(label.GetStyle().display, Platform::Toolkit::Display::None);
}

TEST(NameItemView, F2RenamesOnlyTheSelectedItemAndTheFieldTakesTheFocusLater) {
    ListFixture fixture;
    ASSERT_EQ(fixture.list.GetSelectedIndex(), 0);
    Platform::Toolkit::KeyEvent f2;
    f2.key = Key::F2;

    // Row 0 is selected, so F2 on row 1 must do nothing. The field of row 1 exists all the same,
    // which is why the test asks whether it is displayed and not whether it is null.
    FakeNameCell& other = Require(fixture.CellAt(1));
    NameLabelOf(other).SendKeyDown(f2);
    EXPECT_FALSE(ElementExtension::IsDisplaying(Require(other.GetRenameField())));

    FakeNameCell& selected = Require(fixture.CellAt(0));
    NameLabelOf(selected).SendKeyDown(f2);
    Platform::Toolkit::TextField& field = Require(selected.GetRenameField());
    EXPECT_EQ(NameLabelOf(selected).GetStyle().display, Platform::Toolkit::Display::None);
    EXPECT_TRUE(ElementExtension::IsDisplaying(field));
    EXPECT_EQ(field.GetTextInput().GetText(), "A");
    // The two steps meet the delay exactly: at 99 ms the input is still without focus, and one
    // more millisecond makes it 100.
    fixture.panel.GetScheduler().Advance(Milliseconds(99));
    EXPECT_FALSE(field.GetTextInput().IsFocused());
    fixture.panel.GetScheduler().Advance(Milliseconds(1));
    EXPECT_TRUE(field.GetTextInput().IsFocused());
}

TEST(NameItemView, LosingTheFocusRenamesWithAnyTextThatIsNotEmpty) {
    struct Case {
        std::string typed;
        std::string name;
    };
    // "Renamed" is taken. An empty text leaves the name A, and so does "B", which the second item
    // already bears.
    for (const Case& entry : std::vector<Case>{{"Renamed", "Renamed"}, {"", "A"}, {"B", "A"}}) {
        // Each case gets a new fixture, so a rename in one case cannot change the names the next
        // one starts from.
        ListFixture fixture;
        Platform::Toolkit::TextInput& input = StartRenaming(fixture, 0);
        input.EditText(entry.typed);
        fixture.panel.ClearFocus();
        EXPECT_EQ(fixture.list.Item(0).GetName(), entry.name) << "typed '" << entry.typed << "'";
        FakeNameCell& cell = Require(fixture.CellAt(0));
        EXPECT_FALSE(ElementExtension::IsDisplaying(Require(cell.GetRenameField())));
        EXPECT_TRUE(ElementExtension::IsDisplaying(NameLabelOf(cell)));
        // The label is back as soon as the focus is lost, but its text is compared after a frame,
        // when the row has caught up with the item.
        fixture.Frame();
        EXPECT_EQ(NameLabelOf(cell).GetText(), entry.name);
    }
}

// The press on row 2 takes the focus and so commits the name before ClickRow moves the selection.
// If the name went to the selected item at commit time in the other order, C would become Zed.
TEST(NameItemView, TheTypedNameGoesToTheItemItWasTypedForWhenAClickSelectsAnotherRow) {
    ListFixture fixture;
    Platform::Toolkit::TextInput& input = StartRenaming(fixture, 0);
    input.EditText("Zed");
    NameLabelOf(Require(fixture.CellAt(2))).SendMouseDown({}); // the press takes the focus first
    fixture.Control().ClickRow(2);
    EXPECT_EQ(fixture.list.Item(0).GetName(), "Zed");
    EXPECT_EQ(fixture.list.Item(2).GetName(), "C");
    EXPECT_EQ(fixture.list.GetSelectedIndex(), 2);
}

TEST(NameItemView, TheTypedNameGoesToTheItemItWasTypedForWhenTheRowIsReboundMeanwhile) {
    ListFixture fixture;
    Platform::Toolkit::TextInput& input = StartRenaming(fixture, 0);
    // The reference is taken before the move, because index 0 means another item afterwards. The
    // list holds its items by pointer, so moving one does not invalidate the reference.
    FakeItem& typedFor = fixture.list.Item(0);
    // The order goes from A, B, C, D to B, C, D, A. The text typed next must still reach A, now
    // last, and leave B alone.
    fixture.list.MoveFromElsewhere(0, 3);
    fixture.Frame(); // row 0 now shows B
    input.EditText("Zed");
    fixture.panel.ClearFocus();
    EXPECT_EQ(typedFor.GetName(), "Zed");
    EXPECT_EQ(fixture.list.Item(0).GetName(), "B");
}

TEST(NameItemView, RemoveTakesTheItemTheMenuWasOpenedOn) {
    ListFixture fixture;
    // The menu is built while row 1 shows B and is kept across the move, as when a menu stays open
    // while the list changes.
    ContextMenu menu = NameLabelOf(Require(fixture.CellAt(1))).BuildContextMenu();
    fixture.list.MoveFromElsewhere(1, 3);
    fixture.Frame(); // row 1 now shows C
    // Action 1 is Remove, after Rename at 0. The list is now A, C, D, B; removing B leaves A, C,
    // D, whereas removing whatever row 1 shows would leave A, D, B.
    menu.Choose(1);
    fixture.Frame();
    std::vector<std::string> names;
    for (const auto& item : fixture.list.GetItems()) {
        names.push_back(item->GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "D"}));
}

class TypeCell : public Common::UI::TypeNameItemView<FakeItem, FakeRootView> {};

// A type name cannot be edited, so Remove stands alone in the menu, at index 0 instead of 1.
TEST(NameItemView, ATypeNameCellShowsTheTypeAndOnlyRemoves) {
    FakeList list({"A"});
    auto cell = CreateView<TypeCell>();
    cell->UpdateView(&list.Item(0));
    Label& label = Require(cell->Query<Label>());
    EXPECT_EQ(label.GetText(), "FakeItem");
    EXPECT_EQ(MenuTexts(label), (std::vector<std::string>{"Remove"}));
}

// Keeps each row the hook is called with, in a list and not a flag, so that a second call would
// show up as a second entry.
class RecordingCell : public Common::UI::DeletableItemView<FakeItem, FakeRootView> {
public:
    std::vector<Platform::Toolkit::Element*> initialised;

protected:
    void InitItemContainerView(Platform::Toolkit::Element& row) override { initialised.push_back(&row); }
};

// Outside a row the cell has no container, its index is -1 and the hook has not run. Once inside,
// asking twice must give the same row but run the hook once.
TEST(ItemView, TheRowHoldingACellIsFoundOnce) {
    auto cell = CreateView<RecordingCell>();
    EXPECT_EQ(cell->GetItemContainerView(), nullptr);
    EXPECT_TRUE(cell->initialised.empty());
    EXPECT_EQ(cell->GetIndex(), -1);
    EXPECT_EQ(cell->GetStyle().flexGrow, 1.0f);

    Platform::Toolkit::Element row;
    // The cell recognises its row by this class, so a bare element is enough and no list control
    // is needed. The box between them makes the search go past the direct parent.
    row.AddClass(Platform::Toolkit::BaseListControl::RowClass);
    auto& box = row.Add(std::make_unique<Platform::Toolkit::Element>());
    // The move leaves the unique pointer empty, so the test goes on with the reference that Add
    // returns.
    RecordingCell& inRow = box.Add(std::move(cell));
    EXPECT_EQ(inRow.GetItemContainerView(), &row);
    EXPECT_EQ(inRow.GetItemContainerView(), &row);
    EXPECT_EQ(inRow.initialised, (std::vector<Platform::Toolkit::Element*>{&row}));
}

TEST(ItemView, ARemoveButtonTakesItsStyleOnceHoweverOftenTheRootChanges) {
    FakeList list({"A", "B"});
    auto inGame = CreateView<FakeRootView>(true);
    auto outside = CreateView<FakeRootView>(false);
    auto cell = CreateView<FakeControlsCell>();
    Common::UI::RemoveButton& button = Require(cell->GetRemoveButton());
    EXPECT_TRUE(button.GetText().empty());
    // The root changes four times, null included. A style added on each change would leave more
    // than one sheet on the button.
    cell->SetRootView(inGame.get());
    cell->SetRootView(outside.get());
    cell->SetRootView(nullptr);
    cell->SetRootView(inGame.get());
    EXPECT_TRUE(button.HasClass("remove-button"));
    EXPECT_EQ(button.GetStyleSheets().size(), 1u);
    EXPECT_EQ(cell->GetStyle().alignItems, Platform::Toolkit::Align::Center);

    // Binds the cell to B at index 1, the item the button must remove. The count is asserted
    // before Item(0) is read.
    cell->UpdateView(&list.Item(1));
    button.Press();
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.Item(0).GetName(), "A");
}

TEST(ItemView, TemplatesMayHoldARemoveButton) {
    // Called first so that the lookup below does not depend on an earlier test having set up the
    // view resources.
    Common::UI::EnsureViewResources();
    EXPECT_TRUE(Platform::Toolkit::ElementTypes::IsRegistered("RemoveButton"));
    auto made = Platform::Toolkit::ElementTypes::Create("RemoveButton", {});
    EXPECT_NE(dynamic_cast<Common::UI::RemoveButton*>(made.get()), nullptr);
}

} // namespace
} // namespace Vantorel::Tests::UiFakes

namespace Vantorel::Tests::UiFakes {
namespace {

// A value cell that, as the editor's do, enables its field and binds it in edit mode.
class EditableValueCell : public Common::UI::ValueItemView<FakeItem, FakeRootView> {
protected:
    // Enabling comes before binding, and the runtime mode below undoes the two in reverse order.
    void OnEnableEditMode() override {
        EnableValueField();
        SetValueFieldBinding();
    }
    // The binding is cleared before the field is disabled, so a running copy shows the value
    // without accepting edits.
    void OnEnableRuntimeMode() override {
        ClearValueFieldBinding();
        DisableValueField();
    }
};

// A vector of floats has no control, so the cell stays without a field or child. A float gets a
// FloatField, which remains disabled in this plain cell because nothing here enables it.
TEST(ValueItemView, ShowsADisabledDelayedControlOnlyForATypeThatHasOne) {
    FakeItem noControl("A");
    noControl.SetValueObject(Platform::Value::From(std::vector<float>{1.0f}));
    FakeItem number("B");
    number.SetValueObject(Platform::Value::From(2.5f));

    auto cell = CreateView<Common::UI::ValueItemView<FakeItem, FakeRootView>>();
    cell->UpdateView(&noControl);
    EXPECT_EQ(cell->GetValueField(), nullptr);
    EXPECT_EQ(cell->GetChildCount(), 0u);

    // Bound twice to the same item on purpose: the child count below must still be 1, not 2.
    cell->UpdateView(&number);
    cell->UpdateView(&number);
    Common::UI::ValueField& field = Require(cell->GetValueField());
    EXPECT_EQ(cell->GetChildCount(), 1u);
    EXPECT_FALSE(field.IsEnabledSelf());
    EXPECT_TRUE(
        Require(dynamic_cast<Platform::Toolkit::FloatField*>(field.GetValueFieldConcrete())).IsDelayed());

    cell->UpdateView(nullptr);
    EXPECT_EQ(cell->GetValueField(), nullptr);
}

TEST(ValueItemView, AnEnabledBoundFieldEditsTheValueBothWays) {
    Platform::Toolkit::Panel panel;
    FakeItem number("B");
    number.SetValueObject(Platform::Value::From(2.5f));
    auto& cell = panel.GetRoot().Add(CreateView<EditableValueCell>());
    cell.UpdateView(&number);
    // The cell sits in a panel because the binding needs an update to carry the item's 2.5 into
    // the control.
    panel.Update();
    auto& control = Require(
        dynamic_cast<Platform::Toolkit::FloatField*>(Require(cell.GetValueField()).GetValueFieldConcrete()));
    EXPECT_TRUE(Require(cell.GetValueField()).IsEnabledSelf());
    EXPECT_EQ(control.GetValue(), 2.5f);
    control.GetTextInput().EditText("4");
    // The control is delayed, so editing the text is not enough; the commit is what sends 4
    // through the binding to the item.
    control.CommitText();
    EXPECT_EQ(number.GetValueObject().Get<float>(), 4.0f);
}

} // namespace
} // namespace Vantorel::Tests::UiFakes
