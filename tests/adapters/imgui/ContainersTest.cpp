// Tab views and split views through Dear ImGui's tab bars and child regions.
#include "ImGuiHarness.h"

#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <string>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

class TabViewTest : public ImGuiHarness {
protected:
    TabViewTest() {
        for (const char* name : {"First", "Second"}) {
            Toolkit::Tab& tab = tabs_.Add(std::make_unique<Toolkit::Tab>(name));
            Toolkit::Label& label = tab.Add(std::make_unique<Toolkit::Label>(std::string(name) + " page"));
            pages_.push_back(&label);
            pressed_.push_back(
                label.MouseDown().Subscribe([this, name](Toolkit::MouseEvent&) { lastPressed_ = name; }));
        }
    }

    // The tab header at `index`: tabs sit side by side from the view's top left, each as wide as its
    // text and the frame's padding.
    ImVec2 HeaderPoint(std::size_t index) const {
        const ImGuiStyle& style = ::ImGui::GetStyle();
        float x = GetOrigin().x + tabs_.GetLayout().x;
        for (std::size_t before = 0; before < index; ++before) {
            const auto& tab = static_cast<const Toolkit::Tab&>(tabs_.GetChild(before));
            x += ::ImGui::CalcTextSize(tab.GetLabel().c_str()).x + style.FramePadding.x * 2.0f +
                 style.ItemInnerSpacing.x;
        }
        return ImVec2(x + style.FramePadding.x + 2.0f,
                      GetOrigin().y + tabs_.GetLayout().y + ::ImGui::GetFrameHeight() * 0.5f);
    }

    // Which page Dear ImGui shows: the one a press on the page area reaches.
    std::string ShownPage() {
        lastPressed_.clear();
        Click(PointIn(*pages_[0]));
        return lastPressed_;
    }

    Toolkit::Tab& Tab(std::size_t index) { return static_cast<Toolkit::Tab&>(tabs_.GetChild(index)); }

    Toolkit::TabView& tabs_ = Add(std::make_unique<Toolkit::TabView>());
    std::vector<Toolkit::Label*> pages_;
    std::vector<Subscription> pressed_;
    std::string lastPressed_;
};

TEST_F(TabViewTest, AClickOnATabActivatesItAndCodeActivatingATabShowsIt) {
    Frames(2);
    EXPECT_EQ(ShownPage(), "First");

    Click(HeaderPoint(1));
    Frames(2);
    EXPECT_EQ(tabs_.GetActiveTab(), &Tab(1));
    EXPECT_EQ(ShownPage(), "Second");

    tabs_.Activate(Tab(0));
    Frames(3);
    EXPECT_EQ(tabs_.GetActiveTab(),
              &Tab(0)); // not taken back by the frame in which Dear ImGui still showed the other
    EXPECT_EQ(ShownPage(), "First");
}

TEST_F(ImGuiHarness, DraggingTheDividerResizesTheFixedPane) {
    auto& split =
        Add(std::make_unique<Toolkit::TwoPaneSplitView>(0, 200.0f, Toolkit::SplitOrientation::Horizontal));
    split.GetStyle().height = 300.0f;
    auto& left = split.Add(std::make_unique<Toolkit::Element>("Left"));
    auto& right = split.Add(std::make_unique<Toolkit::Element>("Right"));
    Frames(2);
    const float total = split.GetLayout().width;
    EXPECT_FLOAT_EQ(left.GetLayout().width, 200.0f);
    EXPECT_FLOAT_EQ(left.GetLayout().height, 300.0f);
    const float divider = right.GetLayout().x - (left.GetLayout().x + left.GetLayout().width);
    EXPECT_GT(divider, 0.0f);
    EXPECT_FLOAT_EQ(right.GetLayout().width, total - 200.0f - divider);

    const ImVec2 grip(GetOrigin().x + left.GetLayout().x + 200.0f + divider * 0.5f, PointIn(left).y);
    Drag(grip, ImVec2(grip.x + 40.0f, grip.y + 10.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(split.GetFixedPaneDimension(), 240.0f);
    EXPECT_FLOAT_EQ(left.GetLayout().width, 240.0f);
    EXPECT_FLOAT_EQ(right.GetLayout().width, total - 240.0f - divider);
}

} // namespace
} // namespace Vantorel::Adapters::ImGui::Testing
