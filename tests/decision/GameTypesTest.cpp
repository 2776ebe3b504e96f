// A game's own input, normalization, filter and action: one registration statement each, and a
// document naming them loads into a running intelligence with their settings.
#include "ModelFixture.h"

#include "vantorel/decision/scoring/InputNormalization.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/decision/tasks/Composite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace MyGame {

using namespace Vantorel;

/// How hungry the agent is, scaled.
class HungerInput final : public Cognara::InputOf<float> {
public:
    // The 1.0f applies until a document supplies "Scale". Once bound to a blackboard variable,
    // GetValue yields that variable's value, so the test document gives 0.75 even though the
    // reference itself carries a Value of 0.
    Common::VariableReference<float> scale = 1.0f;

protected:
    // The context is ignored, so the raw input is the same for whichever target is being scored.
    float OnGetRawInput(const Cognara::InputContext& /*context*/) override { return scale.GetValue(); }
};

class HalfNormalization final : public Cognara::InputNormalizationOf<float> {
public:
    float factor = 1.0f;

protected:
    // Plain multiplication with no clamping: a raw 0.75 with factor 0.5 gives 0.375, and a factor
    // above 1 can push the result past 1.
    float OnCalculateNormalizedInput(float rawInput,
                                     const Cognara::InputNormalizationContext& /*context*/) override {
        return rawInput * factor;
    }
};

class FoodFilter final : public Cognara::TargetFilter {
public:
    std::int32_t minCalories = 0;

protected:
    // The answer depends on the setting alone and the target is never dereferenced. With the
    // default 0 the filter turns everything down, so a target passes only if the document's
    // MinCalories of 100 really reached this field.
    bool OnFilterTarget(Cognara::UtilityEntity* /*target*/) override { return minCalories > 0; }
};

class Chew final : public Cognara::ActionTask {
public:
    std::int32_t bites = 1;
    // Shared by all Chew instances, so a test can count bites without finding the instance that
    // ran. It keeps its total between runs and has to be reset before counting.
    static inline int chewed = 0;

protected:
    // Reports Success on the first update, so a single run adds bites exactly once.
    Cognara::UpdateStatus OnUpdate(float /*deltaTime*/) override {
        chewed += bites;
        return Cognara::UpdateStatus::Success;
    }
};

// Both tests call this and the registry is a single shared instance, so the static flag turns the
// second call into a no-op. That lets either test run alone or in any order.
void RegisterTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Cognara::RegisterDecisionTypes();
    auto& types = Platform::TypeRegistry::Instance();
    // The registered string is what "$type" must spell in a document, and the Field name is the
    // JSON key. Changing either one breaks documents already written with it, while renaming the
    // C++ member does not.
    types.Class<HungerInput, Cognara::InputOf<float>>("MyGame.HungerInput")
        .Field("Scale", &HungerInput::scale);
    types.Class<HalfNormalization, Cognara::InputNormalizationOf<float>>("MyGame.HalfNormalization")
        .Field("Factor", &HalfNormalization::factor);
    types.Class<FoodFilter, Cognara::TargetFilter>("MyGame.FoodFilter")
        .Field("MinCalories", &FoodFilter::minCalories);
    types.Class<Chew, Cognara::ActionTask>("MyGame.Chew").Field("Bites", &Chew::bites);
}

// Parts refer to each other by Name, not Id: decision Eat names filter Food and consideration
// Hungry, Hungry names normalization Half, Half names input Hunger, and that input's Scale names
// the blackboard variable Hunger. The last two share a name but sit in separate lists.
constexpr const char* Document = R"({"$type":"Vantorel.Cognara.CognaraModel","DataVersion":2,
"Blackboard":[{"$type":"Vantorel.Common.FloatVariable","Id":"v","Name":"Hunger","Category":null,"Value":0.75}],
"DecisionMakers":[{"$type":"Vantorel.Cognara.DecisionMakerModel","Id":"m","Name":"Live","Decisions":["Eat"]}],
"Decisions":[{"$type":"Vantorel.Cognara.DecisionModel","Id":"d","Name":"Eat","TargetFilters":["Food"],
  "Actions":[{"$type":"MyGame.Chew","Id":"a","Bites":3}],"Considerations":["Hungry"]}],
"TargetFilters":[{"$type":"MyGame.FoodFilter","Id":"f","Name":"Food","Category":null,"MinCalories":100}],
"Considerations":[{"$type":"Vantorel.Cognara.ConsiderationModel","Id":"c","Name":"Hungry","InputNormalization":"Half"}],
"Inputs":[{"$type":"MyGame.HungerInput","Id":"i","Name":"Hunger","Category":null,"HasNoTarget":true,
  "Scale":{"$type":"Vantorel.Common.VariableReference`1[System.Single]","Name":"Hunger","ReferenceType":1,"Value":0}}],
"InputNormalizations":[{"$type":"MyGame.HalfNormalization","Id":"n","Name":"Half","Input":"Hunger","Factor":0.5}]})";

TEST(GameTypes, AGamesOwnMembersLoadFromADocument) {
    RegisterTypes();
    const std::shared_ptr<Cognara::CognaraModel> model = Cognara::Testing::ReadModel(Document);
    ASSERT_NE(model, nullptr);
    Cognara::Cognara& brain = *model->GetRuntime();

    // The cast succeeds only if the loader built the game's own class, not merely some input with
    // the right name.
    auto* hunger = dynamic_cast<HungerInput*>(brain.GetInputs().GetItem("Hunger"));
    ASSERT_NE(hunger, nullptr);
    EXPECT_TRUE(hunger->HasNoTarget());
    EXPECT_FLOAT_EQ(hunger->scale.GetValue(), 0.75f); // read through the blackboard

    auto* half = dynamic_cast<HalfNormalization*>(brain.GetInputNormalizations().GetItem("Half"));
    ASSERT_NE(half, nullptr);
    EXPECT_FLOAT_EQ(half->factor, 0.5f);
    // Pointer equality shows that the link resolved to the very instance held in the input list,
    // not to an equal copy.
    EXPECT_EQ(half->GetInput(), hunger);
    EXPECT_EQ(brain.GetConsiderations().GetItem("Hungry")->GetInputNormalization(), half);

    Cognara::Decision& eat = *brain.GetDecisions().GetItem("Eat");
    auto* food = dynamic_cast<FoodFilter*>(eat.GetTargetFilter("Food"));
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->minCalories, 100);
    const auto* actions = dynamic_cast<const Cognara::Composite*>(eat.GetTask().GetChild());
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->GetChildCount(), 1u);
    const auto* chew = dynamic_cast<const Chew*>(actions->GetChildren()[0].get());
    ASSERT_NE(chew, nullptr);
    EXPECT_EQ(chew->bites, 3);
    EXPECT_EQ(chew->GetId(), "a");

    // And it writes back with the game's keys.
    const std::string written = Cognara::Testing::WriteModel(*model);
    // The match is on exact text, so it also fixes the key order ($type, Id, then Bites) and the
    // absence of whitespace.
    EXPECT_NE(written.find(R"({"$type":"MyGame.Chew","Id":"a","Bites":3})"), std::string::npos) << written;
}

TEST(GameTypes, AGamesOwnMembersRunInAWorld) {
    RegisterTypes();
    const std::shared_ptr<Cognara::CognaraModel> model = Cognara::Testing::ReadModel(Document);
    ASSERT_NE(model, nullptr);
    const std::shared_ptr<Cognara::Cognara>& brain = model->GetRuntime();
    brain->SetIsRuntime(true);
    brain->GetDecisions().GetItem("Eat")->GetTask().Wake();

    // Declared before the entities, so the local handles to them are released first, while the
    // world they registered with still exists.
    Cognara::Brinmoor world;
    auto agent = std::make_shared<Cognara::UtilityAgent>(brain);
    auto apple = std::make_shared<Cognara::UtilityEntity>();
    // The cast gives both list elements one pointer type; without it the braced list mixes
    // UtilityAgent* and UtilityEntity*, and its type cannot be deduced.
    for (Cognara::UtilityEntity* entity : {static_cast<Cognara::UtilityEntity*>(agent.get()), apple.get()}) {
        entity->OnActivated();
        entity->RegisterImmediate(&world);
    }
    world.Start();
    Chew::chewed = 0;
    world.Tick(0.1f); // decides (every target passes the game's filter) and runs the game's action
    const Cognara::Decision* current = brain->GetCurrentDecision();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetName(), "Eat");
    // Exact comparison works because 0.75, 0.5 and their product 0.375 are all representable in
    // binary floating point.
    EXPECT_EQ(brain->GetContext().score, 0.375f); // the hunger 0.75 halved, through a linear curve
    // Three bites means one update with Bites 3; a second update in the same tick would give 6.
    EXPECT_EQ(Chew::chewed, 3);
}

} // namespace MyGame
