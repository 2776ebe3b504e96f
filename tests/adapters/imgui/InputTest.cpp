// Presses, double clicks, keys and context menus as the elements hear them.
#include "ImGuiHarness.h"

#include "vantorel/platform/toolkit/Controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

using InputTest = ImGuiHarness;

TEST_F(InputTest, ARightClickOpensTheContextMenuOfTheNearestElementThatHasOne) {
    auto& holder = Add(std::make_unique<Toolkit::Element>("Holder"));
    auto& target = holder.Add(std::make_unique<Toolkit::Label>("Target"));
    std::vector<std::string> ran;
    int builds = 0;
    holder.AddContextMenuBuilder([&](Toolkit::ContextMenu& menu) {
        ++builds;
        menu.Append("Rename", [&] { ran.push_back("Rename"); });
        menu.Append(
            "Locked", [&] { ran.push_back("Locked"); }, false);
        menu.Append("Delete", [&] {
            ran.push_back("Delete");
            holder.RemoveFromParent(); // the menu's own element
        });
    });
    Frames(2);

    // The menu opens right of the mouse, level with it, one line per action inside its padding.
    const ImVec2 at = PointIn(target);
    const auto action = [&](int index) {
        const ImVec2 padding = ::ImGui::GetStyle().WindowPadding;
        return ImVec2(at.x + 24.0f + padding.x + 10.0f,
                      at.y + padding.y + ::ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(index) +
                          ::ImGui::GetTextLineHeight() * 0.5f);
    };
    Click(at, 1);
    Frame();
    EXPECT_EQ(builds, 1);
    Click(action(1)); // disabled: nothing runs
    Frame();
    Click(action(0));
    EXPECT_EQ(ran, std::vector<std::string>{"Rename"});

    Click(at, 1);
    Frame();
    EXPECT_EQ(builds, 2); // built afresh at each opening
    const Platform::Handle<Toolkit::Element> watched(&holder);
    Click(action(2));
    EXPECT_EQ(ran, (std::vector<std::string>{"Rename", "Delete"}));
    EXPECT_FALSE(watched);
    Frames(2);
}

// A press focuses the nearest focusable element; keys then go to it, and a second press soon after
// the first counts as a double click.
TEST_F(InputTest, DoubleClicksAndKeysReachTheElements) {
    auto& item = Add(std::make_unique<Toolkit::Label>("Item"));
    item.SetFocusable(true);
    std::vector<std::int32_t> clickCounts;
    int renames = 0;
    int clicks = 0;
    const Subscription pressed = item.MouseDown().Subscribe(
        [&](Toolkit::MouseEvent& event) { clickCounts.push_back(event.clickCount); });
    const Subscription clicked = item.Click().Subscribe([&](Toolkit::MouseEvent&) { ++clicks; });
    const Subscription keyed = item.KeyDown().Subscribe([&](Toolkit::KeyEvent& event) {
        if (event.key == Toolkit::Key::F2) {
            ++renames;
        }
    });
    Frames(2);

    Click(PointIn(item));
    Click(PointIn(item));
    EXPECT_EQ(clickCounts, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(item.IsFocused());
    PressF2();
    EXPECT_EQ(renames, 1);

    // While a text is typed, keys are the text's.
    auto& field = Add(std::make_unique<Toolkit::TextField>("Name"));
    Frames(2);
    Click(PointIn(field.GetTextInput()));
    EXPECT_TRUE(field.GetTextInput().IsFocused());
    PressF2();
    EXPECT_EQ(renames, 1);
}

// In a child region of the host's window, the panel's pixels start at the region's top left.
TEST_F(InputTest, APanelDrawnInAChildRegionTakesItsInputThere) {
    inChildRegion_ = true;
    auto& button = Add(std::make_unique<Toolkit::Button>("Apply"));
    int applied = 0;
    const Subscription counted = button.Clicked().Subscribe([&] { ++applied; });
    Frames(2);
    EXPECT_FLOAT_EQ(panel_.GetRoot().GetLayout().y, 0.0f);
    EXPECT_FLOAT_EQ(panel_.GetRoot().GetLayout().width, GetWindowContentRight() - GetOrigin().x);

    Click(PointIn(button));
    EXPECT_EQ(applied, 1);
}

// Whether Dear ImGui drew a tooltip window this frame.
bool TooltipShown() {
    const ImDrawData* data = ::ImGui::GetDrawData();
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const char* owner = data->CmdLists[list]->_OwnerName;
        if (owner != nullptr && std::string_view(owner).starts_with("##Tooltip")) {
            return true;
        }
    }
    return false;
}

// The nearest element with a tooltip shows it once the mouse has rested on it for the delay.
TEST_F(InputTest, ATooltipShowsAfterTheMouseRestsOnItsElement) {
    auto& field = Add(std::make_unique<Toolkit::FloatField>("Speed"));
    field.SetTooltip("Metres per second");
    auto& plain = Add(std::make_unique<Toolkit::Label>("Plain"));
    Frames(2);

    MoveMouse(PointIn(field.GetTextInput()));
    const float delayFrames = drawer_->GetOptions().tooltipDelay / ::ImGui::GetIO().DeltaTime;
    Frames(static_cast<int>(delayFrames * 0.8f));
    EXPECT_FALSE(TooltipShown());
    Frames(static_cast<int>(delayFrames * 0.4f));
    EXPECT_TRUE(TooltipShown());

    MoveMouse(PointIn(plain));
    Frames(2);
    EXPECT_FALSE(TooltipShown());
}

} // namespace
} // namespace Vantorel::Adapters::ImGui::Testing
