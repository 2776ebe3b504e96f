/*
 * Checks the preset view and the curve field, which joins a graph, the preset view, a type
 * dropdown and four number fields around one InfluenceCurve. The fixture puts a field in a panel,
 * so that focus can move between its inputs, and counts InputApplied in commits_. Tests change the
 * curve from one side, by SetValue, a preset, the type or a typed parameter, and check that the
 * value, the parts and the graph agree. Value changes and commits are separate: a typed edit
 * changes the value at once but commits only when it ends. SetValue can itself commit when the
 * type changes, so tests often reset the counter after preparing a curve.
 */
#include "vantorel/ui/curves/InfluenceCurveField.h"
#include "vantorel/common/Registration.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"
#include "vantorel/ui/curves/InfluenceCurvePresetView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using Platform::Value;
namespace Toolkit = Platform::Toolkit;

// Finds a preset by its text, so tests do not depend on its position. An unknown text throws and
// fails the test instead of picking some other preset.
std::size_t PresetIndex(std::string_view text) {
    const auto& presets = InfluenceCurvePresetView::GetPresets();
    for (std::size_t index = 0; index < presets.size(); ++index) {
        if (presets[index].text == text) {
            return index;
        }
    }
    throw std::out_of_range(std::string(text));
}

TEST(InfluenceCurvePresetViewTest, OffersTheFifteenPresetsAndAppliesTheChosenOne) {
    RegisterFoundationTypes();
    auto view = CreateView<InfluenceCurvePresetView>();
    Toolkit::DropdownField& presets = view->GetPresetField();
    ASSERT_EQ(presets.GetChoiceCount(), 15u);
    EXPECT_EQ(presets.GetChoiceText(0), "Basic Linear");
    EXPECT_EQ(presets.GetChoiceText(3), "Basic logistic");
    EXPECT_EQ(presets.GetChoiceText(14), "Inverse bell curve");
    EXPECT_EQ(presets.GetSelectedIndex(), 0u);
    EXPECT_EQ(presets.GetStyle().minWidth, 200.0f);
    EXPECT_EQ(view->GetApplyButton().GetText(), "Apply");
    EXPECT_EQ(view->GetApplyButton().GetStyle().marginTop, 5.0f);
    EXPECT_EQ(view->GetStyle().alignItems, Toolkit::Align::Center);

    std::vector<InfluenceCurve> applied;
    // The handler holds a reference to the vector. The subscription is declared after it and so is
    // destroyed first.
    auto subscription = view->PresetApplied().Subscribe(
        [&applied](const InfluenceCurve& curve) { applied.push_back(curve); });
    // Nothing has been chosen yet, so this applies the preset selected at the start, index 0.
    view->GetApplyButton().Press();
    presets.Choose(PresetIndex("Basic quadric upper left"));
    view->GetApplyButton().Press();
    // Two entries for two presses: choosing a preset does not apply it by itself.
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0], InfluenceCurve::BasicLinear());
    EXPECT_EQ(applied[1], InfluenceCurve::BasicQuadricUpperLeft());
    EXPECT_EQ(applied[1].type, InfluenceCurveType::Polynomial);
}

// The graph follows the presets directly in every editor: no band is kept below them.
TEST(InfluenceCurvePresetViewTest, NoEditorKeepsRoomBelowThePresets) {
    auto view = CreateView<InfluenceCurvePresetView>();
    // A margin set by the test itself, so that a write by UpdateView for either flag would show.
    view->GetStyle().marginBottom = 7.0f;
    for (const bool isRuntimeUI : {false, true}) {
        view->UpdateView(isRuntimeUI);
        EXPECT_EQ(view->GetStyle().marginBottom, 7.0f);
    }
}

/// A curve field in a panel, counting its commits.
class InfluenceCurveFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFoundationTypes();
        // The panel's tree holds the field; field_ only points to it and is valid as long as
        // panel_ keeps it.
        field_ = &panel_.GetRoot().Add(CreateView<InfluenceCurveField>("Response Curve"));
        applied_ = field_->InputApplied().Subscribe([this] { ++commits_; });
        ASSERT_NE(field_->GetGraphView(), nullptr);
        ASSERT_NE(field_->GetPresetView(), nullptr);
        ASSERT_NE(field_->GetTypeField(), nullptr);
        ASSERT_NE(field_->GetSlopeField(), nullptr);
        ASSERT_NE(field_->GetExponentField(), nullptr);
        ASSERT_NE(field_->GetXShiftField(), nullptr);
        ASSERT_NE(field_->GetYShiftField(), nullptr);
    }

    // Takes the user's two steps, choose and then Apply, because the choice alone leaves the curve
    // as it was.
    void ApplyPreset(std::string_view text) {
        field_->GetPresetView()->GetPresetField().Choose(PresetIndex(text));
        field_->GetPresetView()->GetApplyButton().Press();
    }
    // What the parts and the graph show.
    void ExpectShown(const InfluenceCurve& curve) const {
        // The type field holds the enumerator's number as a 64-bit integer, hence the cast.
        EXPECT_EQ(field_->GetTypeField()->GetValue(), static_cast<std::int64_t>(curve.type));
        EXPECT_EQ(field_->GetSlopeField()->GetValue(), curve.slope);
        EXPECT_EQ(field_->GetExponentField()->GetValue(), curve.exponent);
        EXPECT_EQ(field_->GetXShiftField()->GetValue(), curve.xShift);
        EXPECT_EQ(field_->GetYShiftField()->GetValue(), curve.yShift);
        EXPECT_EQ(field_->GetGraphView()->GetInfluenceCurve(), curve);
    }

    Toolkit::Panel panel_;
    InfluenceCurveField* field_ = nullptr;
    int commits_ = 0;
    // Declared after panel_, so it is destroyed before the panel and the field whose event it is
    // subscribed to.
    Platform::Subscription applied_;
};

TEST_F(InfluenceCurveFieldTest, HoldsItsPartsInTheInputArea) {
    EXPECT_EQ(field_->GetLabel(), "Response Curve");
    EXPECT_TRUE(field_->GetVisualInput()->Contains(*field_->GetGraphView()));
    EXPECT_EQ(field_->GetTypeField()->GetChoiceCount(), 6u);
    EXPECT_EQ(field_->GetValue(), InfluenceCurve());
    // A new field must already show its default curve in every part, before any SetValue.
    ExpectShown(InfluenceCurve());
}

TEST_F(InfluenceCurveFieldTest, AnEqualPresetChangesNothing) {
    InfluenceCurve nearly = InfluenceCurve::BasicLinear();
    // A difference this small counts as equal to the preset. If the preset were applied anyway,
    // its own yShift would replace 5e-6f.
    nearly.yShift = 5e-6f;
    field_->SetValue(nearly);
    commits_ = 0;
    ApplyPreset("Basic Linear");
    EXPECT_EQ(field_->GetValue().yShift, 5e-6f);
    EXPECT_EQ(commits_, 0);
}

TEST_F(InfluenceCurveFieldTest, ADifferentPresetBecomesTheValueAndCommits) {
    field_->SetValue(InfluenceCurve::BasicLinear());
    std::vector<InfluenceCurve> changes;
    // Subscribed after the starting value is set, so the list holds only what the preset causes.
    auto changed =
        field_->ValueChanged().Subscribe([&changes](const Toolkit::ChangeEvent<InfluenceCurve>& change) {
            changes.push_back(change.newValue);
        });
    commits_ = 0;

    ApplyPreset("Basic bell curve");
    EXPECT_EQ(field_->GetValue(), InfluenceCurve::BasicBellCurve());
    // One change event, although the preset rewrites several parts: the parts following the new
    // curve must not report further changes.
    EXPECT_EQ(changes, (std::vector<InfluenceCurve>{InfluenceCurve::BasicBellCurve()}));
    ExpectShown(InfluenceCurve::BasicBellCurve());
    // Once for the preset, and once more for the type field that follows it to another type.
    EXPECT_EQ(commits_, 2);
}

TEST_F(InfluenceCurveFieldTest, AValueSetFromOutsideShowsEverywhereAndCommitsOnlyForANewType) {
    field_->SetValue(InfluenceCurve::InverseLinear());
    ExpectShown(InfluenceCurve::InverseLinear());
    // The counter has not been reset since SetUp, so this also shows that a curve which keeps the
    // type does not commit.
    EXPECT_EQ(commits_, 0);
    field_->SetValue(InfluenceCurve::InverseLogistic());
    ExpectShown(InfluenceCurve::InverseLogistic());
    EXPECT_EQ(field_->GetValue(), InfluenceCurve::InverseLogistic());
    // The logistic curve has another type, and the type field that follows it commits once.
    EXPECT_EQ(commits_, 1);
}

TEST_F(InfluenceCurveFieldTest, EditingAParameterWritesThatMemberAndCommitsWhenTheEditEnds) {
    field_->SetValue(InfluenceCurve::BasicLogistic());
    commits_ = 0;
    Toolkit::TextInput& slope = field_->GetSlopeField()->GetTextInput();
    slope.Focus();
    slope.EditText("-0.5");
    // Only the slope differs from the curve set above; the other members must survive an edit to
    // one field.
    EXPECT_EQ(field_->GetValue(), (InfluenceCurve{InfluenceCurveType::Logistic, -0.5f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(field_->GetGraphView()->GetInfluenceCurve().slope, -0.5f);
    // The text has already reached the value and the graph, but the edit is still open while the
    // input has the focus.
    EXPECT_EQ(commits_, 0);

    field_->GetXShiftField()->GetTextInput().Focus(); // the slope loses the focus
    EXPECT_EQ(commits_, 1);
    field_->GetXShiftField()->GetTextInput().EditText("0.25");
    // Clearing the focus ends an edit just as moving to another field does, which makes the second
    // commit.
    panel_.ClearFocus();
    EXPECT_EQ(commits_, 2);
    EXPECT_EQ(field_->GetValue(), (InfluenceCurve{InfluenceCurveType::Logistic, -0.5f, 1.0f, 0.25f, 0.0f}));

    // Dragging a label is the other way to edit a number. The value follows during the drag, while
    // the commit waits for the mouse button to be released.
    field_->GetExponentField()->DragLabel(100.0f);
    EXPECT_EQ(field_->GetValue().exponent, field_->GetExponentField()->GetValue());
    // Asks only that the exponent grew from 1, so the test does not depend on how far one unit of
    // drag moves it.
    EXPECT_GT(field_->GetValue().exponent, 1.0f);
    EXPECT_EQ(commits_, 2);
    field_->GetExponentField()->GetLabelElement().SendMouseUp({});
    EXPECT_EQ(commits_, 3);
}

// The parts write the curve and the curve shows in the parts: a value that is not equal to itself
// must still end the round.
TEST_F(InfluenceCurveFieldTest, ANotANumberOrAnInfiniteParameterIsTakenOnceAndShown) {
    for (const char* typed : {"NaN", "Infinity"}) {
        commits_ = 0;
        Toolkit::TextInput& xShift = field_->GetXShiftField()->GetTextInput();
        xShift.Focus();
        xShift.EditText(typed);
        panel_.ClearFocus();
        // NaN is not equal to itself, so comparing curves with == could not confirm it; isnan and
        // isinf look at the stored value instead.
        EXPECT_EQ(std::isnan(field_->GetValue().xShift), std::string(typed) == "NaN") << typed;
        EXPECT_EQ(std::isinf(field_->GetValue().xShift), std::string(typed) == "Infinity") << typed;
        // A single commit shows that the update between the value and its field came to an end.
        EXPECT_EQ(commits_, 1) << typed;
    }
}

TEST_F(InfluenceCurveFieldTest, ChoosingATypeKeepsTheParametersAndCommits) {
    field_->SetValue(InfluenceCurve::BasicQuadricLowerLeft());
    commits_ = 0;
    field_->GetTypeField()->Choose(5); // Sine
    // The numbers 1, 4, 1 and 0 come from the quadric curve; only the type is replaced.
    EXPECT_EQ(field_->GetValue(), (InfluenceCurve{InfluenceCurveType::Sine, 1.0f, 4.0f, 1.0f, 0.0f}));
    EXPECT_EQ(field_->GetGraphView()->GetInfluenceCurve().type, InfluenceCurveType::Sine);
    EXPECT_EQ(commits_, 1);
}

TEST_F(InfluenceCurveFieldTest, TheInputAndTheRuntimeFlagPassToTheParts) {
    field_->SetInput(0.4f);
    EXPECT_EQ(field_->GetGraphView()->GetInput(), 0.4f);
    // The input can also be set by property name, and must then read the same through the getter
    // and through GetProperty.
    EXPECT_TRUE(field_->SetProperty("Input", Value::From(0.7f)));
    EXPECT_EQ(field_->GetInput(), 0.7f);
    EXPECT_EQ(field_->GetProperty("Input").Get<float>(), 0.7f);

    // Read before the update, because the check is that the flag leaves the margin alone, whatever
    // it is.
    const auto margin = field_->GetPresetView()->GetStyle().marginBottom;
    field_->UpdateView(true);
    EXPECT_EQ(field_->GetPresetView()->GetStyle().marginBottom, margin);
}

TEST_F(InfluenceCurveFieldTest, TemplatesCanHoldTheField) {
    // The template is added under a path in code, and LoadTemplate must be given the same path to
    // find it.
    Toolkit::Resources::Add("Tests/Curves/CurveHolder", R"({"elements": [
        {"type": "InfluenceCurveField", "name": "Curve", "label": "Curve"}
    ]})");
    const Toolkit::TemplateAsset* asset = Toolkit::Resources::LoadTemplate("Tests/Curves/CurveHolder");
    ASSERT_NE(asset, nullptr);
    Toolkit::Element holder;
    asset->CloneTree(holder);
    // This is the field cloned into holder, not the fixture's field_. The pointer is valid only
    // while holder keeps the element.
    auto* field = holder.Query<InfluenceCurveField>("Curve");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetLabel(), "Curve");
    ASSERT_NE(field->GetTypeField(), nullptr);
    // The holder is not in a panel, so this also shows that the parts and the graph follow the
    // value without one.
    field->SetValue(InfluenceCurve::BasicSine());
    EXPECT_EQ(field->GetYShiftField()->GetValue(), 0.0f);
    EXPECT_EQ(field->GetGraphView()->GetInfluenceCurve(), InfluenceCurve::BasicSine());
}

} // namespace
} // namespace Vantorel::Common::UI
