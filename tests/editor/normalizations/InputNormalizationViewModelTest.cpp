// The Input Normalization tab's item view models: the link to an input by name, the preview of the
// normalized input, and how the link follows the inputs' renames and removals.
#include "editor/inputs/ScoringTabFixture.h"

#include <cmath>

namespace Vantorel::Cognara::UI {

namespace {

/// The inputs an event carried, in order; null for none.
class InputEvents {
public:
    // The handler captures `this`, so the object has to stay where it is while subscribed; it must
    // not be copied or moved.
    explicit InputEvents(InputNormalizationItemViewModel::InputEvent& event)
        : subscription_(event.Subscribe([this](InputItemViewModel* input) { inputs_.push_back(input); })) {}
    // Gives the live list, not a copy, so a test can read it again after further changes.
    [[nodiscard]] const std::vector<InputItemViewModel*>& Get() const { return inputs_; }

private:
    std::vector<InputItemViewModel*> inputs_;
    // Declared after the list on purpose. Members are destroyed in reverse order, so the
    // subscription goes before the list that its handler writes to.
    Platform::Subscription subscription_;
};

} // namespace

class InputNormalizationViewModelTest : public Fixtures::ScoringTabFixture {};

TEST_F(InputNormalizationViewModelTest, LinksTheInputItemItsModelNames) {
    OpenSkirmish();
    InputNormalizationItemViewModel& sight = Normalization("DistanceOverSight");
    EXPECT_EQ(sight.GetInputName(), "Distance");
    // Addresses are compared: the link has to be the very item of the Input tab, not an equal one,
    // or changes made there would not show here.
    EXPECT_EQ(sight.GetInputViewModel(), &Input("Distance"));
    EXPECT_EQ(sight.GetTypeName(), "DivideByMaxValueNormalizationFloat");
    EXPECT_EQ(sight.GetInputValueType(), &Platform::TypeOf<float>());
    // This is the type of the linked input, not its name: the item called "Distance" is of type
    // "DistanceToTargetInput".
    EXPECT_EQ(sight.GetInputType()->GetName(), "DistanceToTargetInput");
    EXPECT_TRUE(Normalization("HealthOverFull").HasNoTarget());
}

TEST_F(InputNormalizationViewModelTest, ANewInputNameIsStoredAndLinksThatInput) {
    OpenCountingPasses();
    InputNormalizationItemViewModel& sight = Normalization("DistanceOverSight");
    // Both listeners are set up before the change, so they see all that it sends.
    InputEvents changed(sight.InputChanged());
    Fixtures::NotifiedNames notified(sight);

    sight.SetInputName("MyHealth");
    EXPECT_EQ(sight.GetInputViewModel(), &Input("MyHealth"));
    EXPECT_EQ(changed.Get(), std::vector<InputItemViewModel*>{&Input("MyHealth")});
    EXPECT_EQ(Passes(), 1);
    // The new link is told through the InputChanged event; the property notification names only
    // the preview that has to be read again.
    EXPECT_EQ(notified.Get(), std::vector<std::string>{"NormalizedInput"});
    // The running objects are linked as well, not only the view models, otherwise a pass would
    // still read the old input.
    EXPECT_EQ(sight.GetModel()->GetRuntime()->GetInput(), Input("MyHealth").GetModel()->GetRuntime().get());

    // The same name again changes nothing; a name no input has unlinks.
    sight.SetInputName("MyHealth");
    // Still one event: setting the present name again ends without telling anyone.
    EXPECT_EQ(changed.Get().size(), 1u);
    sight.SetInputName("Nobody");
    EXPECT_EQ(sight.GetInputViewModel(), nullptr);
    // The unknown name is stored although nothing is linked. The name and the link can therefore
    // differ, and a null link does not mean an empty name.
    EXPECT_EQ(Reread()->GetInputNormalizations().GetItemByName("DistanceOverSight")->GetInputName(),
              "Nobody");
}

TEST_F(InputNormalizationViewModelTest, ARawValueTypedHereReachesTheInputAndIsNormalizedAtOnce) {
    OpenCountingPasses();
    InputNormalizationItemViewModel& health = Normalization("HealthOverFull");
    Fixtures::NotifiedNames notified(health);

    // Set by property name and with a wrapped value, the way a bound control would do it.
    health.SetProperty("RawInput", Platform::Value::From(30.0f));
    EXPECT_FLOAT_EQ(Input("MyHealth").GetValueObject().Get<float>(), 30.0f);
    // 30 over the full value of 60 gives 0.5, ready as soon as the property has been set.
    EXPECT_FLOAT_EQ(health.GetNormalizedInput(), 0.5f);
    EXPECT_EQ(Passes(), 1);
    // The order is part of the check: the dependent preview is told first, the raw value after it.
    EXPECT_EQ(notified.Get(), (std::vector<std::string>{"NormalizedInput", "RawInput"}));

    // A no-target normalization previewed twice without a pass between reads the new value.
    auto* input = dynamic_cast<InputOf<float>*>(Input("MyHealth").GetModel()->GetRuntime().get());
    ASSERT_NE(input, nullptr);
    // Written into the running input directly, past the view model, so that no pass comes between
    // the two previews.
    input->SetValueObject(Platform::Value::From(60.0f));
    health.EvaluateNormalizedInput();
    // 60 / 60 gives 1. A result kept from the first preview would still read 0.5.
    EXPECT_FLOAT_EQ(health.GetNormalizedInput(), 1.0f);
}

TEST_F(InputNormalizationViewModelTest, RuntimeModeNeverEvaluates) {
    OpenCountingPasses(true);
    InputNormalizationItemViewModel& health = Normalization("HealthOverFull");
    health.SetRawInput(Platform::Value::From(30.0f));
    // Asked for outright, the evaluation still does nothing in runtime mode. The raw value is
    // written to the input, while the preview stays at 0 and no pass is made.
    health.EvaluateInputNormalization();
    EXPECT_FLOAT_EQ(Input("MyHealth").GetValueObject().Get<float>(), 30.0f);
    EXPECT_FLOAT_EQ(health.GetNormalizedInput(), 0.0f);
    EXPECT_EQ(Passes(), 0);
}

TEST_F(InputNormalizationViewModelTest, RemovingTheLinkedInputUnlinksItThenTellsOfTheRemoval) {
    OpenSkirmish();
    InputNormalizationItemViewModel& sight = Normalization("DistanceOverSight");
    InputNormalizationItemViewModel& health = Normalization("HealthOverFull");
    // After the removal this pointer serves only for comparison in the handler below; the item
    // behind it must not be read any more.
    InputItemViewModel* distance = &Input("Distance");
    // Both handlers write to one list, which makes the order between the two events visible.
    std::vector<std::string> order;
    // The returned subscription is kept in a variable for the length of the test; the handler is
    // tied to it.
    const auto changed = sight.InputChanged().Subscribe([&](InputItemViewModel* input) {
        order.push_back(input == nullptr ? "changed to none" : "changed");
    });
    const auto removed = sight.InputRemoved().Subscribe([&](InputItemViewModel* input) {
        order.push_back(input == distance ? "removed Distance" : "removed other");
    });
    InputEvents healthRemoved(health.InputRemoved());

    // Cleared so that the list compared below holds the records of the removal and nothing from
    // before.
    asset_.records.clear();
    ASSERT_TRUE(Inputs().TryRemoveItem(distance));
    // One record for the removal, then one for each of the two normalizations that read Distance,
    // DistanceOverSight and WithinReach. The name after the colon is empty because the link was
    // cleared.
    EXPECT_EQ(asset_.records,
              (std::vector<std::string>{"Remove Item: InputModel",
                                        "InputNormalizationItemViewModel InputName Changed: ",
                                        "InputNormalizationItemViewModel InputName Changed: "}));

    // Unlinking comes first, so whoever hears of the removal already finds a normalization without
    // the input.
    EXPECT_EQ(order, (std::vector<std::string>{"changed to none", "removed Distance"}));
    EXPECT_EQ(sight.GetInputName(), "None");
    EXPECT_EQ(sight.GetInputViewModel(), nullptr);
    EXPECT_EQ(Normalization("WithinReach").GetInputName(), "None");
    // Every normalization hears of every removal, so that no list of choices keeps the input; the
    // link of one that read another input stays.
    EXPECT_EQ(healthRemoved.Get().size(), 1u);
    EXPECT_EQ(health.GetInputViewModel(), &Input("MyHealth"));

    const auto reread = Reread();
    // The document holds an empty name where the view model answers "None"; the word is for
    // showing and is not stored.
    EXPECT_EQ(reread->GetInputNormalizations().GetItemByName("DistanceOverSight")->GetInputName(), "");
    EXPECT_EQ(reread->GetInputNormalizations().GetItemByName("HealthOverFull")->GetInputName(), "MyHealth");
}

TEST_F(InputNormalizationViewModelTest, RenamingTheLinkedInputRenamesTheLink) {
    OpenSkirmish();
    InputNormalizationItemViewModel& sight = Normalization("DistanceOverSight");
    std::vector<std::string> renames;
    const auto renamed = sight.InputNameChanged().Subscribe(
        [&](InputItemViewModel*, const std::string& oldName, const std::string& newName) {
            renames.push_back(oldName + ">" + newName);
        });
    // Counts the renames told to a normalization that reads another input.
    int healthRenames = 0;
    const auto other =
        Normalization("HealthOverFull")
            .InputNameChanged()
            .Subscribe([&](InputItemViewModel*, const std::string&, const std::string&) { ++healthRenames; });

    asset_.records.clear();
    ASSERT_TRUE(Inputs().TryRenameItem(&Input("Distance"), "Range"));
    // The input's own record comes first, then one for each normalization linked to it. The names
    // in the document have to follow, or the links would be lost on the next load.
    EXPECT_EQ(asset_.records,
              (std::vector<std::string>{"InputItemViewModel Name Changed: Range",
                                        "InputNormalizationItemViewModel InputName Changed: Range",
                                        "InputNormalizationItemViewModel InputName Changed: Range"}));

    EXPECT_EQ(renames, std::vector<std::string>{"Distance>Range"});
    // Unlike a removal, which each normalization hears of, a rename is told only where the input
    // is linked.
    EXPECT_EQ(healthRenames, 0);
    EXPECT_EQ(sight.GetInputName(), "Range");
    // The link holds through the rename and points to the item now found under the new name.
    EXPECT_EQ(sight.GetInputViewModel(), &Input("Range"));
    const auto reread = Reread();
    // WithinReach was never touched by the test itself; its stored name changed with the input's.
    EXPECT_EQ(reread->GetInputNormalizations().GetItemByName("WithinReach")->GetInputName(), "Range");
}

TEST_F(InputNormalizationViewModelTest, SettingsAreRecordedOnlyWhenTheyChange) {
    OpenSkirmish();
    InputNormalizationItemViewModel& reach = Normalization("WithinReach");
    asset_.records.clear();
    // These three values are the ones the normalization has already: no category, a target needed,
    // and Distance as its input. Setting them again must leave no record.
    reach.SetCategory("");
    reach.SetHasNoTarget(false);
    reach.SetInputName("Distance");
    EXPECT_TRUE(asset_.records.empty());
    reach.SetCategory("Range");
    reach.SetHasNoTarget(true);
    reach.SetEnableCachePerTarget(true);
    // One record for each real change, in the order of the calls. Truth values are written as
    // "True" with a capital.
    EXPECT_EQ(asset_.records, (std::vector<std::string>{
                                  "InputNormalizationItemViewModel Category Changed: Range",
                                  "InputNormalizationItemViewModel HasNoTarget Changed: True",
                                  "InputNormalizationItemViewModel EnableCachePerTarget Changed: True"}));
    // The flag also has to arrive in the running object, not only in the model and its record.
    EXPECT_TRUE(reach.GetModel()->GetRuntime()->HasNoTarget());
}

TEST_F(InputNormalizationViewModelTest, ANewNormalizationResolvesItsInputByName) {
    OpenSkirmish();
    // The new item starts from a type looked up by its registered name; the link is made
    // afterwards by the input's name alone.
    InputNormalizationItemViewModel* created = Normalizations().CreateItem(
        Common::TypeUtils::GetType("Vantorel.Cognara.DivideByMaxValueNormalizationFloat"),
        Common::UI::ItemInfo(std::string("HealthOverTen")));
    ASSERT_NE(created, nullptr);
    created->SetInputName("MyHealth");
    EXPECT_EQ(created->GetInputViewModel(), &Input("MyHealth"));
    // An item created later gets the same full link as a loaded one: view model, running object
    // and stored name.
    EXPECT_EQ(created->GetModel()->GetRuntime()->GetInput(),
              Input("MyHealth").GetModel()->GetRuntime().get());
    EXPECT_EQ(Reread()->GetInputNormalizations().GetItemByName("HealthOverTen")->GetInputName(), "MyHealth");
}

} // namespace Vantorel::Cognara::UI
