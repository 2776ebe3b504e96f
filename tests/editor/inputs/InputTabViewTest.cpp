// The Input tab driven as the user drives it: the list with its value cells, the selected input's
// detail and the creator.
#include "editor/inputs/ScoringTabFixture.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/fields/ValueField.h"
#include "vantorel/ui/views/ElementExtension.h"

namespace Vantorel::Cognara::UI {

namespace {

using Common::UI::Extensions::ElementExtension;

// The cell holds a general value field, and the control inside it depends on the value's type,
// hence the cast; this helper suits float inputs. Tests keep the returned reference across panel
// updates and so rely on the cell keeping its control.
Platform::Toolkit::FloatField& FloatControl(Platform::Toolkit::Element& cell) {
    Common::UI::ValueField& field = Fixtures::Existing(cell.Query<Common::UI::ValueField>());
    return Fixtures::Existing(dynamic_cast<Platform::Toolkit::FloatField*>(field.GetValueFieldConcrete()));
}

} // namespace

class InputTabViewTest : public Fixtures::ScoringTabFixture {};

TEST_F(InputTabViewTest, TheSelectedInputsDetailEditsItsCategoryAndFlags) {
    OpenSkirmish();
    // Row 1 is MyHealth, which has no target; its detail therefore hides the cache-per-target
    // toggle while still showing the no-target one.
    Select(InputRows(), 1);
    InputView& editor = InputEditor();
    EXPECT_TRUE(ElementExtension::IsDisplaying(editor));
    EXPECT_EQ(Fixtures::Existing(editor.GetTitleLabel()).GetText(), "BasicInputFloat");
    EXPECT_EQ(Fixtures::Existing(editor.GetNameField()).GetValue(), "MyHealth");
    EXPECT_TRUE(Fixtures::Existing(editor.GetFields().GetHasNoTargetToggle()).GetValue());
    EXPECT_FALSE(ElementExtension::IsDisplaying(
        Fixtures::Existing(editor.GetFields().GetEnableCachePerTargetToggle())));

    // `editor` is not fetched again: one detail view serves whichever input is selected, so its
    // title and fields must be refilled on selection.
    Select(InputRows(), 0);
    EXPECT_EQ(Fixtures::Existing(editor.GetTitleLabel()).GetText(), "DistanceToTargetInput");
    Type(Fixtures::Existing(editor.GetFields().GetCategoryField()).GetTextInput(), "Sensing");
    Fixtures::Existing(editor.GetFields().GetHasNoTargetToggle()).Flip();
    // The panel is updated before the checks so that the view can react to the flip. Distance now
    // has no target, and its cache toggle has to disappear without a new selection.
    panel_.Update();

    const InputModel& distance = *Model().GetInputs().GetItemByName("Distance");
    EXPECT_EQ(distance.GetCategory(), "Sensing");
    EXPECT_TRUE(distance.HasNoTarget());
    EXPECT_FALSE(ElementExtension::IsDisplaying(
        Fixtures::Existing(editor.GetFields().GetEnableCachePerTargetToggle())));
    const InputModel* stored = Reread()->GetInputs().GetItemByName("Distance");
    EXPECT_EQ(stored->GetCategory(), "Sensing");
    EXPECT_TRUE(stored->HasNoTarget());
}

TEST_F(InputTabViewTest, AValueTypedInTheListPreviewsTheDecisionInEditMode) {
    OpenCountingPasses();
    // Row 0 is Distance. Opening in edit mode leaves its value cell enabled, which the typing
    // below needs.
    Platform::Toolkit::FloatField& value = FloatControl(Cell(InputRows(), 0, "Value"));
    EXPECT_TRUE(value.IsEnabledInHierarchy());
    Type(value.GetTextInput(), "20");
    EXPECT_FLOAT_EQ(Input("Distance").GetValueObject().Get<float>(), 20.0f);
    // The typed value travels on from the input to the normalization that reads it: 20 gives 0.5.
    EXPECT_FLOAT_EQ(Normalization("DistanceOverSight").GetNormalizedInput(), 0.5f);
    // A lower bound, because typing through a control may cause more than one pass. The exact
    // count is checked on the view model, where the value is set once.
    EXPECT_GE(Passes(), 1);
}

TEST_F(InputTabViewTest, RuntimeModeShowsTheSampledValueReadOnlyAndKeepsTheFlagsEditable) {
    OpenSkirmish(true);
    Platform::Toolkit::FloatField& value = FloatControl(Cell(InputRows(), 1, "Value"));
    EXPECT_FALSE(value.IsEnabledInHierarchy());
    // The value is set on the running input itself, past the view model, the way a fresh sample
    // arrives. The disabled cell still has to follow it.
    auto& running =
        Fixtures::Existing(dynamic_cast<InputOf<float>*>(Input("MyHealth").GetModel()->GetRuntime().get()));
    running.SetValue(42.0f);
    // The cell is read after an update, which gives the panel its chance to show the new sample.
    panel_.Update();
    EXPECT_FLOAT_EQ(value.GetValue(), 42.0f);

    Select(InputRows(), 1);
    InputView& editor = InputEditor();
    // Runtime mode locks the category but not the flags.
    EXPECT_FALSE(Fixtures::Existing(editor.GetFields().GetCategoryField()).IsEnabledInHierarchy());
    // MyHealth opens with the flag set, so one flip clears it. The check reads the running input,
    // not the model, to show that the edit reaches the live object.
    Fixtures::Existing(editor.GetFields().GetHasNoTargetToggle()).Flip();
    EXPECT_FALSE(running.HasNoTarget());
}

TEST_F(InputTabViewTest, TheCreatorOffersCategorisedClassesFirstAndCreatesANamedInput) {
    OpenSkirmish();
    InputItemCreatorView& creator =
        Fixtures::Existing(Fixtures::Existing(RootView().GetInputTabMainView()).GetCreatorView());
    auto& types = Fixtures::Existing(creator.Query<Platform::Toolkit::PopupField<const Platform::Type*>>());
    std::vector<std::string> texts;
    // Collected in index order, so a position in `texts` is also the index that Choose expects.
    for (std::size_t index = 0; index < types.GetChoiceCount(); ++index) {
        texts.push_back(types.GetChoiceText(index));
    }
    const auto position = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text);
    };
    // Both entries must be found before they are compared: a missing second one would yield end(),
    // which lies behind every found position and would satisfy the order check.
    ASSERT_NE(position("Basic/BasicInputFloat"), texts.end());
    ASSERT_NE(position("Float/DistanceToTargetInput"), texts.end());
    EXPECT_LT(position("Basic/BasicInputFloat"), position("Float/DistanceToTargetInput"));

    // The index is derived from the text, so adding input classes does not shift the choice made
    // here.
    types.Choose(static_cast<std::size_t>(position("Basic/BasicInputBool") - texts.begin()));
    Type(Fixtures::Existing(creator.GetNameField()).GetTextInput(), "Visible");
    // The class and the name are both filled in before the press, since the button creates the
    // input from what the creator holds.
    Fixtures::Existing(creator.GetCreateButton()).Press();
    panel_.Update();
    ASSERT_NE(Inputs().GetItemByName("Visible"), nullptr);
    // The bool value type shows that the chosen class was used and not the popup's initial choice.
    EXPECT_EQ(Input("Visible").GetValueType(), &Platform::TypeOf<bool>());
    EXPECT_NE(Reread()->GetInputs().GetItemByName("Visible"), nullptr);
}

TEST_F(InputTabViewTest, LookingChangesNothing) {
    OpenSkirmish();
    // Taken after opening, so the comparison covers selecting and closing but not what opening
    // itself may store.
    const std::string before = StoredText();
    for (std::size_t row = 0; row < Inputs().GetItems().size(); ++row) {
        Select(InputRows(), row);
    }
    for (std::size_t row = 0; row < Normalizations().GetItems().size(); ++row) {
        Select(NormalizationRows(), row);
    }
    // Closed before comparing, so that a write made on closing would be noticed too.
    controller_.CloseEditor();
    EXPECT_EQ(StoredText(), before);
}

} // namespace Vantorel::Cognara::UI
