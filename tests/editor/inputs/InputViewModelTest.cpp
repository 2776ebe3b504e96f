// The Input tab's item view models: recorded settings, the previewed value and the blackboard's
// renames and removals.
#include "editor/inputs/ScoringTabFixture.h"
#include "vantorel/common/blackboard/VariableReference.h"

namespace Vantorel::Cognara::UI {

namespace {

// Reads the variable name out of a float reference parameter. A field holding something else
// yields the "<no reference>" text, so a failing check tells a wrong field type from a cleared
// name. The text is static because the function returns a reference.
const std::string& ReferencedVariable(const InputModel& model, const std::string& field) {
    const auto* reference = model.GetValue(field).TryGet<Common::VariableReference<float>>();
    static const std::string missing = "<no reference>";
    return reference != nullptr ? reference->GetName() : missing;
}

} // namespace

class InputViewModelTest : public Fixtures::ScoringTabFixture {};

TEST_F(InputViewModelTest, ReadsTheModelAndItsClass) {
    OpenSkirmish();
    InputItemViewModel& distance = Input("Distance");
    EXPECT_EQ(distance.GetTypeName(), "DistanceToTargetInput");
    EXPECT_EQ(distance.GetValueType(), &Platform::TypeOf<float>());
    EXPECT_EQ(distance.GetCategory(), "");
    EXPECT_FALSE(distance.HasNoTarget());
    EXPECT_TRUE(distance.GetEnableCachePerTarget());
    EXPECT_TRUE(Input("MyHealth").HasNoTarget());
    // Reading by property name has to agree with the typed getter; the result comes boxed and is
    // unpacked with the property's type.
    EXPECT_EQ(distance.GetProperty("EnableCachePerTarget").Get<bool>(), true);
}

TEST_F(InputViewModelTest, SettingsAreStoredAndNotifiedOnlyWhenTheyChange) {
    OpenSkirmish();
    InputItemViewModel& distance = Input("Distance");
    Fixtures::NotifiedNames notified(distance);

    // Drops whatever opening recorded, so the list below can be compared whole.
    asset_.records.clear();
    // The three calls differ from the values the input opens with; HasNoTarget, for instance, goes
    // from false to true. Each therefore notifies once and records once, in call order.
    distance.SetHasNoTarget(true);
    distance.SetCategory("Sensing");
    distance.SetEnableCachePerTarget(false);
    EXPECT_EQ(notified.Get(), (std::vector<std::string>{"HasNoTarget", "Category", "EnableCachePerTarget"}));
    // The record's label carries the property and its new value, with booleans spelled True and
    // False.
    EXPECT_EQ(asset_.records,
              (std::vector<std::string>{"InputItemViewModel HasNoTarget Changed: True",
                                        "InputItemViewModel Category Changed: Sensing",
                                        "InputItemViewModel EnableCachePerTarget Changed: False"}));
    // The running input is updated together with the model, without reopening the editor.
    EXPECT_TRUE(Model().GetInputs().GetItemByName("Distance")->GetRuntime()->HasNoTarget());

    notified.Clear();
    // The same three values again: no name arrives, and the record count stays at 3 instead of
    // reaching 6.
    distance.SetHasNoTarget(true);
    distance.SetCategory("Sensing");
    distance.SetEnableCachePerTarget(false);
    EXPECT_TRUE(notified.Get().empty());
    EXPECT_EQ(asset_.records.size(), 3u);

    const InputModel* stored = Reread()->GetInputs().GetItemByName("Distance");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->HasNoTarget());
    EXPECT_EQ(stored->GetCategory(), "Sensing");
    EXPECT_FALSE(stored->GetEnableCachePerTarget());
}

TEST_F(InputViewModelTest, ATypedValueReachesTheInputAndEveryNormalizationThatReadsIt) {
    // Edit mode, with the evaluation passes counted.
    OpenCountingPasses();
    const std::string before = StoredText();
    asset_.records.clear();
    InputItemViewModel& distance = Input("Distance");
    int valueChanges = 0;
    const auto counted = distance.ValueChanged().Subscribe([&] { ++valueChanges; });

    // Set by property name with a boxed value, the counterpart of the GetProperty call above. It
    // has to end in the same place as SetValueObject.
    distance.SetProperty("ValueObject", Platform::Value::From(20.0f));

    EXPECT_EQ(valueChanges, 1);
    EXPECT_FLOAT_EQ(distance.GetValueObject().Get<float>(), 20.0f);
    // Both normalizations that read Distance are evaluated at 20: DistanceOverSight gives 0.5 and
    // WithinReach gives 0.
    EXPECT_FLOAT_EQ(Normalization("DistanceOverSight").GetNormalizedInput(), 0.5f);
    EXPECT_FLOAT_EQ(Normalization("WithinReach").GetNormalizedInput(), 0.0f);
    // HealthOverFull reads another input, so its raw value must stay untouched.
    EXPECT_FLOAT_EQ(Normalization("HealthOverFull").GetRawInput().Get<float>(), 0.0f);
    // One pass for each of the two normalizations linked to the input.
    EXPECT_EQ(Passes(), 2);
    // The value is no part of the document: nothing was recorded.
    EXPECT_TRUE(asset_.records.empty());
    // Comparing the text as well as the records catches a change that was stored without being
    // recorded.
    EXPECT_EQ(StoredText(), before);

    // A value of another type is ignored by the input.
    distance.SetValueObject(Platform::Value::From(std::string("far")));
    // The float from before remains; the string is neither converted nor allowed to clear the
    // value.
    EXPECT_FLOAT_EQ(distance.GetValueObject().Get<float>(), 20.0f);
}

TEST_F(InputViewModelTest, RuntimeModeWritesTheValueWithoutAnyPass) {
    OpenCountingPasses(true);
    Input("Distance").SetValueObject(Platform::Value::From(20.0f));
    EXPECT_FLOAT_EQ(Input("Distance").GetValueObject().Get<float>(), 20.0f);
    // In runtime mode the editor leaves evaluation alone, so the normalization stays at 0, where
    // edit mode gives 0.5 for the same 20.
    EXPECT_EQ(Passes(), 0);
    EXPECT_FLOAT_EQ(Normalization("DistanceOverSight").GetNormalizedInput(), 0.0f);
}

TEST_F(InputViewModelTest, AFreshSampleOfTheRunningInputIsNotified) {
    OpenSkirmish(true);
    InputItemViewModel& myHealth = Input("MyHealth");
    Fixtures::NotifiedNames notified(myHealth);
    auto* runtime = dynamic_cast<InputOf<float>*>(myHealth.GetModel()->GetRuntime().get());
    ASSERT_NE(runtime, nullptr);
    // Set on the running input directly, so the notification has to come from the view model
    // listening to it and not from its own setter.
    runtime->SetValue(12.0f);
    EXPECT_EQ(notified.Get(), std::vector<std::string>{"ValueObject"});
}

TEST_F(InputViewModelTest, AReplacedModelTakesTheTypedValueOnlyDuringAnUndoOrRedo) {
    OpenSkirmish();
    // Typed once, before both passes. The value is not part of the document, so importing the
    // stored text cannot bring it back; during an undo or redo the view model has to hand it over.
    Input("Distance").SetValueObject(Platform::Value::From(7.0f));

    for (const bool inUndoRedo : {false, true}) {
        SCOPED_TRACE(inUndoRedo);
        // The flag has to be set before the model is replaced, because it decides whether the
        // typed value is carried over: 0 is expected without it, 7 with it. The passes share one
        // editor, so the 7 must still be known after the first pass has shown 0.
        asset_.SetIsInUndoRedo(inUndoRedo);
        asset_.ImportModel(StoredText());
        ViewModel().SetModel(asset_.GetModel());
        const float expected = inUndoRedo ? 7.0f : 0.0f;
        EXPECT_FLOAT_EQ(Input("Distance").GetValueObject().Get<float>(), expected);
        // The new model is asked too, as the value must reach the input itself and not just the
        // view model's display.
        EXPECT_FLOAT_EQ(Model().GetInputs().GetItemByName("Distance")->GetValueObject().Get<float>(),
                        expected);
    }
    // Reset so that closing the fixture does not run as part of an undo.
    asset_.SetIsInUndoRedo(false);
}

TEST_F(InputViewModelTest, ParametersFollowTheBlackboardsRenamesAndRemovals) {
    OpenSkirmish();
    BlackboardViewModel& blackboard = ViewModel().GetBlackboardViewModel();
    // The same item is used for the rename and then the removal, so it must remain valid after
    // being renamed.
    VariableViewModel* health = blackboard.GetItemByName("Health");
    ASSERT_NE(health, nullptr);

    ASSERT_TRUE(blackboard.TryRenameItem(health, "Vitality"));
    EXPECT_EQ(ReferencedVariable(*Input("MyHealth").GetModel(), "InputValue"), "Vitality");

    ASSERT_TRUE(blackboard.TryRemoveItem(health));
    EXPECT_EQ(ReferencedVariable(*Input("MyHealth").GetModel(), "InputValue"), "");
    // Searches the bare text without quotes, so neither the variable nor a leftover reference to
    // it may remain in the document.
    EXPECT_EQ(StoredText().find("Vitality"), std::string::npos);
}

TEST_F(InputViewModelTest, WithoutAModelTheSettersDoNothing) {
    OpenSkirmish();
    InputItemViewModel& distance = Input("Distance");
    // Closing takes the model away while the test still holds the item, which has to stay usable.
    controller_.CloseEditor();
    // Subscribed after closing, so notifications caused by the closing itself are not counted
    // against the setters.
    Fixtures::NotifiedNames notified(distance);
    distance.SetHasNoTarget(true);
    distance.SetValueObject(Platform::Value::From(1.0f));
    EXPECT_TRUE(notified.Get().empty());
    // Getters fall back to fixed answers without a model: "None" for the texts, a null type and an
    // empty value. Callers must check the type before using it.
    EXPECT_EQ(distance.GetName(), "None");
    EXPECT_EQ(distance.GetTypeName(), "None");
    EXPECT_EQ(distance.GetValueType(), nullptr);
    EXPECT_TRUE(distance.GetValueObject().IsEmpty());
}

TEST_F(InputViewModelTest, ANewInputIsBoundToTheIntelligencesBlackboard) {
    OpenSkirmish();
    // The class is looked up by its full name, namespace included, whereas the type's own name,
    // compared at the end, is the short one.
    InputItemViewModel* created =
        Inputs().CreateItem(Common::TypeUtils::GetType("Vantorel.Cognara.BasicInputFloat"),
                            Common::UI::ItemInfo(std::string("Fresh")));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetModel()->GetId().size(), 36u);
    // MyHealth is of the same class, so the id has to be made per input and not derived from the
    // type.
    EXPECT_NE(created->GetModel()->GetId(), Input("MyHealth").GetModel()->GetId());
    EXPECT_EQ(Reread()->GetInputs().GetItemByName("Fresh")->GetRuntimeType()->GetName(), "BasicInputFloat");
}

} // namespace Vantorel::Cognara::UI
