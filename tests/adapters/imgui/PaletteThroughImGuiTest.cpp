// The view framework end to end through Dear ImGui: a palette document on screen, listed, added to,
// renamed, reordered, emptied and edited with nothing but the mouse and the keys. After each step the
// document is checked twice: the live model, and the model read back from the text the asset stored.
#include "ImGuiHarness.h"

#include "ui/integration/PaletteFixture.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/items/NameItemEditor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantorel::Adapters::ImGui::Testing {
namespace {

using Common::Fixtures::PaletteAsset;
using Common::Fixtures::PaletteModel;
using Common::Fixtures::PaletteView;
using Common::Fixtures::PaletteViewModel;
using Strings = std::vector<std::string>;

/// Names and new variables, in list order.
using Variables = std::vector<std::pair<std::string, std::shared_ptr<Common::Variable>>>;

template <class TVariable>
std::pair<std::string, std::shared_ptr<Common::Variable>> Named(std::string name) {
    return {std::move(name), std::make_shared<TVariable>()};
}

// Dear ImGui's combo shows this many lines before its list scrolls.
constexpr int kComboLinesInView = 8;

Strings NamesOf(const PaletteModel& model) {
    Strings names;
    for (const auto& variable : model.variables->GetItems()) {
        names.push_back(variable->GetName());
    }
    return names;
}

Platform::Value ValueOf(const PaletteModel& model, std::string_view name) {
    return model.variables->GetItemByName(name)->GetValueObject();
}

class PaletteThroughImGuiTest : public ImGuiHarness {
protected:
    PaletteThroughImGuiTest()
        : ImGuiHarness(ImVec2(1000.0f, 800.0f)) {}
    ~PaletteThroughImGuiTest() override {
        if (view_ != nullptr) {
            view_->UpdateView(nullptr);
        }
        panel_.GetRoot().Clear();
    }

    /// The saved document, its view model and its root view in the harness's panel, drawn.
    void Open(const Variables& variables) {
        Common::Fixtures::RegisterPaletteTypes();
        asset_ = std::make_shared<PaletteAsset>();
        for (const auto& [name, variable] : variables) {
            asset_->GetModel()->variables->TryAddItem(name, variable);
        }
        asset_->SerializeModel();
        viewModel_ = std::make_unique<PaletteViewModel>();
        viewModel_->Init(asset_.get());
        view_ = &Add(Common::UI::CreateView<PaletteView>());
        view_->UpdateView(viewModel_.get());
        Frames(3);
    }

    [[nodiscard]] PaletteModel& Model() const { return *asset_->GetModel(); }
    /// The model read afresh from the text that the asset stored at the last change.
    [[nodiscard]] std::shared_ptr<PaletteModel> Stored() const {
        PaletteAsset copy;
        copy.DeserializeModel(asset_->GetSerializedModel());
        return copy.GetModel();
    }

    [[nodiscard]] Toolkit::MultiColumnListControl& List() const {
        return *view_->GetVariables().Query<Toolkit::MultiColumnListControl>();
    }
    [[nodiscard]] Toolkit::Element& Cell(std::size_t row, std::string_view column) const {
        return *List().GetCell(*List().GetRow(row), column);
    }
    [[nodiscard]] Toolkit::Label& NameLabel(std::size_t row) const {
        return *Cell(row, "Name").Query<Toolkit::Label>();
    }
    /// The names the rows show, top to bottom, each drawn below the one before.
    [[nodiscard]] Strings RowNames() const {
        Strings names;
        float above = -1.0f;
        for (const Toolkit::Element* row : List().GetRows()) {
            const auto& label = *List().GetCell(*row, "Name")->Query<Toolkit::Label>();
            EXPECT_GT(label.GetLayout().width, 0.0f) << label.GetText();
            EXPECT_GT(label.GetLayout().y, above) << label.GetText();
            above = label.GetLayout().y;
            names.push_back(label.GetText());
        }
        return names;
    }
    /// The document, live and stored, and the rows hold these names in this order.
    void ExpectNames(const Strings& names) const {
        EXPECT_EQ(NamesOf(Model()), names);
        EXPECT_EQ(NamesOf(*Stored()), names);
        EXPECT_EQ(RowNames(), names);
    }

    /// A press on the empty room under the view, which ends any edit.
    void ClickElsewhere() {
        const Toolkit::Rect& root = panel_.GetRoot().GetLayout();
        const Toolkit::Rect& view = view_->GetLayout();
        ASSERT_LT(view.y + view.height + 8.0f, root.y + root.height) << "no room under the view";
        Click(ImVec2(GetOrigin().x + root.width * 0.5f,
                     GetOrigin().y + (view.y + view.height + root.y + root.height) * 0.5f));
    }

    /// Clicks into the input past its text and replaces the text key by key; the edit stays open.
    void Retype(Toolkit::TextInput& input, std::string_view text) {
        Click(PointIn(input, ImVec2(0.95f, 0.5f)));
        ASSERT_TRUE(input.IsFocused());
        PressKey(ImGuiKey_End);
        for (std::size_t left = input.GetText().size(); left > 0; --left) {
            PressKey(ImGuiKey_Backspace);
        }
        Type(text);
        ASSERT_EQ(input.GetText(), text);
    }

    /// Opens the drop-down and clicks the line of the choice; a choice past the lines in view is
    /// reached by scrolling the list to its end first.
    template <class T>
    void Choose(Toolkit::PopupField<T>& field, std::string_view text) {
        std::size_t index = 0;
        while (index < field.GetChoiceCount() && field.GetChoiceText(index) != text) {
            ++index;
        }
        ASSERT_LT(index, field.GetChoiceCount()) << text;
        Click(PointIn(field.GetInputElement()));
        Frame();
        // The list opens under the combo; its lines start inside the popup's padding, one apart.
        const ImVec2 under = PointIn(field.GetInputElement(), ImVec2(0.3f, 1.0f));
        const float firstLine =
            under.y + ::ImGui::GetStyle().WindowPadding.y + ::ImGui::GetTextLineHeight() * 0.5f;
        const auto count = static_cast<int>(field.GetChoiceCount());
        int line = static_cast<int>(index);
        if (line >= kComboLinesInView) {
            MoveMouse(ImVec2(under.x, firstLine));
            Frame();
            Wheel(-static_cast<float>(count));
            Frames(2);
            line -= count - kComboLinesInView; // scrolled to the end: the last line is the last in view
        }
        Click(
            ImVec2(under.x, firstLine + ::ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(line)));
        EXPECT_EQ(field.GetSelectedText(), text);
    }

    /// Right clicks the element and chooses the context menu's action of this text.
    void ChooseFromContextMenu(Toolkit::Element& element, std::string_view text) {
        const std::vector<Toolkit::ContextMenu::Action> actions = element.BuildContextMenu().GetActions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [text](const auto& action) { return action.text == text; });
        ASSERT_NE(found, actions.end()) << text;
        const ImVec2 at = PointIn(element);
        Click(at, 1);
        Frame();
        // The menu opens at the mouse, one line per action inside its padding.
        const ImVec2 padding = ::ImGui::GetStyle().WindowPadding;
        const auto line = static_cast<float>(found - actions.begin());
        Click(ImVec2(at.x + padding.x + 24.0f, at.y + padding.y +
                                                   ::ImGui::GetTextLineHeightWithSpacing() * line +
                                                   ::ImGui::GetTextLineHeight() * 0.5f));
    }

    /// Enough frames for `delay` to pass on the panel's scheduler, and two for what it starts.
    void Wait(std::chrono::milliseconds delay) {
        const float seconds = std::chrono::duration<float>(delay).count();
        Frames(static_cast<int>(std::ceil(seconds / ::ImGui::GetIO().DeltaTime)) + 2);
    }

    std::shared_ptr<PaletteAsset> asset_;
    std::unique_ptr<PaletteViewModel> viewModel_;
    PaletteView* view_ = nullptr;
};

TEST_F(PaletteThroughImGuiTest, ListsAddsRenamesReordersAndRemovesVariables) {
    Open({Named<Common::FloatVariable>("Health"), Named<Common::IntVariable>("Ammo"),
          Named<Common::BoolVariable>("Alert")});
    ExpectNames({"Health", "Ammo", "Alert"});

    // Add: a type from the creator's popup, a name typed into its field, then Create.
    auto& creator = view_->GetCreator();
    auto* types = creator.Query<Toolkit::PopupField<const Platform::Type*>>();
    Toolkit::TextField* name = creator.GetNameField();
    Toolkit::Button* create = creator.GetCreateButton();
    ASSERT_NE(types, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(create, nullptr);
    const Platform::Type& floatType = Platform::TypeOf<Common::FloatVariable>();
    Choose(*types, floatType.GetName());
    Click(PointIn(name->GetTextInput()));
    Type("Speed");
    Click(PointIn(*create));
    Frames(2);
    ExpectNames({"Health", "Ammo", "Alert", "Speed"});
    EXPECT_EQ(&Model().variables->GetItemByName("Speed")->GetVariableType(), &floatType);
    EXPECT_EQ(&Stored()->variables->GetItemByName("Speed")->GetVariableType(), &floatType);

    // Rename: a double click on the name opens its field, which takes the focus a moment later; a
    // click elsewhere ends the edit.
    Click(PointIn(NameLabel(1)));
    Click(PointIn(NameLabel(1)));
    Wait(Common::UI::NameItemEditor::FocusDelay);
    auto* rename = Cell(1, "Name").Query<Toolkit::TextField>();
    ASSERT_NE(rename, nullptr);
    ASSERT_TRUE(rename->GetTextInput().IsFocused());
    EXPECT_EQ(rename->GetTextInput().GetText(), "Ammo");
    Retype(rename->GetTextInput(), "Rounds");
    EXPECT_EQ(NamesOf(Model())[1], "Ammo") << "nothing is renamed while the name is typed";
    ClickElsewhere();
    Frames(2);
    ExpectNames({"Health", "Rounds", "Alert", "Speed"});

    // Reorder: the last row, dragged by its name onto the top half of the first.
    Drag(PointIn(NameLabel(3)), PointIn(NameLabel(0), ImVec2(0.5f, 0.2f)));
    Frames(2);
    ExpectNames({"Speed", "Health", "Rounds", "Alert"});

    // Remove: from a name's context menu, then with a row's remove button.
    ChooseFromContextMenu(NameLabel(2), "Remove");
    Frames(2);
    ExpectNames({"Speed", "Health", "Alert"});
    auto* remove = Cell(0, "Controls").Query<Toolkit::Button>();
    ASSERT_NE(remove, nullptr);
    Click(PointIn(*remove));
    Frames(2);
    ExpectNames({"Health", "Alert"});
}

TEST_F(PaletteThroughImGuiTest, ValueCellsAndFieldsEditTheDocument) {
    Open({Named<Common::FloatVariable>("Health"), Named<Common::BoolVariable>("Alert"),
          Named<Common::Vector3Variable>("Aim")});

    // A number cell commits on Return.
    Retype(*Cell(0, "Value").Query<Toolkit::TextInput>(), "1.5");
    PressKey(ImGuiKey_Enter);
    Frames(2);
    EXPECT_EQ(ValueOf(Model(), "Health").Get<float>(), 1.5f);
    EXPECT_EQ(ValueOf(*Stored(), "Health").Get<float>(), 1.5f);

    // A bool cell flips with its check box, at the start of its input.
    auto* toggle = Cell(1, "Value").Query<Toolkit::Toggle>();
    ASSERT_NE(toggle, nullptr);
    const Toolkit::Rect& input = toggle->GetInputElement().GetLayout();
    Click(ImVec2(GetOrigin().x + input.x + ::ImGui::GetFrameHeight() * 0.5f,
                 PointIn(toggle->GetInputElement()).y));
    Frames(2);
    EXPECT_TRUE(ValueOf(Model(), "Alert").Get<bool>());
    EXPECT_TRUE(ValueOf(*Stored(), "Alert").Get<bool>());

    // A vector cell's X part commits on a click elsewhere.
    Retype(*Cell(2, "Value").Query<Toolkit::TextInput>(), "3");
    ClickElsewhere();
    Frames(2);
    const Platform::Vector3 aim{3.0f, 0.0f, 0.0f};
    EXPECT_EQ(ValueOf(Model(), "Aim").Get<Platform::Vector3>(), aim);
    EXPECT_EQ(ValueOf(*Stored(), "Aim").Get<Platform::Vector3>(), aim);

    // The document's own Float2 takes the X typed into the Offset field, and is stored as a Float2.
    Retype(*view_->GetOffsetField().Query<Toolkit::TextInput>(), "2.5");
    ClickElsewhere();
    Frames(2);
    const Common::Float2 offset{2.5f, 0.0f};
    EXPECT_EQ(Model().offset, offset);
    EXPECT_EQ(Stored()->offset, offset);
    EXPECT_TRUE(viewModel_->GetProperty("Offset").Is<Common::Float2>());
    const std::string storedOffset =
        "\"Offset\":{\"$type\":\"" + Platform::TypeOf<Common::Float2>().GetFullName() + "\"";
    EXPECT_NE(asset_->GetSerializedModel().find(storedOffset), std::string::npos)
        << asset_->GetSerializedModel();
}

// Escape ends an edit as a click elsewhere does: the text as typed is kept, never the text the input
// had before.
TEST_F(PaletteThroughImGuiTest, EscapeKeepsWhatWasTyped) {
    Open({Named<Common::FloatVariable>("Health")});
    Retype(*Cell(0, "Value").Query<Toolkit::TextInput>(), "2.5");
    PressKey(ImGuiKey_Escape);
    Frames(2);
    EXPECT_EQ(ValueOf(Model(), "Health").Get<float>(), 2.5f);
    EXPECT_EQ(ValueOf(*Stored(), "Health").Get<float>(), 2.5f);
}

TEST_F(PaletteThroughImGuiTest, TheCurveIsEditedByItsSlopeAndByAPreset) {
    Open({});
    Common::UI::InfluenceCurveField& field = view_->GetCurveField();
    Toolkit::FloatField* slope = field.GetSlopeField();
    Common::UI::InfluenceCurvePresetView* presets = field.GetPresetView();
    ASSERT_NE(slope, nullptr);
    ASSERT_NE(presets, nullptr);

    Retype(slope->GetTextInput(), "2");
    ClickElsewhere();
    Frames(2);
    EXPECT_EQ(Model().curve.slope, 2.0f);
    EXPECT_EQ(Stored()->curve.slope, 2.0f);

    Choose(presets->GetPresetField(), "Basic bell curve");
    EXPECT_EQ(Model().curve.slope, 2.0f) << "a preset is only chosen, not applied yet";
    Click(PointIn(presets->GetApplyButton()));
    Frames(2);
    const Common::InfluenceCurve bell = Common::InfluenceCurve::BasicBellCurve();
    EXPECT_EQ(Model().curve, bell);
    EXPECT_EQ(Stored()->curve, bell);
    EXPECT_EQ(slope->GetValue(), bell.slope);
}

} // namespace
} // namespace Vantorel::Adapters::ImGui::Testing
