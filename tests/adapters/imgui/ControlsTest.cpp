// Buttons, text and number fields, toggles and drop-downs, clicked and typed into through Dear ImGui.
#include "ImGuiHarness.h"

#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/VectorFields.h"

#include <string>
#include <vector>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

using ControlsTest = ImGuiHarness;

TEST_F(ControlsTest, AClickPressesTheButtonWhoseHandlerMayRemoveItsOwnPanelContent) {
    auto& box = Add(std::make_unique<Toolkit::Element>("Box"));
    auto& apply = box.Add(std::make_unique<Toolkit::Button>("Apply"));
    auto& remove = box.Add(std::make_unique<Toolkit::Button>("Remove"));
    int applied = 0;
    const Subscription appliedCount = apply.Clicked().Subscribe([&] { ++applied; });
    const Subscription removal = remove.Clicked().Subscribe([&] { box.RemoveFromParent(); });
    Frames(2);

    Click(PointIn(apply));
    EXPECT_EQ(applied, 1);

    const Platform::Handle<Toolkit::Element> watched(&box);
    Click(PointIn(remove));
    EXPECT_FALSE(watched);
    Frames(2);
    EXPECT_EQ(panel_.GetRoot().GetChildCount(), 0u);
}

// Closing the panel from one of its buttons: the drawer stops drawing it, whether or not the handler
// destroys the drawer as well.
TEST_F(ControlsTest, AHandlerMayDestroyThePanelAndTheDrawerThatDrawsIt) {
    for (const bool drawerToo : {false, true}) {
        SCOPED_TRACE(drawerToo ? "panel and drawer" : "panel");
        auto panel = std::make_unique<Toolkit::Panel>();
        drawer_ = std::make_unique<PanelDrawer>(*panel);
        auto& close = panel->GetRoot().Add(std::make_unique<Toolkit::Button>("Close"));
        const Subscription closing = close.Clicked().Subscribe([&] {
            if (drawerToo) {
                drawer_.reset();
            }
            panel.reset();
        });
        Frames(2);
        Click(PointIn(close));
        EXPECT_EQ(panel, nullptr);
        EXPECT_EQ(drawer_ == nullptr, drawerToo);
        Frames(2);
    }
}

// A delayed number field keeps its value while the text is typed and takes it when the edit ends,
// whichever way it ends.
TEST_F(ControlsTest, ADelayedFloatFieldCommitsWhenTheEditEnds) {
    auto& speed = Add(std::make_unique<Toolkit::FloatField>("Speed"));
    speed.SetDelayed(true);
    speed.SetValueWithoutNotify(1.0f);
    auto& elsewhere = Add(std::make_unique<Toolkit::Label>("Elsewhere"));
    std::vector<float> changes;
    const Subscription changed = speed.ValueChanged().Subscribe(
        [&](const Toolkit::ChangeEvent<float>& change) { changes.push_back(change.newValue); });
    Frames(2);

    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const Ending endings[] = {
        {"a click elsewhere", [&] { Click(PointIn(elsewhere)); }},
        {"Return", [&] { PressKey(ImGuiKey_Enter); }},
    };
    float expected = 1.0f;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        changes.clear();
        Click(PointIn(speed.GetTextInput(), ImVec2(0.9f, 0.5f))); // past the text: the caret goes to its end
        EXPECT_TRUE(speed.GetTextInput().IsFocused());
        const std::string before = speed.GetTextInput().GetText();
        Type("5");
        EXPECT_EQ(speed.GetTextInput().GetText(), before + "5");
        EXPECT_FLOAT_EQ(speed.GetValue(), expected);
        EXPECT_TRUE(changes.empty());

        ending.end();
        expected = std::stof(before + "5");
        EXPECT_FLOAT_EQ(speed.GetValue(), expected);
        EXPECT_EQ(changes, std::vector<float>{expected});
        EXPECT_EQ(panel_.GetFocused(), nullptr);
        Frames(2);
        EXPECT_EQ(speed.GetTextInput().GetText(), before + "5");
        // The edit is over for Dear ImGui as well: no caret, and keys reach the host again.
        EXPECT_FALSE(::ImGui::GetIO().WantTextInput);
        EXPECT_FALSE(::ImGui::IsAnyItemActive());
    }
}

// The press that ends an edit reaches the elements first, so the field commits before the button's
// handler runs, wherever the button is drawn.
TEST_F(ControlsTest, AButtonPressedWhileTypingSeesTheCommittedValue) {
    auto& above = Add(std::make_unique<Toolkit::Button>("Above"));
    auto& speed = Add(std::make_unique<Toolkit::FloatField>("Speed"));
    speed.SetDelayed(true);
    auto& below = Add(std::make_unique<Toolkit::Button>("Below"));
    std::vector<float> seen;
    const Subscription pressedAbove = above.Clicked().Subscribe([&] { seen.push_back(speed.GetValue()); });
    const Subscription pressedBelow = below.Clicked().Subscribe([&] { seen.push_back(speed.GetValue()); });
    Frames(2);

    Click(PointIn(speed.GetTextInput(), ImVec2(0.9f, 0.5f)));
    Type("5");
    Click(PointIn(above));
    Click(PointIn(speed.GetTextInput(), ImVec2(0.9f, 0.5f)));
    Type("6");
    Click(PointIn(below));
    EXPECT_EQ(seen, (std::vector<float>{5.0f, 56.0f}));
}

// Code that moves the focus moves Dear ImGui's edit with it: a field focused from code takes the
// typing, and one whose focus code takes away stops taking it.
TEST_F(ControlsTest, FocusFromCodeStartsAnEditAndTakingItAwayEndsIt) {
    auto& name = Add(std::make_unique<Toolkit::TextField>("Name"));
    Frames(2);

    name.GetTextInput().Focus();
    Frames(2);
    Type("Cook");
    EXPECT_EQ(name.GetValue(), "Cook");
    EXPECT_TRUE(::ImGui::GetIO().WantTextInput);

    name.GetTextInput().Blur();
    Frames(3); // seen, the input's id renewed, Dear ImGui lets the old one go

    EXPECT_FALSE(::ImGui::GetIO().WantTextInput);
    Type("x");
    EXPECT_EQ(name.GetValue(), "Cook");
    EXPECT_EQ(name.GetTextInput().GetText(), "Cook");
}

// A host reads Escape for itself only while no text is being typed (Dear ImGui's WantTextInput): with
// nothing edited it has the key at once; during an edit the first Escape ends the edit keeping the
// text, the next is the host's; after Return ends an edit, the host has the next Escape.
TEST_F(ControlsTest, EscapeEndsAnEditFirstAndThenReachesTheHost) {
    auto& name = Add(std::make_unique<Toolkit::TextField>("Name"));
    auto& role = Add(std::make_unique<Toolkit::TextField>("Role"));
    Frames(2);
    int hostEscapes = 0;
    auto pressEscape = [&] {
        Frames(2); // a user's keys are frames apart, and WantTextInput tells of the frame before
        if (!::ImGui::GetIO().WantTextInput) {
            ++hostEscapes;
        }
        PressKey(ImGuiKey_Escape);
    };

    pressEscape();
    EXPECT_EQ(hostEscapes, 1);

    Click(PointIn(name.GetTextInput(), ImVec2(0.9f, 0.5f)));
    Type("Cook");
    pressEscape();
    EXPECT_EQ(hostEscapes, 1);
    EXPECT_EQ(name.GetValue(), "Cook");
    EXPECT_EQ(panel_.GetFocused(), nullptr);
    pressEscape();
    EXPECT_EQ(hostEscapes, 2);

    Click(PointIn(role.GetTextInput(), ImVec2(0.9f, 0.5f)));
    Type("Guard");
    PressKey(ImGuiKey_Enter);
    pressEscape();
    EXPECT_EQ(hostEscapes, 3);
    EXPECT_EQ(role.GetValue(), "Guard");
}

TEST_F(ControlsTest, DraggingANumberLabelChangesTheValueAndEndsWithAMouseUpOnTheLabel) {
    auto& count = Add(std::make_unique<Toolkit::IntegerField>("Count"));
    int mouseUps = 0;
    const Subscription released =
        count.GetLabelElement().MouseUp().Subscribe([&](Toolkit::MouseEvent&) { ++mouseUps; });
    Frames(2);

    const ImVec2 start = PointIn(count.GetLabelElement());
    Drag(start, ImVec2(start.x + 24.0f, start.y), 6);
    EXPECT_EQ(count.GetValue(), 24);
    EXPECT_EQ(mouseUps, 1);
}

TEST_F(ControlsTest, AClickOnTheCheckBoxFlipsTheToggle) {
    auto& toggle = Add(std::make_unique<Toolkit::Toggle>("Enabled"));
    Frames(2);
    const Toolkit::Rect& input = toggle.GetInputElement().GetLayout();
    const ImVec2 box(GetOrigin().x + input.x + ::ImGui::GetFrameHeight() * 0.5f,
                     PointIn(toggle.GetInputElement()).y);

    Click(box);
    EXPECT_TRUE(toggle.GetValue());
    Click(ImVec2(box.x, box.y + 40.0f)); // away, so the next press is no double click
    Click(box);
    EXPECT_FALSE(toggle.GetValue());
}

// The choices "Move/Walk" and "Move/Run" sit in a submenu "Move" of the drop-down.
TEST_F(ControlsTest, ADropDownChoosesFromASubmenu) {
    auto& action = Add(std::make_unique<Toolkit::DropdownField>(
        "Action", std::vector<std::string>{"Idle", "Move/Walk", "Move/Run"}, std::string("Idle")));
    action.GetStyle().width = 320.0f; // room to its right for the submenu
    Frames(2);

    const Toolkit::Rect& combo = action.GetInputElement().GetLayout();
    const ImVec2 origin = GetOrigin();
    const float itemHeight = ::ImGui::GetTextLineHeightWithSpacing();
    const float left = origin.x + combo.x;
    const float right = left + combo.width;
    // The list opens under the combo; its lines start past the popup's padding.
    const float firstLine = origin.y + combo.y + combo.height + ::ImGui::GetStyle().WindowPadding.y;
    const auto line = [&](float x, int index) {
        return ImVec2(x, firstLine + itemHeight * static_cast<float>(index) +
                             ::ImGui::GetTextLineHeight() * 0.5f);
    };

    Click(PointIn(action.GetInputElement()));
    MoveMouse(line(left + 20.0f, 1)); // "Move"
    Frames(3);
    // The submenu opens to the right, its first line level with "Move".
    Click(line(right + 20.0f, 2)); // "Run"
    EXPECT_EQ(action.GetValue(), "Move/Run");

    Click(PointIn(action.GetInputElement()));
    Click(line(left + 20.0f, 0));
    EXPECT_EQ(action.GetValue(), "Idle");
}

class NarrowPanelTest : public ImGuiHarness {
protected:
    NarrowPanelTest()
        : ImGuiHarness(ImVec2(300.0f, 400.0f)) {}
};

// Labels take a column of one width, so the inputs of fields one above the other line up; a label too
// long for it wraps rather than running under the input, and nothing reaches past the window.
TEST_F(NarrowPanelTest, FieldsLineUpAndStayWithinTheWindow) {
    auto& speed = Add(std::make_unique<Toolkit::FloatField>("Speed"));
    auto& wordy = Add(std::make_unique<Toolkit::FloatField>("A label far too long for its column"));
    auto& position = Add(std::make_unique<Toolkit::Vector3Field>("Position"));
    Frames(3);

    const float right = GetWindowContentRight() - GetOrigin().x;
    for (const Toolkit::FieldBase* field :
         std::initializer_list<const Toolkit::FieldBase*>{&speed, &wordy, &position}) {
        SCOPED_TRACE(field->GetLabel());
        const Toolkit::Rect& label = field->GetLabelElement().GetLayout();
        const Toolkit::Rect& input = field->GetInputElement().GetLayout();
        EXPECT_GT(label.width, 0.0f);
        EXPECT_LE(label.x + label.width, input.x);
        EXPECT_GT(input.width, 0.0f);
        EXPECT_LE(input.x + input.width, right);
        EXPECT_EQ(input.x, speed.GetInputElement().GetLayout().x);
    }
    EXPECT_GT(wordy.GetLabelElement().GetLayout().height, speed.GetLabelElement().GetLayout().height);

    // The parts of a vector field share its input area side by side, each label as wide as its letter.
    const Toolkit::Rect& area = position.GetInputElement().GetLayout();
    float x = area.x;
    for (std::size_t index = 0; index < 3; ++index) {
        const Toolkit::Rect& part = position.GetPart(index).GetLayout();
        const Toolkit::Rect& letter = position.GetPart(index).GetLabelElement().GetLayout();
        EXPECT_GE(part.x, x);
        EXPECT_GT(part.width, letter.width);
        EXPECT_LT(letter.width, 20.0f);
        x = part.x + part.width;
    }
    EXPECT_LE(x, area.x + area.width);
}

} // namespace
} // namespace Vantorel::Adapters::ImGui::Testing
