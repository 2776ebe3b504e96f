/*
 * Checks the columns of the status lists and the target and score cells that fill them. The list
 * tests go through ListInPanel, change the fake items and read the text of the label found inside
 * each cell. After an item changes, a frame is run before the labels are read again. The score
 * cell also remembers the score it last showed, and that decides whether its label is rewritten.
 */
#include "editor/status/StatusFakes.h"
#include "vantorel/editor/status/ScoreTargetItemViews.h"
#include "vantorel/platform/toolkit/ContextMenu.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI::StatusFakes {
namespace {

using Platform::Toolkit::Label;
using ScoreCell = ScoreItemView<StatusItem>;
using TargetCell = TargetNameItemView<StatusItem>;

// Returns the names in column order, so comparing the result checks the order as well as the set.
std::vector<std::string> ColumnNames(const Platform::Toolkit::MultiColumnListControl& control) {
    std::vector<std::string> names;
    for (const Platform::Toolkit::Column& column : control.GetColumns()) {
        names.push_back(column.name);
    }
    return names;
}

Label& LabelOf(Platform::Toolkit::Element& cell) {
    return Require(cell.Query<Label>());
}

// Builds the menu from the cell's label, which is where the cell attaches it, and looks for the
// action by its visible text.
bool OffersRemove(Platform::Toolkit::Element& cell) {
    const Platform::Toolkit::ContextMenu menu = LabelOf(cell).BuildContextMenu();
    for (const auto& action : menu.GetActions()) {
        if (action.text == "Remove") {
            return true;
        }
    }
    return false;
}

// Score keeps 50 and does not stretch, while Target has no width and takes up the free space. A
// Target with a set width would fail here even if it also stretched.
TEST(MainTargetScoreListView, HasNameTargetScoreAndControlsWithAFixedScoreWidth) {
    StatusList list({Status::Start});
    ListInPanel<> shown(list);
    const auto& control = shown.Control();
    EXPECT_EQ(ColumnNames(control), (std::vector<std::string>{"Name", "Target", "Score", "Controls"}));
    const Platform::Toolkit::Column& target = Require(control.FindColumn("Target"));
    const Platform::Toolkit::Column& score = Require(control.FindColumn("Score"));
    EXPECT_EQ(target.title, "Target");
    EXPECT_TRUE(target.stretchable);
    EXPECT_FALSE(target.width.has_value());
    EXPECT_EQ(score.title, "Score");
    EXPECT_EQ(score.width, 50.0f);
    EXPECT_FALSE(score.stretchable);
    EXPECT_EQ(Require(control.FindColumn("Name")).title, "Name");
}

// Only the title differs in the type lists. The column is still named "Name", so FindColumn and
// cell lookups by name work alike for every list.
TEST(MainTargetScoreListView, TheTypeListsTitleTheirFirstColumnType) {
    StatusList list({Status::Start});
    ListInPanel<TypeList> typeList(list);
    ListInPanel<TypeTargetScoreList> typeTargetScoreList(list);
    EXPECT_EQ(ColumnNames(typeList.Control()), (std::vector<std::string>{"Name", "Controls"}));
    EXPECT_EQ(typeList.Control().GetColumns().front().title, "Type");
    EXPECT_EQ(ColumnNames(typeTargetScoreList.Control()),
              (std::vector<std::string>{"Name", "Target", "Score", "Controls"}));
    EXPECT_EQ(typeTargetScoreList.Control().GetColumns().front().title, "Type");
}

TEST(MainTargetScoreListView, TheCellsItMakesShowTheItemsTargetAndScoreAndOfferRemove) {
    StatusList list({Status::Start, Status::Start});
    list.Item(0).SetScore(0.5f);
    list.Item(0).SetTargetName("Ogre");
    list.Item(1).SetScore(0.25f);
    ListInPanel<> shown(list);

    // This reference is used again after the update below, so the same cell must still show item 0
    // by then.
    auto& score = shown.Cell<ScoreCell>(0, "Score");
    EXPECT_EQ(LabelOf(score).GetText(), "0.500");
    EXPECT_EQ(LabelOf(score).GetStyle().textAlign, Platform::Toolkit::TextAlign::MiddleCenter);
    EXPECT_EQ(LabelOf(shown.Cell<TargetCell>(0, "Target")).GetText(), "Ogre");
    EXPECT_EQ(LabelOf(shown.Cell<ScoreCell>(1, "Score")).GetText(), "0.250");
    EXPECT_EQ(LabelOf(shown.Cell<TargetCell>(1, "Target")).GetText(), "");
    EXPECT_TRUE(OffersRemove(score));
    EXPECT_TRUE(OffersRemove(shown.Cell<TargetCell>(0, "Target")));

    list.Item(0).SetTargetName("Troll");
    list.Item(0).SetScore(0.75f);
    shown.Frame();
    EXPECT_EQ(LabelOf(shown.Cell<TargetCell>(0, "Target")).GetText(), "Troll");
    EXPECT_EQ(LabelOf(score).GetText(), "0.750");
}

TEST(ScoreItemView, AScoreThatBarelyMovedLeavesTheLabelAlone) {
    StatusList list({Status::Start});
    list.Item(0).SetScore(0.5f);
    ListInPanel<> shown(list);
    auto& score = shown.Cell<ScoreCell>(0, "Score");
    Label& label = LabelOf(score);
    // The marker text reveals whether the cell wrote to its label, which comparing scores could
    // not show.
    label.SetText("untouched");

    // A move of 0.000005 counts as no change: the label is not written and the cell keeps 0.5 as
    // its score.
    list.Item(0).SetScore(0.5f + 5e-6f);
    shown.Frame();
    EXPECT_EQ(label.GetText(), "untouched");
    EXPECT_EQ(score.GetScore(), 0.5f);

    // A move of 0.0004 does count. The text still rounds to "0.500", so only the lost marker and
    // the stored 0.5004 prove the update.
    list.Item(0).SetScore(0.5004f);
    shown.Frame();
    EXPECT_EQ(label.GetText(), "0.500");
    EXPECT_EQ(score.GetScore(), 0.5004f);
}

TEST(ScoreItemView, FormatsFixedPointWithThreeDecimals) {
    struct Case {
        float score;
        const char* shown;
    };
    // The third decimal is rounded, not cut: 0.9996 carries over to "1.000" and 1234.5678 becomes
    // "1234.568", while 0.12345 gives "0.123".
    for (const Case& test : {Case{0.5f, "0.500"}, Case{1.0f, "1.000"}, Case{0.12345f, "0.123"},
                             Case{0.9996f, "1.000"}, Case{-2.5f, "-2.500"}, Case{1234.5678f, "1234.568"}}) {
        EXPECT_EQ(FormatScore(test.score), test.shown) << test.score;
    }
    // The largest float has 39 digits before the point; with the point and three decimals that
    // makes 43 characters, so long values must not be cut short.
    EXPECT_EQ(FormatScore(std::numeric_limits<float>::max()).size(), 43U);
}

TEST(ScoreItemView, WithRemovalOffItsLabelHasNoMenu) {
    StatusList list({Status::Start});
    // Here the cell is made without a list. Passing false leaves the label without any menu, and
    // UpdateView alone is enough to fill in the text.
    auto cell = Common::UI::CreateView<ScoreCell>(false);
    cell->UpdateView(&list.Item(0));
    EXPECT_FALSE(LabelOf(*cell).HasContextMenu());
    EXPECT_EQ(LabelOf(*cell).GetText(), "0.000");
}

} // namespace
} // namespace Vantorel::Cognara::UI::StatusFakes
