// Tab views and split views through Dear ImGui's tab bars and child regions.
#include "ImGuiHarness.h"

#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <imgui_internal.h>

#include <string>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

class TabViewTest : public ImGuiHarness {
protected:
    TabViewTest() {
        for (const char* name : {"First", "Second", "Third"}) {
            Toolkit::Tab& tab = tabs_.Add(std::make_unique<Toolkit::Tab>(name));
            Toolkit::Label& label = tab.Add(std::make_unique<Toolkit::Label>(std::string(name) + " page"));
            pages_.push_back(&label);
            pressed_.push_back(
                label.MouseDown().Subscribe([this, name](Toolkit::MouseEvent&) { lastPressed_ = name; }));
        }
        // On the first page, under its label.
        name_ = &Tab(0).Add(std::make_unique<Toolkit::TextField>("Name"));
        name_->SetDelayed(true);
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

    // Which page is drawn: the one a press on the page area reaches.
    std::string ShownPage() {
        lastPressed_.clear();
        Click(PointIn(*pages_[0]));
        return lastPressed_;
    }

    // The label of the header Dear ImGui draws as the selected one.
    static std::string SelectedHeader() {
        ImGuiContext& context = *::ImGui::GetCurrentContext();
        for (int index = 0; index < context.TabBars.GetMapSize(); ++index) {
            if (const ImGuiTabBar* bar = context.TabBars.TryGetMapData(index)) {
                for (const ImGuiTabItem& tab : bar->Tabs) {
                    if (tab.ID == bar->SelectedTabId) {
                        const std::string name = bar->GetTabName(&tab);
                        return name.substr(0, name.find("###"));
                    }
                }
            }
        }
        return {};
    }

    // The toolkit, the headers and the page drawn agree on the tab at `index`, once Dear ImGui has
    // had the frames it takes to select a header.
    void ExpectShown(std::size_t index) {
        Frames(2);
        EXPECT_EQ(tabs_.GetActiveTab(), &Tab(index));
        EXPECT_EQ(SelectedHeader(), Tab(index).GetLabel());
        EXPECT_EQ(ShownPage(), Tab(index).GetLabel());
    }

    Toolkit::Tab& Tab(std::size_t index) { return static_cast<Toolkit::Tab&>(tabs_.GetChild(index)); }

    Toolkit::TabView& tabs_ = Add(std::make_unique<Toolkit::TabView>());
    Toolkit::TextField* name_ = nullptr;
    std::vector<Toolkit::Label*> pages_;
    std::vector<Subscription> pressed_;
    std::string lastPressed_;
};

TEST_F(TabViewTest, AClickOnATabActivatesItAndCodeActivatingATabShowsIt) {
    Frames(2);
    ExpectShown(0);

    Click(HeaderPoint(1));
    ExpectShown(1);

    tabs_.Activate(Tab(0));
    Frame();
    ExpectShown(0); // not taken back by the frame in which Dear ImGui still showed the other
}

// One press on a header ends the edit on the page and switches; after an edit that Return ended too.
TEST_F(TabViewTest, OneClickOnATabSwitchesWhileTextIsBeingEdited) {
    Frames(2);
    Click(PointIn(name_->GetTextInput()));
    Type("Cook");
    Click(HeaderPoint(1));
    EXPECT_EQ(name_->GetValue(), "Cook");
    ExpectShown(1);

    Click(HeaderPoint(0));
    ExpectShown(0);
    Click(PointIn(name_->GetTextInput(), ImVec2(0.9f, 0.5f)));
    Type("s");
    PressKey(ImGuiKey_Enter);
    EXPECT_EQ(name_->GetValue(), "Cooks");
    Click(HeaderPoint(2));
    ExpectShown(2);
}

// The user's click comes after code's activation: it wins, and the views end up agreeing.
TEST_F(TabViewTest, AClickInTheFrameCodeActivatesAnotherTabWins) {
    Frames(2);
    MoveMouse(HeaderPoint(1));
    Frame();
    tabs_.Activate(Tab(2));
    SetButton(0, true);
    Frame();
    SetButton(0, false);
    ExpectShown(1);

    // Code reacting to the press on the header, before the pick lands.
    {
        const Subscription redirect =
            tabs_.MouseDown().Subscribe([this](Toolkit::MouseEvent&) { tabs_.Activate(Tab(0)); });
        Click(HeaderPoint(2));
    }
    ExpectShown(2);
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
