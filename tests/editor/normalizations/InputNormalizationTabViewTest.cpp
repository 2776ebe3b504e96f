// The Input Normalization tab driven as the user drives it: the input popup, the raw value typed
// beside it, and how both follow the Input tab's additions, renames and removals.
#include "editor/inputs/ScoringTabFixture.h"
#include "vantorel/editor/objecteditor/VariableReferenceField.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/fields/ValueField.h"

namespace Vantorel::Cognara::UI {

namespace {

using Strings = std::vector<std::string>;

// Takes the popup's base class, so it reads the texts of a popup whatever its items are.
Strings ChoiceTexts(const Platform::Toolkit::PopupFieldBase& popup) {
    Strings texts;
    for (std::size_t index = 0; index < popup.GetChoiceCount(); ++index) {
        texts.push_back(popup.GetChoiceText(index));
    }
    return texts;
}

} // namespace

class InputNormalizationTabViewTest : public Fixtures::ScoringTabFixture {
protected:
    InputViewNormalizationTab::InputChoiceField& Popup() {
        return Fixtures::Existing(Fixtures::Existing(NormalizationEditor().GetInputView()).GetInputField());
    }
    // Returns a pointer, not a reference, because null is a valid answer: with no linked input
    // there is no raw value field, and tests check for exactly that.
    Common::UI::ValueField* RawValueField() {
        return Fixtures::Existing(
                   Fixtures::Existing(NormalizationEditor().GetInputView()).GetInputValueView())
            .GetValueField();
    }
    void ChooseText(const std::string& text) {
        const Strings texts = ChoiceTexts(Popup());
        const auto found = std::find(texts.begin(), texts.end(), text);
        // Checked before choosing, since the end position would be an index one past the last
        // choice. ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(found, texts.end()) << text;
        // The distance from the start is the popup's index: in None, Distance, MyHealth, CREATE
        // NEW the text "MyHealth" gives 2.
        Popup().Choose(static_cast<std::size_t>(found - texts.begin()));
        panel_.Update();
    }
    // A truth-value input "Visible", and the category "Sensing" on Distance.
    void AddVisibleAndSensing() {
        // The truth-value input is there to be left out: a popup for float inputs must not offer
        // it. The category changes how Distance reads in the popup, to "Sensing/Distance".
        ASSERT_NE(Inputs().CreateItem(Common::TypeUtils::GetType("Vantorel.Cognara.BasicInputBool"),
                                      Common::UI::ItemInfo(std::string("Visible"))),
                  nullptr);
        Input("Distance").SetCategory("Sensing");
        panel_.Update();
    }
};

TEST_F(InputNormalizationTabViewTest, ThePopupOffersTheInputsOfTheNormalizationsValueType) {
    OpenSkirmish();
    AddVisibleAndSensing();
    Select(NormalizationRows(), 2);
    EXPECT_EQ(Fixtures::Existing(NormalizationEditor().GetTitleLabel()).GetText(),
              "DivideByMaxValueNormalizationFloat");
    // Four entries: "None" first, the float inputs with the categorized one ahead, and "CREATE
    // NEW" last. "Visible" is missing because its value type differs.
    EXPECT_EQ(ChoiceTexts(Popup()), (Strings{"None", "Sensing/Distance", "MyHealth", "CREATE NEW"}));
    EXPECT_EQ(Popup().GetSelectedText(), "MyHealth");

    // A new input of the same value type joins just above "CREATE NEW".
    ASSERT_NE(Inputs().CreateItem(Common::TypeUtils::GetType("Vantorel.Cognara.BasicInputFloat"),
                                  Common::UI::ItemInfo(std::string("Armour"))),
              nullptr);
    EXPECT_EQ(ChoiceTexts(Popup()),
              (Strings{"None", "Sensing/Distance", "MyHealth", "Armour", "CREATE NEW"}));
}

TEST_F(InputNormalizationTabViewTest, ChoosingAnInputLinksItAndCreateNewGoesToTheInputTab) {
    OpenCountingPasses();
    Select(NormalizationRows(), 2);
    ChooseText("Distance");
    InputNormalizationItemViewModel& health = Normalization("HealthOverFull");
    // A choice has to arrive in three places: the name, the link to the input's item, and the
    // stored document as read back.
    EXPECT_EQ(health.GetInputName(), "Distance");
    EXPECT_EQ(health.GetInputViewModel(), &Input("Distance"));
    EXPECT_EQ(Reread()->GetInputNormalizations().GetItemByName("HealthOverFull")->GetInputName(), "Distance");

    // This entry switches to the Input tab and leaves the link alone, so the popup has to show
    // "Distance" again.
    ChooseText("CREATE NEW");
    EXPECT_EQ(Popup().GetSelectedText(), "Distance");
    EXPECT_EQ(health.GetInputName(), "Distance");
    const auto& tabs = Fixtures::Existing(RootView().Query<Platform::Toolkit::TabView>());
    EXPECT_EQ(Fixtures::Existing(tabs.GetActiveTab()).GetName(), "InputTab");

    ChooseText("None");
    // "None" is what the view model answers for an input that is not set; the field for the raw
    // value goes with the link.
    EXPECT_EQ(health.GetInputName(), "None");
    EXPECT_EQ(RawValueField(), nullptr);
}

TEST_F(InputNormalizationTabViewTest, EveryRemovedInputLeavesThePopupAtOnce) {
    OpenSkirmish();
    Select(NormalizationRows(), 2); // HealthOverFull reads MyHealth
    ASSERT_EQ(ChoiceTexts(Popup()), (Strings{"None", "Distance", "MyHealth", "CREATE NEW"}));

    // Distance is not the linked input: it leaves the choices all the same, and cannot be chosen.
    ASSERT_TRUE(Inputs().TryRemoveItem(&Input("Distance")));
    // Read without a panel update in between: the popup has to drop the entry during the removal
    // itself.
    EXPECT_EQ(ChoiceTexts(Popup()), (Strings{"None", "MyHealth", "CREATE NEW"}));
    EXPECT_EQ(Popup().GetSelectedText(), "MyHealth");
    // Each index left is tried, including "None" and "CREATE NEW", to show that no position still
    // leads to the removed input.
    for (std::size_t index = 0; index < Popup().GetChoiceCount(); ++index) {
        Popup().Choose(index);
        EXPECT_NE(Normalization("HealthOverFull").GetInputName(), "Distance");
    }
    // The loop ran through None, MyHealth and CREATE NEW. Choosing MyHealth once more sets a
    // definite start for the second removal, whatever the last step left behind.
    ChooseText("MyHealth");
    ASSERT_NE(RawValueField(), nullptr);

    // The linked input: the popup shows none and the raw value field goes.
    ASSERT_TRUE(Inputs().TryRemoveItem(&Input("MyHealth")));
    panel_.Update();
    // With both float inputs gone, only the two fixed entries remain.
    EXPECT_EQ(ChoiceTexts(Popup()), (Strings{"None", "CREATE NEW"}));
    EXPECT_EQ(Popup().GetSelectedText(), "None");
    EXPECT_EQ(Normalization("HealthOverFull").GetInputName(), "None");
    EXPECT_EQ(RawValueField(), nullptr);
    const std::string stored = StoredText();
    // The searched texts follow the writer's spacing, one blank after the colon, and have to be
    // kept in step with it.
    EXPECT_EQ(stored.find("\"Input\": \"MyHealth\""), std::string::npos);
    EXPECT_EQ(stored.find("\"Input\": \"Distance\""), std::string::npos);
}

TEST_F(InputNormalizationTabViewTest, ARenamedLinkedInputShowsItsNewName) {
    OpenSkirmish();
    Select(NormalizationRows(), 0);
    // The row stays selected during the rename, so the popup has to change its text on its own,
    // without being opened anew.
    ASSERT_TRUE(Inputs().TryRenameItem(&Input("Distance"), "Range"));
    EXPECT_EQ(Popup().GetSelectedText(), "Range");
    EXPECT_EQ(Normalization("DistanceOverSight").GetInputName(), "Range");
}

TEST_F(InputNormalizationTabViewTest, ARawValueTypedHerePreviewsTheNormalizedInputInEditMode) {
    OpenCountingPasses();
    Select(NormalizationRows(), 2);
    // A float input gets a FloatField inside the general value field; the cast also proves that
    // the right control was built.
    auto& control = Fixtures::Existing(dynamic_cast<Platform::Toolkit::FloatField*>(
        Fixtures::Existing(RawValueField()).GetValueFieldConcrete()));
    EXPECT_TRUE(control.IsEnabledInHierarchy());
    // Taken after the selection, so that passes made while opening and selecting stay out of the
    // count.
    const int before = Passes();

    control.GetTextInput().Focus();
    // The text is only edited, never committed: the preview has to follow the typing itself.
    control.GetTextInput().EditText("30");
    panel_.Update();

    EXPECT_FLOAT_EQ(Input("MyHealth").GetValueObject().Get<float>(), 30.0f);
    // The full value is 60, so 30 / 60 gives 0.5. The input gets the raw 30, the label field the
    // normalized result, and the whole edit costs one pass.
    EXPECT_FLOAT_EQ(Fixtures::Existing(NormalizationEditor().GetNormalizedInputField()).GetValue(), 0.5f);
    EXPECT_EQ(Passes(), before + 1);
}

TEST_F(InputNormalizationTabViewTest, AParameterChangedInTheObjectEditorRecomputesAtOnce) {
    OpenCountingPasses();
    Input("Distance").SetValueObject(Platform::Value::From(10.0f));
    // Row 0 is reached by way of row 1, so it is newly selected whichever row was shown before,
    // and its preview is worked out with the distance of 10: 10 / 40 = 0.25.
    Select(NormalizationRows(), 1);
    Select(NormalizationRows(), 0); // DistanceOverSight: Distance / MaxValue 40
    EXPECT_FLOAT_EQ(Normalization("DistanceOverSight").GetNormalizedInput(), 0.25f);
    // The parameter is found by the type of its control, so this relies on MaxValue being the
    // first variable reference in the editor.
    auto& maxValue = Fixtures::Existing(
        Fixtures::Existing(NormalizationEditor().GetEditorView()).Query<VariableReferenceField>());
    auto& constant = Fixtures::Existing(dynamic_cast<Platform::Toolkit::FloatField*>(
        Fixtures::Existing(maxValue.GetValueField()).GetValueFieldConcrete()));
    const int before = Passes();

    Type(constant.GetTextInput(), "20");

    // The same distance over the new maximum: 10 / 20 = 0.5. The view model and the field both
    // have to show it without another selection.
    EXPECT_FLOAT_EQ(Normalization("DistanceOverSight").GetNormalizedInput(), 0.5f);
    EXPECT_FLOAT_EQ(Fixtures::Existing(NormalizationEditor().GetNormalizedInputField()).GetValue(), 0.5f);
    // Only an increase is asked for; the test does not fix how many passes one committed edit
    // makes.
    EXPECT_GT(Passes(), before);
}

TEST_F(InputNormalizationTabViewTest, RuntimeModeLeavesOnlyTheFlagsEditable) {
    OpenCountingPasses(true);
    Select(NormalizationRows(), 2);
    InputNormalizationView& editor = NormalizationEditor();
    // The hierarchy state is asked for, because a control also counts as disabled when a parent of
    // it is.
    EXPECT_FALSE(Popup().IsEnabledInHierarchy());
    EXPECT_FALSE(Fixtures::Existing(RawValueField()).IsEnabledInHierarchy());
    EXPECT_FALSE(Fixtures::Existing(editor.GetFields().GetCategoryField()).IsEnabledInHierarchy());
    EXPECT_TRUE(Fixtures::Existing(editor.GetFields().GetHasNoTargetToggle()).IsEnabledInHierarchy());

    // The flag starts as true for this normalization, so the flip gives false. It has to reach the
    // running object without starting a pass.
    Fixtures::Existing(editor.GetFields().GetHasNoTargetToggle()).Flip();
    EXPECT_FALSE(
        Fixtures::Existing(Normalization("HealthOverFull").GetModel()->GetRuntime().get()).HasNoTarget());
    EXPECT_EQ(Passes(), 0);
}

} // namespace Vantorel::Cognara::UI

namespace Vantorel::Cognara::UI {

TEST_F(InputNormalizationTabViewTest, ClearingOrReplacingTheModelUnderTheShownEditorIsSafe) {
    OpenSkirmish();
    // A row is selected in both tabs, so that both editors are showing items when the model goes
    // away.
    Select(InputRows(), 1);
    Select(NormalizationRows(), 2);
    // Kept from before the clearing, since the same content is imported again further down.
    const std::string document = StoredText();
    InputNormalizationItemViewModel& health = Normalization("HealthOverFull");

    // Without a model the items stay, nameless, and choosing changes nothing.
    ViewModel().ClearModel();
    panel_.Update();
    // Index 1 is chosen straight from the popup, not by text, as the test makes no claim about the
    // choices without a model.
    Popup().Choose(1);
    EXPECT_EQ(health.GetInputName(), "None");

    // A new model after none makes new items: the editor is shown again for the new one.
    asset_.ImportModel(document);
    ViewModel().SetModel(asset_.GetModel());
    panel_.Update();
    // Row 0 comes first so that selecting row 2 is a real change and the editor is filled from the
    // new items.
    Select(NormalizationRows(), 0);
    Select(NormalizationRows(), 2);
    EXPECT_EQ(Popup().GetSelectedText(), "MyHealth");
    // Both items are looked up again: `health` stands for an item of the old model and must not be
    // used for the new one.
    EXPECT_EQ(Normalization("HealthOverFull").GetInputViewModel(), &Input("MyHealth"));
}

} // namespace Vantorel::Cognara::UI
