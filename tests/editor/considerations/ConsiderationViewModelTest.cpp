// The Consideration tab's item view models: the link to a normalization by name, how it follows that
// normalization's renames and removals, and when a consideration rescores and makes the intelligence
// decide.
#include "editor/considerations/ConsiderationFixture.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"

namespace Vantorel::Cognara::UI {

using Fixtures::Carried;
using Fixtures::NotifiedNames;

namespace {
/// How many times the running consideration handed out a score.
class ScoreCount {
public:
    // Counts from construction on, so a test builds it after opening the document and just before
    // the change it examines. The handler captures `this`, so the object must stay at its address
    // while subscribed.
    explicit ScoreCount(Consideration& consideration)
        : subscription_(consideration.ScoreChanged().Subscribe([this] { ++count_; })) {}
    [[nodiscard]] int Get() const { return count_; }

private:
    // Declared ahead of the subscription: it is zero before the handler can run, and it is still
    // alive while the subscription is being destroyed.
    int count_ = 0;
    Platform::Subscription subscription_;
};
} // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ConsiderationViewModelTest : public Fixtures::ConsiderationFixture {};

TEST_F(ConsiderationViewModelTest, LinksTheNormalizationItsModelNamesAndShowsItsValues) {
    OpenSkirmish();
    ConsiderationItemViewModel& near = Consideration("IsNear");
    EXPECT_EQ(near.GetInputNormalizationViewModel(), &Normalization("DistanceOverSight"));
    EXPECT_EQ(near.GetInputViewModel(), &Input("Distance"));
    EXPECT_EQ(near.GetInputName(), "Distance");
    EXPECT_EQ(near.GetInputValueType(), &Platform::TypeOf<float>());
    EXPECT_EQ(near.GetInputNormalizationListViewModel(), &Normalizations());

    // IsHealthy and IsHurt read the same normalization, so a raw value set through one lands in
    // the shared input and shows in the other: 30 in MyHealth gives 0.5 at IsHurt.
    Consideration("IsHealthy").SetRawInput(Platform::Value::From(30.0f));
    EXPECT_FLOAT_EQ(Input("MyHealth").GetValueObject().Get<float>(), 30.0f);
    EXPECT_FLOAT_EQ(Consideration("IsHurt").GetRawInput().Get<float>(), 30.0f);
    EXPECT_FLOAT_EQ(Consideration("IsHurt").GetNormalizedInput(), 0.5f);
}

TEST_F(ConsiderationViewModelTest, ChoosingAnotherNormalizationRescoresDecidesOnceAndTellsTheViews) {
    OpenCountingPasses();
    ConsiderationItemViewModel& near = Consideration("IsNear");
    // The listeners are attached after opening and before the change, so they hold just what the
    // relink causes.
    Carried<InputNormalizationItemViewModel> linked(near.InputNormalizationChanged());
    Carried<InputItemViewModel> inputs(near.InputChanged());
    ScoreCount scores(*near.GetModel()->GetRuntime());
    NotifiedNames notified(near);

    near.SetInputNormalizationName("HealthOverFull");
    EXPECT_EQ(near.GetInputNormalizationViewModel(), &Normalization("HealthOverFull"));
    // The runtime object is linked as well as the view model; without that, scoring would go on
    // with the old normalization.
    EXPECT_EQ(near.GetModel()->GetRuntime()->GetInputNormalization(),
              Normalization("HealthOverFull").GetModel()->GetRuntime().get());
    EXPECT_EQ(Passes(), 1);
    // Only a lower bound, as a change may hand out more than one score; the number of passes above
    // is exact.
    EXPECT_GE(scores.Get(), 1);
    // The values shown follow the new link at once.
    EXPECT_EQ(notified.Get(), (std::vector<std::string>{"InputName", "InputNormalizationName",
                                                        "NormalizedInput", "RawInput"}));
    // Exactly one entry: the views hear of the new input once, with no null and no old item in
    // between.
    EXPECT_EQ(inputs.Get(), std::vector<InputItemViewModel*>{&Input("MyHealth")});
    EXPECT_EQ(linked.Get(), std::vector<InputNormalizationItemViewModel*>{&Normalization("HealthOverFull")});
    EXPECT_EQ(Reread()->GetConsiderations().GetItemByName("IsNear")->GetInputNormalizationName(),
              "HealthOverFull");

    // The linked one again records nothing and decides nothing.
    const std::string recorded = RecordedText();
    near.SetInputNormalizationName("HealthOverFull");
    EXPECT_EQ(RecordedText(), recorded);
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(linked.Get().size(), 1u);
}

TEST_F(ConsiderationViewModelTest, NameCategoryAndFlagsAreRecordedWithoutScoringOrDeciding) {
    OpenCountingPasses();
    ConsiderationItemViewModel& near = Consideration("IsNear");
    ScoreCount scores(*near.GetModel()->GetRuntime());
    NotifiedNames notified(near);

    near.SetCategory("Sensing");
    near.SetHasNoTarget(true);
    near.SetEnableCachePerTarget(true);
    // Three setters give three names in the order of the calls; a property announced twice would
    // show as a fourth entry.
    EXPECT_EQ(notified.Get(), (std::vector<std::string>{"Category", "HasNoTarget", "EnableCachePerTarget"}));
    EXPECT_EQ(near.GetModel()->GetRuntime()->GetCategory(), "Sensing");
    EXPECT_TRUE(near.GetModel()->GetRuntime()->HasNoTarget());
    EXPECT_EQ(Passes(), 0);
    EXPECT_EQ(scores.Get(), 0);

    // The snapshot is taken after the first round of changes. Setting equal values again must
    // leave it and the three notifications as they are.
    const std::string recorded = RecordedText();
    near.SetCategory("Sensing");
    near.SetHasNoTarget(true);
    EXPECT_EQ(RecordedText(), recorded);
    EXPECT_EQ(notified.Get().size(), 3u);
}

TEST_F(ConsiderationViewModelTest, RemovingTheLinkedNormalizationClearsTheNameAndEveryRemovalIsReported) {
    OpenSkirmish();
    ConsiderationItemViewModel& healthy = Consideration("IsHealthy");
    ConsiderationItemViewModel& near = Consideration("IsNear");
    bool unlinkedFirst = false;
    // Samples the link from inside the removal handler: the view model has to drop the item before
    // it reports the removal, so that a listener which reads the link at that moment does not find
    // the removed item.
    Platform::Subscription check =
        healthy.InputNormalizationRemoved().Subscribe([&](InputNormalizationItemViewModel*) {
            unlinkedFirst = healthy.GetInputNormalizationViewModel() == nullptr;
        });
    Carried<InputNormalizationItemViewModel> removedAtHealthy(healthy.InputNormalizationRemoved());
    Carried<InputNormalizationItemViewModel> removedAtNear(near.InputNormalizationRemoved());
    Carried<InputItemViewModel> inputs(healthy.InputChanged());
    // Taken before the removal, since the name cannot be looked up afterwards. From then on it
    // serves only to compare addresses.
    InputNormalizationItemViewModel* health = &Normalization("HealthOverFull");

    ASSERT_TRUE(Normalizations().TryRemoveItem(health));
    EXPECT_TRUE(unlinkedFirst);
    EXPECT_EQ(healthy.GetInputNormalizationName(), "None");
    // The missing link has several forms: the displayed name reads "None", the stored name is
    // empty, and the normalized input falls to 0.
    EXPECT_EQ(healthy.GetModel()->GetInputNormalizationName(), "");
    EXPECT_EQ(healthy.GetInputName(), "None");
    EXPECT_FLOAT_EQ(healthy.GetNormalizedInput(), 0.0f);
    // A list holding one null, not an empty list: InputChanged fires once and carries null to say
    // that no input is left.
    EXPECT_EQ(inputs.Get(), std::vector<InputItemViewModel*>{nullptr});
    EXPECT_EQ(removedAtHealthy.Get(), std::vector<InputNormalizationItemViewModel*>{health});
    // A consideration that reads another normalization keeps its link, and hears of the removal too.
    EXPECT_EQ(near.GetInputNormalizationViewModel(), &Normalization("DistanceOverSight"));
    EXPECT_EQ(removedAtNear.Get(), std::vector<InputNormalizationItemViewModel*>{health});
    // Searches the whole text, so it covers the normalization's own entry and also IsHurt, which
    // read the same normalization.
    EXPECT_EQ(StoredText().find("HealthOverFull"), std::string::npos);
}

TEST_F(ConsiderationViewModelTest, RenamingTheLinkedNormalizationStoresTheNewNameAndKeepsTheLink) {
    OpenSkirmish();
    ConsiderationItemViewModel& near = Consideration("IsNear");
    // Held as a pointer because the old name finds nothing after the rename, while the item stays
    // the same object.
    InputNormalizationItemViewModel* sight = &Normalization("DistanceOverSight");
    std::vector<std::string> renames;
    Platform::Subscription renamed = near.InputNormalizationNameChanged().Subscribe(
        [&](InputNormalizationItemViewModel* item, const std::string& oldName, const std::string& newName) {
            EXPECT_EQ(item, sight);
            renames.push_back(oldName + ">" + newName);
        });
    std::vector<std::string> inReachRenames;
    // IsInReach reads WithinReach, so its handler has to stay silent: a rename is passed on only
    // where the renamed item is linked, unlike a removal, which unlinked considerations hear of
    // too.
    Platform::Subscription other =
        Consideration("IsInReach")
            .InputNormalizationNameChanged()
            .Subscribe([&](InputNormalizationItemViewModel*, const std::string&, const std::string& newName) {
                inReachRenames.push_back(newName);
            });
    NotifiedNames notified(near);

    ASSERT_TRUE(Normalizations().TryRenameItem(sight, "Sight"));
    EXPECT_EQ(near.GetInputNormalizationName(), "Sight");
    EXPECT_EQ(near.GetInputNormalizationViewModel(), sight);
    EXPECT_EQ(renames, std::vector<std::string>{"DistanceOverSight>Sight"});
    EXPECT_TRUE(inReachRenames.empty());
    // The normalization's own "Name" is not this consideration's.
    EXPECT_FALSE(notified.Has("Name"));
    EXPECT_TRUE(notified.Has("InputNormalizationName"));
    // IsHandy reads the same normalization, so its stored name has to follow although nothing here
    // addressed it directly.
    EXPECT_EQ(Reread()->GetConsiderations().GetItemByName("IsHandy")->GetInputNormalizationName(), "Sight");
}

TEST_F(ConsiderationViewModelTest, TheLinkedNormalizationsValuesPassThrough) {
    OpenSkirmish();
    NotifiedNames notified(Consideration("IsHealthy"));
    NotifiedNames unrelated(Consideration("IsNear"));
    // Set at the normalization, not at a consideration: 60 gives 1 at IsHealthy. IsNear reads
    // Distance and must not be told of a value that is not its own.
    Normalization("HealthOverFull").SetRawInput(Platform::Value::From(60.0f));
    EXPECT_TRUE(notified.Has("NormalizedInput"));
    EXPECT_TRUE(notified.Has("RawInput"));
    EXPECT_FLOAT_EQ(Consideration("IsHealthy").GetNormalizedInput(), 1.0f);
    EXPECT_FALSE(unrelated.Has("NormalizedInput"));
}

// The parameter says what is opened: false for edit mode, true for a running copy.
class ConsiderationCurveTest : public Fixtures::ConsiderationFixture,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(ConsiderationCurveTest, TheResponseCurveReachesTheRunningConsiderationAndDecidesOnlyInEditMode) {
    const bool runtime = GetParam();
    OpenCountingPasses(runtime);
    ConsiderationItemViewModel& near = Consideration("IsNear");
    ScoreCount scores(*near.GetModel()->GetRuntime());
    NotifiedNames notified(near);

    const Common::InfluenceCurve curve = Common::InfluenceCurve::BasicLinear();
    near.SetResponseCurve(curve);
    EXPECT_EQ(near.GetModel()->GetResponseCurve(), curve);
    EXPECT_EQ(near.GetModel()->GetRuntime()->GetResponseCurve(), curve);
    EXPECT_EQ(notified.Get(), std::vector<std::string>{"ResponseCurve"});
    EXPECT_EQ(Passes(), runtime ? 0 : 1);
    // Compares two truth values, so one line covers both modes: setting the curve hands out scores
    // in edit mode and none on a running copy.
    EXPECT_EQ(scores.Get() > 0, !runtime);
}

// Bool() runs the test twice, once with false and once with true.
INSTANTIATE_TEST_SUITE_P(EditAndRuntime, ConsiderationCurveTest, ::testing::Bool());

TEST_F(ConsiderationViewModelTest, AReplacedModelIsShownAfreshAndScoredAgain) {
    OpenSkirmish();
    ConsiderationItemViewModel& near = Consideration("IsNear");
    auto replacement = std::make_shared<ConsiderationModel>();
    replacement->SetName("IsNear");
    // Attached to the replacement's runtime object and before SetModel, so the single score
    // counted below is the one the swap causes.
    ScoreCount scores(*replacement->GetRuntime());
    NotifiedNames notified(near);

    near.SetModel(replacement);
    // "Name" is announced although both models are called IsNear: a swap tells the views to read
    // these properties again without comparing old and new values.
    EXPECT_EQ(notified.Get(),
              (std::vector<std::string>{"Name", "InputName", "InputNormalizationName", "HasNoTarget",
                                        "EnableCachePerTarget", "ResponseCurve"}));
    EXPECT_EQ(scores.Get(), 1);
    // The replacement was given no normalization name, yet the view model stays linked to the item
    // it had.
    EXPECT_EQ(near.GetInputNormalizationViewModel(), &Normalization("DistanceOverSight"));
}

TEST_F(ConsiderationViewModelTest, ANewConsiderationResolvesNormalizationsByName) {
    OpenSkirmish();
    ConsiderationItemViewModel* fresh =
        Considerations().CreateItem(nullptr, Common::UI::ItemInfo(std::string("Fresh")));
    ASSERT_NE(fresh, nullptr);
    // Starts without a link. The name set next is resolved against the document's normalizations
    // at once, for the view model and for the runtime object.
    EXPECT_EQ(fresh->GetInputNormalizationViewModel(), nullptr);
    fresh->SetInputNormalizationName("WithinReach");
    EXPECT_EQ(fresh->GetInputNormalizationViewModel(), &Normalization("WithinReach"));
    EXPECT_EQ(fresh->GetModel()->GetRuntime()->GetInputNormalization(),
              Normalization("WithinReach").GetModel()->GetRuntime().get());
}

TEST_F(ConsiderationViewModelTest, WithoutAModelTheGettersGiveNoneAndTheSettersDoNothing) {
    // Built on its own, with no document open and no model set, so the getters have to answer from
    // their fallbacks.
    ConsiderationItemViewModel item;
    EXPECT_EQ(item.GetName(), "None");
    EXPECT_EQ(item.GetInputNormalizationName(), "None");
    EXPECT_EQ(item.GetInputName(), "None");
    EXPECT_EQ(item.GetCategory(), "");
    EXPECT_FALSE(item.HasNoTarget());
    EXPECT_FLOAT_EQ(item.GetNormalizedInput(), 0.0f);
    EXPECT_TRUE(item.GetRawInput().IsEmpty());
    // The setters have no model to write to and must simply return; the link staying null shows
    // that the name left no trace.
    item.SetInputNormalizationName("Anything");
    item.SetResponseCurve(Common::InfluenceCurve::BasicLinear());
    item.SetRawInput(Platform::Value::From(1.0f));
    EXPECT_EQ(item.GetInputNormalizationViewModel(), nullptr);
}

} // namespace Vantorel::Cognara::UI
