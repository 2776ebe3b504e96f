/*
 * Checks the state that container elements keep when plain calls drive them. Children are handed
 * over as unique_ptr and Add returns a reference, so a test holds references into a tree that its
 * container owns. In the split view tests the constructor or DragDivider sets the size wanted for
 * the fixed pane, and ResolveFixedPaneDimension fits it to a given room without storing the
 * result. Once SetLayout has given the view a box, a drag is limited by that room too.
 */
#include "ToolkitTestSupport.h"

#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {
namespace {

TEST(Containers, AFoldoutHidesItsBodyWhileClosed) {
    Foldout foldout("Details");
    EXPECT_TRUE(foldout.GetValue());
    EXPECT_EQ(&foldout.GetContentContainer(), &foldout.GetContent());
    foldout.SetValue(false);
    EXPECT_EQ(foldout.GetContent().GetStyle().display, Display::None);
    foldout.SetValue(true);
    EXPECT_FALSE(foldout.GetContent().GetStyle().display.has_value());
    EXPECT_EQ(foldout.GetText(), "Details");
}

TEST(Containers, TheFirstTabIsActiveUntilAnotherIsActivated) {
    TabView view;
    EXPECT_EQ(view.GetActiveTab(), nullptr);
    view.Add(std::make_unique<Element>("not a tab"));
    Tab& first = view.Add(std::make_unique<Tab>("First"));
    Tab& second = view.Add(std::make_unique<Tab>("Second"));
    EXPECT_EQ(view.GetActiveTab(), &first);

    std::vector<std::string> heard;
    auto changed = view.ActiveTabChanged().Subscribe([&](Tab& tab) { heard.push_back(tab.GetLabel()); });
    // Activating the tab that is already active, or one the view does not hold, changes nothing
    // and is not announced, which leaves one entry for three calls.
    view.Activate(first);
    view.Activate(second);
    Tab stranger("Stranger");
    view.Activate(stranger);
    EXPECT_EQ(view.GetActiveTab(), &second);
    EXPECT_EQ(heard, std::vector<std::string>{"Second"});

    view.Remove(second);
    EXPECT_EQ(view.GetActiveTab(), &first);
}

TEST(Containers, DraggingTheDividerResizesTheFixedPaneWithinItsMinimum) {
    struct Case {
        // The index decides the sign of a drag: with a start of 200 and a drag of 50, pane 0 grows
        // to 250, while pane 1, on the far side of the divider, shrinks to 150.
        std::size_t fixedIndex;
        SplitOrientation orientation;
        float drag;
        float expected;
    };
    for (const Case& test : {Case{0, SplitOrientation::Horizontal, 50.0f, 250.0f},
                             Case{1, SplitOrientation::Horizontal, 50.0f, 150.0f},
                             Case{0, SplitOrientation::Horizontal, -500.0f, 40.0f}, // held at its minimum
                             Case{1, SplitOrientation::Vertical, -30.0f, 230.0f},
                             Case{0, SplitOrientation::Vertical, -500.0f, 0.0f}}) { // never below none
        TwoPaneSplitView view(test.fixedIndex, 200.0f, test.orientation);
        EXPECT_EQ(view.GetFixedPane(), nullptr);
        view.DragDivider(10.0f); // no panes yet: nothing to drag
        Element& first = view.Add(std::make_unique<Element>("first"));
        Element& second = view.Add(std::make_unique<Element>("second"));
        Element& fixed = test.fixedIndex == 0 ? first : second;
        // Set in the vertical cases too, where it must not count: there 200 - 500 stops at 0,
        // while the horizontal case stops at 40.
        fixed.GetStyle().minWidth = 40.0f;

        // Without a layout the room is unknown, so only the fixed pane's own minimum limits the
        // drag.
        view.DragDivider(test.drag);
        EXPECT_EQ(view.GetFixedPane(), &fixed);
        EXPECT_EQ(view.GetFixedPaneDimension(), test.expected);
        const Style& style = fixed.GetStyle();
        EXPECT_EQ(test.orientation == SplitOrientation::Horizontal ? style.width : style.height,
                  test.expected);
    }
}

// A remembered pane width wider than the view has room for gives way, so that the other pane keeps
// its minimum; the width chosen is kept for a view that has the room again.
TEST(Containers, TheFixedPaneGivesWayToTheOtherPanesMinimum) {
    // The literal rooms below suit a default between 100 and 300: for a room of 400, 400 -
    // kDefault has to lie between the fixed pane's minimum of 100 and its wanted 300.
    constexpr float kDefault = TwoPaneSplitView::MinFlexiblePaneDimension;
    constexpr float kDivider = TwoPaneSplitView::DividerThickness;
    TwoPaneSplitView view(0, 300.0f, SplitOrientation::Horizontal);
    Element& fixed = view.Add(std::make_unique<Element>("fixed"));
    Element& other = view.Add(std::make_unique<Element>("other"));
    fixed.GetStyle().minWidth = 100.0f;

    // The argument is the room for both panes without the divider. The fixed pane gets what it
    // wants as long as the other keeps its minimum, and otherwise the remainder.
    EXPECT_EQ(view.ResolveFixedPaneDimension(700.0f), 300.0f);
    EXPECT_EQ(view.ResolveFixedPaneDimension(400.0f), 400.0f - kDefault);
    // Less than both minimums: shared in proportion to them.
    EXPECT_FLOAT_EQ(view.ResolveFixedPaneDimension(125.0f), 125.0f * 100.0f / (100.0f + kDefault));
    EXPECT_EQ(view.GetFixedPaneDimension(), 300.0f);

    other.GetStyle().minWidth = 50.0f; // its own minimum, even a small one, comes first
    EXPECT_EQ(view.ResolveFixedPaneDimension(320.0f), 270.0f);
    other.GetStyle().minWidth.reset();

    // A split view held by the other pane needs room for both of its own panes; short of room, the
    // two fixed panes shrink alike, and a drag moves the divider as far as the mouse went.
    auto& nested = other.Add(std::make_unique<TwoPaneSplitView>(0, 300.0f, SplitOrientation::Horizontal));
    nested.Add(std::make_unique<Element>("nested fixed")).GetStyle().minWidth = 100.0f;
    nested.Add(std::make_unique<Element>("nested other"));
    EXPECT_EQ(nested.GetMinimumDimension(), 100.0f + kDivider + kDefault);
    EXPECT_EQ(nested.GetPreferredDimension(), 300.0f + kDivider + kDefault);
    EXPECT_EQ(view.ResolveFixedPaneDimension(300.0f + nested.GetPreferredDimension()), 300.0f);
    for (const float room : {700.0f, 500.0f}) {
        SCOPED_TRACE(room);
        const float outer = view.ResolveFixedPaneDimension(room);
        EXPECT_LT(outer, 300.0f);
        EXPECT_GE(outer, 100.0f);
        // Both fixed panes want 300 and may shrink to 100, so a shortage falls on them equally.
        // The nested view resolves in what the outer pane leaves, less the nested view's own
        // divider.
        EXPECT_FLOAT_EQ(nested.ResolveFixedPaneDimension(room - outer - kDivider), outer);
    }
    // The layout includes the divider, so the panes share 700 and the drags below start from the
    // size resolved for that room.
    view.SetLayout(Rect{0.0f, 0.0f, 700.0f + kDivider, 300.0f});
    const float shown = view.ResolveFixedPaneDimension(700.0f);
    view.DragDivider(10.0f);
    EXPECT_NEAR(view.ResolveFixedPaneDimension(700.0f), shown + 10.0f, 0.01f);
    view.DragDivider(-30.0f);
    EXPECT_NEAR(view.ResolveFixedPaneDimension(700.0f), shown - 20.0f, 0.01f);
    nested.GetStyle().display = Display::None; // hidden, it needs nothing
    EXPECT_FLOAT_EQ(view.ResolveFixedPaneDimension(400.0f), 400.0f - kDefault);

    // Stacked panes read heights.
    TwoPaneSplitView stacked(1, 350.0f, SplitOrientation::Vertical);
    // Pane 1 is the fixed one here, so the bottom gives way to the top's minimum height: 400 - 80
    // = 320. The bottom's minimum width of 500 plays no part in a vertical split.
    stacked.Add(std::make_unique<Element>("top")).GetStyle().minHeight = 80.0f;
    stacked.Add(std::make_unique<Element>("bottom")).GetStyle().minWidth = 500.0f;
    EXPECT_EQ(stacked.ResolveFixedPaneDimension(400.0f), 320.0f);
}

// Once laid out, a drag starts from the size the pane is drawn at and never pushes the other pane
// below its minimum.
TEST(Containers, DraggingTheDividerStaysWithinTheRoomOfTheLastLayout) {
    constexpr float kDefault = TwoPaneSplitView::MinFlexiblePaneDimension;
    constexpr float kDivider = TwoPaneSplitView::DividerThickness;
    struct Case {
        const char* name;
        float room;
        float drag;
        float expected;
    };
    // With 600 of room the pane is drawn at its 300, and 40 more gives 340. With 350 it is drawn
    // at 350 - kDefault, so a drag of -20 counts from there and not from 300, and a drag of 20
    // finds no room to grow.
    for (const Case& test : {Case{"within the room", 600.0f, 40.0f, 340.0f},
                             Case{"past the other pane's minimum", 600.0f, 400.0f, 600.0f - kDefault},
                             Case{"from a pane drawn narrower", 350.0f, -20.0f, 350.0f - kDefault - 20.0f},
                             Case{"growing a pane drawn narrower", 350.0f, 20.0f, 350.0f - kDefault},
                             Case{"at its own minimum", 200.0f, -100.0f, 40.0f}}) {
        SCOPED_TRACE(test.name);
        TwoPaneSplitView view(0, 300.0f, SplitOrientation::Horizontal);
        view.GetStyle().paddingLeft = 4.0f;
        view.Add(std::make_unique<Element>("first")).GetStyle().minWidth = 40.0f;
        view.Add(std::make_unique<Element>("second"));
        // Adds the divider and the left padding, so that exactly `room` is left for the two panes.
        view.SetLayout(Rect{0.0f, 0.0f, test.room + kDivider + 4.0f, 300.0f});
        view.DragDivider(test.drag);
        EXPECT_FLOAT_EQ(view.GetFixedPaneDimension(), test.expected);
    }
}

TEST(ContextMenus, BuildersFillTheMenuInOrderAndOnlyEnabledActionsRun) {
    Panel panel;
    Element& element = panel.GetRoot().Add(std::make_unique<Element>());
    EXPECT_FALSE(element.HasContextMenu());
    std::vector<std::string> ran;
    element.AddContextMenuBuilder([&](ContextMenu& menu) {
        menu.Append("Rename", [&] { ran.emplace_back("rename"); });
        menu.Append(
            "Paste", [&] { ran.emplace_back("paste"); }, false);
    });
    element.AddContextMenuBuilder([&](ContextMenu& menu) {
        // Inserting at 0 puts this entry first although its builder runs second, so the order is
        // Delete, Rename, Paste.
        menu.Insert(0, "Delete", [&] {
            element.RemoveFromParent(); // the action removes the element that built the menu
            ran.emplace_back("delete");
        });
    });
    ContextMenu menu = element.BuildContextMenu();
    ASSERT_EQ(menu.GetActions().size(), 3u);
    EXPECT_EQ(menu.GetActions()[0].text, "Delete");
    menu.Choose(2); // disabled
    menu.Choose(1);
    menu.Choose(7);
    menu.Choose(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"rename", "delete"}));
    EXPECT_EQ(panel.GetRoot().GetChildCount(), 0u);
}

TEST(Painting, ThePaintRoutineDrawsOverTheLayout) {
    Element element;
    Testing::RecordingPainter painter;
    element.Paint(painter); // no routine: nothing
    const auto version = element.GetRepaintVersion();
    element.SetPaint([](Painter2D& paint, const Rect& box) {
        paint.BeginPath();
        paint.MoveTo({0.0f, 0.0f});
        paint.LineTo({box.width, box.height});
        paint.Stroke();
    });
    EXPECT_GT(element.GetRepaintVersion(), version);
    // The routine reads only the width and height of the box, so the origin of 10,10 does not show
    // in the recorded calls.
    element.SetLayout({10.0f, 10.0f, 4.0f, 2.0f});
    element.Paint(painter);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"begin", "move 0,0", "line 4,2", "stroke"}));
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
