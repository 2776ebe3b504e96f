// The Consideration tab driven as the user drives it: the list, the editor of the selected
// consideration, its normalization popup, its raw input and its response curve, in both modes.
#include "editor/considerations/ConsiderationFixture.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/curves/InfluenceCurvePresetView.h"
#include "vantorel/ui/views/ElementExtension.h"

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Fixtures::Must;
using Strings = std::vector<std::string>;

// Drives the tab through its controls and checks the result in several places: the controls
// themselves, the model behind the selected consideration, the recorded and stored texts, and the
// number of passes. The helpers look up their view part anew on each call, because a choice in the
// popup can leave the input part without a raw field; a pointer kept from before would not show
// that.
class ConsiderationTabTest : public Fixtures::ConsiderationFixture {
protected:
    // Returns a pointer, since having no raw field is a valid state: with "None" chosen this gives
    // null. The value view around it has to exist in both cases, or Must ends the run.
    [[nodiscard]] Common::UI::ValueField* RawInputField() {
        return Must(InputPart().GetInputValueView()).GetValueField();
    }
    [[nodiscard]] std::string ShownInputName() { return Must(InputPart().GetInputField()).GetValue(); }
    // Asks whether the field is displayed, not whether it exists: it has to be there even while
    // hidden.
    [[nodiscard]] bool NormalizedInputShown() {
        return ElementExtension::IsDisplaying(Must(NormalizationPart().GetNormalizedInputField()));
    }
};

TEST_F(ConsiderationTabTest, TheEditorShowsTheSelectedConsiderationAndOffersEveryNormalization) {
    OpenSkirmish();
    ConsiderationView& editor = Select("IsNear");
    EXPECT_TRUE(ElementExtension::IsDisplaying(editor));
    EXPECT_EQ(Must(editor.GetNameField()).GetValue(), "IsNear");
    // Without categories the normalizations sort and show by the input they read.
    EXPECT_EQ(Choices(), (Strings{"None", "Distance/DistanceOverSight", "Distance/WithinReach",
                                  "MyHealth/HealthOverFull", "CREATE NEW"}));
    // Compared by address: the popup hands out the very item view model that the normalization
    // list holds, not a copy or a name.
    EXPECT_EQ(Popup().GetChosen(), &Normalization("DistanceOverSight"));
    EXPECT_EQ(ShownInputName(), "Distance");
    EXPECT_TRUE(NormalizedInputShown());
    // ASSERT comes first because it ends just this test, while Must on null would abort the whole
    // run.
    ASSERT_NE(RawInputField(), nullptr);
    EXPECT_TRUE(Must(RawInputField()).IsEnabledInHierarchy());
}

TEST_F(ConsiderationTabTest, ChoosingInThePopupRelinksAndRebuildsTheInputPart) {
    OpenCountingPasses();
    Select("IsNear");
    Choose("MyHealth/HealthOverFull");
    EXPECT_EQ(Consideration("IsNear").GetModel()->GetInputNormalizationName(), "HealthOverFull");
    // Moving the link from one normalization to another costs exactly one pass, although the input
    // shown changes with it.
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(ShownInputName(), "MyHealth");
    ASSERT_NE(RawInputField(), nullptr);

    // A raw value typed here reaches the input behind the new link.
    Must(RawInputField()).SetValue(Platform::Value::From(30.0f));
    panel_.Update();
    EXPECT_FLOAT_EQ(Input("MyHealth").GetValueObject().Get<float>(), 30.0f);
    // HealthOverFull turns 30 into 0.5, so the typed value went through the new link; the old one
    // reads Distance.
    EXPECT_FLOAT_EQ(Consideration("IsNear").GetNormalizedInput(), 0.5f);

    // None clears the name under a record, hides the normalized input and empties the input part.
    const std::string recorded = RecordedText();
    Choose("None");
    // No link is stored as an empty name, while the field on screen reads "None". The displayed
    // word must not reach the model.
    EXPECT_EQ(Consideration("IsNear").GetModel()->GetInputNormalizationName(), "");
    EXPECT_NE(RecordedText(), recorded);
    EXPECT_FALSE(NormalizedInputShown());
    EXPECT_EQ(ShownInputName(), "None");
    EXPECT_EQ(RawInputField(), nullptr);
}

// The last popup entry is a command and not a value. Choosing it switches the tab, and the popup
// goes back to the normalization linked before, so the model and the pass count stay as they were.
TEST_F(ConsiderationTabTest, CreateNewOpensTheNormalizationTabAndKeepsTheChoice) {
    OpenCountingPasses();
    Select("IsNear");
    Choose("CREATE NEW");
    EXPECT_EQ(Must(View().GetTabView()).GetActiveTab(), View().GetInputNormalizationTab());
    EXPECT_EQ(Popup().GetChosen(), &Normalization("DistanceOverSight"));
    EXPECT_EQ(Consideration("IsNear").GetModel()->GetInputNormalizationName(), "DistanceOverSight");
    EXPECT_EQ(Passes(), 0);
}

TEST_F(ConsiderationTabTest, EveryNormalizationRemovedInItsTabLeavesThePopupAtOnce) {
    OpenSkirmish();
    Select("IsNear");
    InputNormalizationItemViewModel* reach = &Normalization("WithinReach");
    // An unlinked normalization goes first: the list loses one entry while the choice stays. No
    // panel update stands between the removal and the checks, so the popup has to react to the
    // removal itself.
    ASSERT_TRUE(Normalizations().TryRemoveItem(reach));
    EXPECT_EQ(Choices(),
              (Strings{"None", "Distance/DistanceOverSight", "MyHealth/HealthOverFull", "CREATE NEW"}));
    EXPECT_EQ(Popup().GetChosen(), &Normalization("DistanceOverSight"));

    // The linked one leaves too, and the popup falls back on none.
    ASSERT_TRUE(Normalizations().TryRemoveItem(&Normalization("DistanceOverSight")));
    EXPECT_EQ(Choices(), (Strings{"None", "MyHealth/HealthOverFull", "CREATE NEW"}));
    // With the linked item gone the choice is null, which stands for no normalization.
    EXPECT_EQ(Popup().GetChosen(), nullptr);
    EXPECT_FALSE(NormalizedInputShown());

    // A normalization added meanwhile is offered just above "CREATE NEW".
    auto* added =
        Normalizations().CreateItem(Common::TypeUtils::GetType("Vantorel.Cognara.BasicNormalizationFloat"),
                                    Common::UI::ItemInfo(std::string("Plain")));
    ASSERT_NE(added, nullptr);
    // "Plain" stands without an input in front, as it was created with a name and no input.
    EXPECT_EQ(Choices(), (Strings{"None", "MyHealth/HealthOverFull", "Plain", "CREATE NEW"}));
}

TEST_F(ConsiderationTabTest, RenamingTheChosenNormalizationShowsItsNewName) {
    OpenSkirmish();
    Select("IsNear");
    ASSERT_TRUE(Normalizations().TryRenameItem(&Normalization("DistanceOverSight"), "Sight"));
    EXPECT_EQ(Popup().GetChosen(), &Normalization("Sight"));
    // The selected text is the bare name, unlike the list texts, which put the input in front, as
    // in "Distance/DistanceOverSight".
    EXPECT_EQ(Popup().GetSelectedText(), "Sight");
}

TEST_F(ConsiderationTabTest, TheFlagsAndCategoryAreEditedFromTheirControls) {
    OpenCountingPasses();
    ConsiderationView& editor = Select("IsNear");
    ASSERT_NE(editor.GetHasNoTargetToggle(), nullptr);
    Must(editor.GetHasNoTargetToggle()).Flip();
    panel_.Update();
    EXPECT_TRUE(Consideration("IsNear").GetModel()->HasNoTarget());
    // Once the consideration has no target, the toggle for caching per target is hidden, not
    // merely disabled.
    EXPECT_FALSE(ElementExtension::IsDisplaying(Must(editor.GetEnableCachePerTargetToggle())));

    auto& category = Must(editor.GetCategoryField()).GetTextInput();
    category.Focus();
    category.EditText("Sensing");
    panel_.ClearFocus();
    panel_.Update();
    EXPECT_EQ(Consideration("IsNear").GetModel()->GetCategory(), "Sensing");
    EXPECT_EQ(Passes(), 0);
}

TEST_F(ConsiderationTabTest, ACurvePresetIsOneRecordedStepAndOneDecision) {
    OpenCountingPasses();
    ConsiderationView& editor = Select("IsNear");
    Common::UI::InfluenceCurvePresetView& presetView =
        Must(Must(Must(editor.GetResponseCurveView()).GetResponseCurveField()).GetPresetView());
    const auto& presets = Common::UI::InfluenceCurvePresetView::GetPresets();
    const std::size_t pick = 3;
    // Guards the premise: if the preset equalled the current curve, applying it would change
    // nothing and the check of the curve below would prove nothing.
    ASSERT_NE(presets[pick].curve, Consideration("IsNear").GetResponseCurve());
    presetView.GetPresetField().Choose(pick);
    presetView.GetApplyButton().Press();
    panel_.Update();
    EXPECT_EQ(Consideration("IsNear").GetModel()->GetResponseCurve(), presets[pick].curve);
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(Reread()->GetConsiderations().GetItemByName("IsNear")->GetResponseCurve(), presets[pick].curve);
}

TEST_F(ConsiderationTabTest, OnARunningCopyOnlyTheFlagsAndTheCurveStayEditable) {
    OpenCountingPasses(true);
    ConsiderationView& editor = Select("IsNear");
    EXPECT_FALSE(Must(editor.GetCategoryField()).IsEnabledInHierarchy());
    EXPECT_FALSE(Popup().IsEnabledInHierarchy());
    ASSERT_NE(RawInputField(), nullptr);
    EXPECT_FALSE(Must(RawInputField()).IsEnabledInHierarchy());
    // Being disabled is not enough here: on a running copy neither the raw field nor the
    // normalized one may have a binding.
    EXPECT_FALSE(Must(Must(RawInputField()).GetValueFieldConcrete()).HasBindings());
    EXPECT_FALSE(Must(NormalizationPart().GetNormalizedInputField()).HasBindings());

    Must(editor.GetEnableCachePerTargetToggle()).Flip();
    panel_.Update();
    EXPECT_TRUE(Consideration("IsNear").GetModel()->GetRuntime()->GetEnableCachePerTarget());

    Common::UI::InfluenceCurvePresetView& presetView =
        Must(Must(Must(editor.GetResponseCurveView()).GetResponseCurveField()).GetPresetView());
    presetView.GetPresetField().Choose(3);
    presetView.GetApplyButton().Press();
    panel_.Update();
    // Read from the runtime object, since the change has to arrive in the running consideration.
    // It triggers no pass there, while the same two gestures give one in edit mode.
    EXPECT_EQ(Consideration("IsNear").GetModel()->GetRuntime()->GetResponseCurve(),
              Common::UI::InfluenceCurvePresetView::GetPresets()[3].curve);
    EXPECT_EQ(Passes(), 0);
}

TEST_F(ConsiderationTabTest, LookingAtEveryConsiderationChangesNothing) {
    OpenCountingPasses();
    const std::string before = StoredText();
    const std::string recorded = RecordedText();
    // The curves differ in type from one consideration to the next.
    for (const auto& item : Considerations().GetItems()) {
        Select(item->GetName());
    }
    EXPECT_EQ(Passes(), 0);
    EXPECT_EQ(RecordedText(), recorded);
    // Closing comes before the comparison, so a write made on closing would be caught too.
    controller_.CloseEditor();
    EXPECT_EQ(StoredText(), before);
}

} // namespace Vantorel::Cognara::UI
