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
        fixed.GetStyle().minWidth = 40.0f;

        view.DragDivider(test.drag);
        EXPECT_EQ(view.GetFixedPane(), &fixed);
        EXPECT_EQ(view.GetFixedPaneDimension(), test.expected);
        const Style& style = fixed.GetStyle();
        EXPECT_EQ(test.orientation == SplitOrientation::Horizontal ? style.width : style.height,
                  test.expected);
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
    element.SetLayout({10.0f, 10.0f, 4.0f, 2.0f});
    element.Paint(painter);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"begin", "move 0,0", "line 4,2", "stroke"}));
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
