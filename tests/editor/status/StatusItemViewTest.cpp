/*
 * Drives lists of fake items through status changes and checks which classes end up on the rows
 * that show them. Most tests build a StatusList first and a ListInPanel over it second, then
 * change an item with SetStatus and read the row back through StatusClassesOf. The cell is what
 * listens to the item, but the classes land on the row around it, so a cell with no row shows
 * nothing. Delayed removals run on the panel's scheduler, and the tests move its clock with
 * Advance. Rebinding goes through UpdateView, either called directly or caused by scrolling.
 */
#include "editor/EditorFixture.h"
#include "editor/status/StatusFakes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/LoomworkResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantorel::Cognara::UI::StatusFakes {
namespace {

using Classes = std::vector<std::string>;

// Start has no class of its own, so the middle row is expected to be bare. Nothing is advanced
// first: the classes must be there as soon as the list is shown.
TEST(StatusNameItemView, ARowShowsItsItemsStatusFromTheFirstBinding) {
    StatusList list({Status::Running, Status::Start, Status::Aborted});
    ListInPanel<> shown(list);
    EXPECT_EQ(shown.StatusClassesOf(0), Classes{"running"});
    EXPECT_EQ(shown.StatusClassesOf(1), Classes{});
    EXPECT_EQ(shown.StatusClassesOf(2), Classes{"aborted"});
    // The row carries the class, not the cell.
    EXPECT_FALSE(shown.Cell(0).HasClass("running"));
}

// Running is not an ended status and so does not linger. There is no Advance between the change
// and the check, which means a swap that waited for the next frame would fail here.
TEST(StatusNameItemView, AnEndingTaskSwapsRunningForItsResultInTheSameCall) {
    StatusList list({Status::Running});
    ListInPanel<> shown(list);
    list.Item(0).SetStatus(Status::Success);
    EXPECT_EQ(shown.StatusClassesOf(0), Classes{"success"});
}

// A status that ended lingers for 100 ms once it changes again, unless it comes back in time.
struct LingerCase {
    const char* name;
    std::vector<Status> changes; // from Start, through the item's StatusChanged
    // The three lists are compared in order as well as content: a new class goes behind one that
    // still lingers, as in "success", "running".
    Classes shownAtOnce;
    Classes shownAt99;
    Classes shownAt100;
};

// For "success then running" the row holds both classes up to 99 ms and only "running" at 100 ms.
// In "failure then end" the new status has no class, so the row ends up empty. In "success back
// before the delay" the second Success has to call off the pending removal, or the class would
// vanish at 100 ms although the status is current again.
TEST(StatusNameItemView, AnEndedStatusLingersForAHundredMilliseconds) {
    const std::vector<LingerCase> cases = {
        {"success then running",
         {Status::Success, Status::Running},
         {"success", "running"},
         {"success", "running"},
         {"running"}},
        {"failure then end", {Status::Failure, Status::End}, {"failure"}, {"failure"}, {}},
        {"success back before the delay",
         {Status::Success, Status::Running, Status::Success},
         {"success"},
         {"success"},
         {"success"}},
        {"failure then success",
         {Status::Failure, Status::Success},
         {"failure", "success"},
         {"failure", "success"},
         {"success"}},
        {"start adds nothing", {Status::Start}, {}, {}, {}},
    };
    for (const LingerCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new list and panel for each case keep one case's pending removals and clock out of the
        // next.
        StatusList list({Status::Start});
        ListInPanel<> shown(list);
        // All changes are made at time zero, with no frame between them, so the delays below count
        // from the last change.
        for (Status status : test.changes) {
            list.Item(0).SetStatus(status);
        }
        EXPECT_EQ(shown.StatusClassesOf(0), test.shownAtOnce);
        // Checking at 99 ms and again after 1 ms more pins the delay from both sides: a shorter
        // one fails the first check, a longer one the second.
        shown.Advance(99.0);
        EXPECT_EQ(shown.StatusClassesOf(0), test.shownAt99);
        shown.Advance(1.0);
        EXPECT_EQ(shown.StatusClassesOf(0), test.shownAt100);
    }
}

TEST(StatusNameItemView, ARecycledCellShowsItsNewItemsStatusAtOnce) {
    StatusList list({Status::Running, Status::Success, Status::Failure, Status::Success});
    ListInPanel<> shown(list, 2);
    // The addresses are taken before scrolling, because they are the only way to tell a reused row
    // and cell from newly made ones that look the same.
    Platform::Toolkit::Element* firstRow = &shown.Row(0);
    WinnerCell* firstCell = &shown.Cell(0);

    // Scrolled by two rows, the rows of items 0 and 1 show items 2 and 3.
    shown.Control().SetViewport(2.0f * Platform::Toolkit::BaseListControl::DefaultItemHeight,
                                2.0f * Platform::Toolkit::BaseListControl::DefaultItemHeight);
    shown.Frame();
    // These two are assertions because the rest of the test only means something if item 0 has
    // lost its row and that same row now shows item 2.
    ASSERT_EQ(shown.Control().GetRow(0), nullptr);
    ASSERT_EQ(shown.Control().GetRowIndex(*firstRow), 2) << "the row was not reused";
    EXPECT_EQ(&shown.Cell(2), firstCell);
    // Rebinding drops the previous item's class without lingering: this row showed "running" for
    // item 0 a moment ago, and no time has been advanced.
    EXPECT_EQ(shown.StatusClassesOf(2), Classes{"failure"});
    EXPECT_EQ(shown.StatusClassesOf(3), Classes{"success"});

    // The cell now follows its new item only.
    list.Item(0).SetStatus(Status::Aborted);
    // Item 2 leaves Failure, an ended status, so "failure" lingers beside "running" until the 100
    // ms below have passed. Had the cell still followed item 0, "aborted" would appear here too.
    list.Item(2).SetStatus(Status::Running);
    shown.Advance(100.0);
    EXPECT_EQ(shown.StatusClassesOf(2), Classes{"running"});
    EXPECT_FALSE(list.Item(0).IsStatusWatched());
}

TEST(StatusNameItemView, BindingAnItemOfTheSameStatusChangesNoClass) {
    StatusList list({Status::Success, Status::Success});
    ListInPanel<> shown(list);
    WinnerCell& cell = shown.Cell(0);
    shown.Row(0).RemoveClass("success"); // so that a fresh add would show
    // The cell compares the new item's status with the one it already shows. Both are Success, so
    // it leaves the row alone and the class taken away by hand stays away.
    cell.UpdateView(&list.Item(1));
    EXPECT_EQ(shown.StatusClassesOf(0), Classes{});
    EXPECT_EQ(cell.GetCurrentStatus(), Status::Success);
}

TEST(StatusNameItemView, WithStatusDisabledACellNeitherWatchesNorShowsAStatus) {
    StatusList list({Status::Running});
    // The last argument turns status off for the cells. The cell's own status then stays at its
    // initial Start, even though the item is Running and later Failure.
    ListInPanel<> shown(list, 10, false);
    list.Item(0).SetStatus(Status::Failure);
    EXPECT_FALSE(list.Item(0).IsStatusWatched());
    EXPECT_EQ(shown.StatusClassesOf(0), Classes{});
    EXPECT_EQ(shown.Cell(0).GetCurrentStatus(), Status::Start);
}

TEST(StatusNameItemView, AnUnboundCellKeepsItsLastClassesAndStopsWatching) {
    StatusList list({Status::Failure});
    ListInPanel<> shown(list);
    // Binding null ends the subscription but does not clear the row, so the later change to
    // Running neither adds a class nor starts the removal of "failure".
    shown.Cell(0).UpdateView(nullptr);
    list.Item(0).SetStatus(Status::Running);
    EXPECT_EQ(shown.StatusClassesOf(0), Classes{"failure"});
    EXPECT_FALSE(list.Item(0).IsStatusWatched());
}

TEST(StatusNameItemView, ACellOutsideAnyRowIgnoresClassChangesAndItsTimerDiesWithIt) {
    StatusList list({Status::Success});
    Platform::Toolkit::Panel panel;
    // The cell is added straight to the panel's root, so there is no row to carry the classes. It
    // still tracks the status, and neither the root nor the cell itself may receive the class
    // instead.
    auto& cell = panel.GetRoot().Add(Common::UI::CreateView<WinnerCell>(true, false, false));
    cell.UpdateView(&list.Item(0));
    list.Item(0).SetStatus(Status::Failure); // schedules the removal of "success"
    EXPECT_EQ(cell.GetCurrentStatus(), Status::Failure);
    EXPECT_TRUE(panel.GetRoot().GetClasses().empty());
    EXPECT_FALSE(cell.HasClass("failure"));
    // The removal is scheduled even without a row. Asserting one pending entry first gives the
    // zero after Remove its meaning: the entry was cancelled, not merely never made.
    ASSERT_EQ(panel.GetScheduler().GetPendingCount(), 1U);
    panel.GetRoot().Remove(cell);
    EXPECT_EQ(panel.GetScheduler().GetPendingCount(), 0U);
}

TEST(StatusNameItemView, TheClassesAndTheStatusesConvertBothWays) {
    // Only these four statuses can make the round trip. Start and End have no class, so they could
    // not be told apart on the way back.
    for (Status status : {Status::Running, Status::Success, Status::Failure, Status::Aborted}) {
        EXPECT_EQ(StatusClasses::ConvertClassToStatus(StatusClasses::ConvertStatusToClass(status)), status);
    }
    EXPECT_EQ(StatusClasses::ConvertStatusToClass(Status::Start), "");
    EXPECT_EQ(StatusClasses::ConvertStatusToClass(Status::End), "");
    // A row can also carry classes that are not statuses, such as the winner mark; those convert
    // to Start.
    EXPECT_EQ(StatusClasses::ConvertClassToStatus("winner"), Status::Start);
}

TEST(StatusTypeNameItemView, ShowsTheTypeNameAndOffersOnlyRemove) {
    StatusList list({Status::Running});
    ListInPanel<TypeList> shown(list);
    auto& cell = shown.Cell<StatusTypeNameItemView<StatusItem>>(0);
    auto& label = Require(cell.Query<Platform::Toolkit::Label>());
    EXPECT_EQ(label.GetText(), "Type of Item 0");
    EXPECT_EQ(shown.StatusClassesOf(0), Classes{"running"});
    // A type's name is not edited from this list, so the cell has no rename field at all rather
    // than a disabled one.
    EXPECT_EQ(cell.GetRenameField(), nullptr);
}

TEST(WinnerStatusNameItemView, TheWinnerMarkGoesOnTheRowOnlyWhenItChanges) {
    StatusList list({Status::Start});
    ListInPanel<> shown(list);
    WinnerCell& cell = shown.Cell(0);
    std::vector<std::string> notified;
    auto watch = cell.BindablePropertyChanged().Subscribe(
        [&](std::string_view property) { notified.emplace_back(property); });

    EXPECT_TRUE(cell.SetProperty("IsWinner", Platform::Value::From(true)));
    EXPECT_TRUE(shown.Row(0).HasClass("winner"));
    // Setting the same value again still returns true, so the result does not say whether anything
    // changed. The single entry in the notified list shows that the second call was silent.
    EXPECT_TRUE(cell.SetProperty("IsWinner", Platform::Value::From(true)));
    EXPECT_EQ(notified, Classes{"IsWinner"});

    cell.UpdateView(&list.Item(0)); // rebinding in edit mode keeps the mark
    EXPECT_TRUE(cell.IsWinner());

    // The status lists' sheet marks the winner's text: a table draws the cells, not the row.
    Common::UI::EnsureLoomworkResources();
    // Label colours resolve against the sheets attached to the view, so the sheet must be added
    // before ResolveStyle is asked. The colour disappears again once the mark is cleared, which
    // ties it to the mark.
    shown.view.AddStyleSheet(
        Require(Platform::Toolkit::Resources::LoadStyleSheet(LoomworkResourcePaths::StatusListView)));
    EXPECT_TRUE(Require(cell.Query<Platform::Toolkit::Label>()).ResolveStyle().color.has_value());
    cell.SetIsWinner(false);
    EXPECT_FALSE(shown.Row(0).HasClass("winner"));
    EXPECT_FALSE(Require(cell.Query<Platform::Toolkit::Label>()).ResolveStyle().color.has_value());
}

class WinnerInRuntimeMode : public Fixtures::EditorFixture {};

// The mark is dropped when the cell is rebound with a root view in runtime mode, whereas a rebind
// in edit mode keeps it. SetRootView therefore has to come before UpdateView. Only the mark goes:
// the status class stays on the row.
TEST_F(WinnerInRuntimeMode, EnteringRuntimeModeClearsTheMark) {
    OpenSkirmish(true);
    StatusList list({Status::Running});
    ListInPanel<> shown(list);
    WinnerCell& cell = shown.Cell(0);
    cell.SetIsWinner(true);
    ASSERT_TRUE(shown.Row(0).HasClass("winner"));

    cell.SetRootView(&View());
    cell.UpdateView(&list.Item(0));
    EXPECT_FALSE(cell.IsWinner());
    EXPECT_FALSE(shown.Row(0).HasClass("winner"));
    EXPECT_EQ(shown.StatusClassesOf(0), Classes{"running"});
}

} // namespace
} // namespace Vantorel::Cognara::UI::StatusFakes
