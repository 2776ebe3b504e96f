// Generic member models: variable references follow blackboard renames, and links by name
// (consideration -> normalization -> input) follow the names, an empty name unlinking.
#include "ModelFixture.h"

#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Normalizations.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantorel::Cognara {
namespace {

// GoogleTest builds a new fixture for each test, so the model is read afresh and the renames and
// unlinking done by one test cannot reach another.
class GenericMemberModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModelFixtureTypes();
        model_ = Testing::ReadModel(Testing::ReadTestData("skirmish.json"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // model_ without checking it again.
        ASSERT_NE(model_, nullptr);
    }

    // The lookup result is dereferenced unchecked, so the name must exist in the loaded data. The
    // reference points into the model and allows edits even though the method is const.
    InputNormalizationModel& Normalization(const std::string& name) const {
        return *model_->GetInputNormalizations().GetItemByName(name);
    }
    InputModel& InputNamed(const std::string& name) const { return *model_->GetInputs().GetItemByName(name); }

    std::shared_ptr<CognaraModel> model_;
};

TEST_F(GenericMemberModelTest, VariableReferencesFollowARenamedVariable) {
    InputModel& myHealth = InputNamed("MyHealth");
    ASSERT_EQ(myHealth.GetVariableReferenceFields().size(), 1u);
    EXPECT_EQ(myHealth.GetVariableReferenceFields()[0]->GetName(), "InputValue");
    auto* runtime = dynamic_cast<BasicInputFloat*>(myHealth.GetRuntime().get());
    ASSERT_NE(runtime, nullptr);

    // The first argument is the name to look for and the second its replacement. The reference
    // names Health, so a rename of Nobody must leave it alone.
    myHealth.SetVariableReference("Nobody", "Other");
    EXPECT_EQ(runtime->inputValue.GetName(), "Health");

    myHealth.SetVariableReference("Health", "Vitality");
    // The model's stored field and the runtime input's member are checked separately, because a
    // rename that reached only one of them would leave the saved data and the running input
    // disagreeing.
    const auto* stored = myHealth.GetValue("InputValue").TryGet<Common::VariableReference<float>>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName(), "Vitality");
    EXPECT_EQ(runtime->inputValue.GetName(), "Vitality");

    // A removed variable leaves the reference without a name.
    myHealth.SetVariableReference("Vitality", "");
    EXPECT_EQ(runtime->inputValue.GetName(), "");
}

TEST_F(GenericMemberModelTest, ItemsAreNamedByTheirStoredName) {
    auto filter = std::make_shared<TargetFilterModel>();
    EXPECT_EQ(filter->GetName(), "");
    // Init picks the runtime type but gives no name; the filter stays unnamed until it is added to
    // a container.
    ASSERT_TRUE(filter->Init(Common::TypeUtils::GetType("Vantorel.Cognara.AgentFilter")));
    EXPECT_EQ(filter->GetName(), "");
    // Adding does three things checked below: it names the item, sets its container, and makes its
    // runtime object retrievable by that name from the runtime list.
    ASSERT_TRUE(model_->GetTargetFilters().TryAddItem("Allies", filter));
    EXPECT_EQ(filter->GetName(), "Allies");
    EXPECT_EQ(filter->GetContainer(), &model_->GetTargetFilters());
    EXPECT_EQ(model_->GetTargetFilters().GetRuntime()->GetItem("Allies"), filter->GetRuntime().get());
    InputModel& distance = InputNamed("Distance");
    distance.SetName("Range");
    EXPECT_EQ(distance.GetRuntime()->GetName(), "Range");
    // Renaming changes the name on both model and runtime but leaves the id as it was loaded.
    EXPECT_EQ(distance.GetId(), "f728b4fa-4248-4e3a-8a5d-2f346baa9455");
    EXPECT_TRUE(distance.GetEnableCachePerTarget());
    EXPECT_EQ(&distance.GetValueType(), &Platform::TypeOf<float>());
}

TEST_F(GenericMemberModelTest, ANormalizationFollowsItsInputName) {
    InputNormalizationModel& overSight = Normalization("DistanceOverSight");
    InputNormalization& runtime = *overSight.GetRuntime();
    Vantorel::Cognara::Input* distance = InputNamed("Distance").GetRuntime().get();
    Vantorel::Cognara::Input* health = InputNamed("MyHealth").GetRuntime().get();
    ASSERT_EQ(runtime.GetInput(), distance);
    // The two inputs must differ in runtime type, or the later GetInputType check could not tell
    // the new link from the old one.
    ASSERT_NE(InputNamed("Distance").GetRuntimeType(), InputNamed("MyHealth").GetRuntimeType());
    EXPECT_EQ(overSight.GetInputType(), InputNamed("Distance").GetRuntimeType());

    overSight.SetInputName("NoSuchInput"); // kept as written; the link stays
    EXPECT_EQ(overSight.GetInputName(), "NoSuchInput");
    EXPECT_EQ(runtime.GetInputName(), "NoSuchInput");
    EXPECT_EQ(runtime.GetInput(), distance);

    // A name that resolves moves the model link, the runtime link and the reported input type
    // together.
    overSight.SetInputName("MyHealth");
    EXPECT_EQ(overSight.GetInput(), &InputNamed("MyHealth"));
    EXPECT_EQ(runtime.GetInput(), health);
    EXPECT_EQ(overSight.GetInputType(), InputNamed("MyHealth").GetRuntimeType());

    overSight.SetInputName(""); // unlinks: nothing named, nothing sampled
    EXPECT_EQ(overSight.GetInput(), nullptr);
    EXPECT_EQ(runtime.GetInput(), nullptr);
    EXPECT_EQ(overSight.GetInputType(), nullptr);
}

TEST_F(GenericMemberModelTest, ANormalizationBuiltBeforeItsInputExistsLinksWhenNamedAgain) {
    InputNormalizationModel& withinReach = Normalization("WithinReach");
    // No input is called Later yet, so this name alone would keep the old link. The empty name
    // that follows is what clears it, giving the test a known unlinked start.
    withinReach.SetInputName("Later");
    withinReach.SetInputName("");
    ASSERT_EQ(withinReach.GetRuntime()->GetInput(), nullptr);

    auto later = std::make_shared<InputModel>();
    ASSERT_TRUE(later->Init(Common::TypeUtils::GetType("Vantorel.Cognara.BasicInputFloat")));
    ASSERT_TRUE(model_->GetInputs().TryAddItem("Later", later));
    // The same string that failed to resolve earlier now finds the added input, since setting the
    // name performs the lookup again.
    withinReach.SetInputName("Later");
    EXPECT_EQ(withinReach.GetRuntime()->GetInput(), later->GetRuntime().get());
}

TEST_F(GenericMemberModelTest, AConsiderationFollowsItsNormalizationName) {
    ConsiderationModel& isNear = *model_->GetConsiderations().GetItemByName("IsNear");
    Consideration& runtime = *isNear.GetRuntime();
    InputNormalization* overSight = Normalization("DistanceOverSight").GetRuntime().get();
    ASSERT_EQ(runtime.GetInputNormalization(), overSight);
    // The consideration has no input name of its own here; it reaches Distance through its
    // normalization, DistanceOverSight, and its value type follows the same path.
    EXPECT_EQ(isNear.GetInput(), &InputNamed("Distance"));
    EXPECT_EQ(isNear.GetInputValueType(), &Platform::TypeOf<float>());

    // As with inputs, an unknown name leaves the existing runtime link in place.
    isNear.SetInputNormalizationName("NoSuchNormalization");
    EXPECT_EQ(runtime.GetInputNormalization(), overSight);

    isNear.SetInputNormalizationName("WithinReach");
    EXPECT_EQ(runtime.GetInputNormalization(), Normalization("WithinReach").GetRuntime().get());

    isNear.SetInputNormalizationName("");
    EXPECT_EQ(isNear.GetInputNormalization(), nullptr);
    EXPECT_EQ(runtime.GetInputNormalization(), nullptr);
    // With the normalization gone there is no input left to take a type from, so the value type
    // becomes null as well.
    EXPECT_EQ(isNear.GetInputValueType(), nullptr);

    // Settings reach the shared runtime consideration.
    isNear.SetResponseCurve(Common::InfluenceCurve::BasicLinear());
    isNear.SetHasNoTarget(true);
    // Read through the runtime reference taken at the top of the test, so the setters must have
    // changed that same object and not replaced it.
    EXPECT_TRUE(runtime.HasNoTarget());
    EXPECT_EQ(runtime.GetResponseCurve().slope, 1.0f);
}

TEST_F(GenericMemberModelTest, ANewConsiderationScoresOnALinearCurve) {
    // Built on its own, with no model and no Init call, yet its runtime can be dereferenced
    // straight away and starts with no normalization linked.
    ConsiderationModel consideration;
    EXPECT_EQ(consideration.GetResponseCurve(), Common::InfluenceCurve::BasicLinear());
    EXPECT_EQ(consideration.GetRuntime()->GetInputNormalization(), nullptr);
}

} // namespace
} // namespace Vantorel::Cognara
