/*
 * Exercises named, typed variables at three levels: a variable on its own, a blackboard that looks
 * variables up by name and type, and a model that holds the variables to be stored. The model
 * hands out a live blackboard through GetRuntime(), and both hold the same variable objects, not
 * copies. The text tests write a model's variables as a JSON array, read them into a new model and
 * compare. Type names in that text are the registered ones, so registration comes before
 * everything else.
 */
#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/Registration.h"
#include "vantorel/common/blackboard/BlackboardModel.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/json/Text.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

// Registers the types before each test, as finding them by name and writing or reading them as
// text depend on the registry. The call repeats within one process, so registration has to bear
// being run again.
class BlackboardTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterFoundationTypes(); }

    // Returns the shared variable so that a test can compare its address with what a lookup finds.
    // The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value.
    template <class TVariable, class TValue>
    static std::shared_ptr<TVariable> Add(Blackboard& blackboard, const std::string& name, TValue value) {
        auto variable = std::make_shared<TVariable>(std::move(value));
        EXPECT_TRUE(blackboard.TryAddItem(name, variable));
        return variable;
    }
};

TEST_F(BlackboardTest, FindsVariablesByNameAndClassAndValuesByValueType) {
    Blackboard blackboard;
    auto speed = Add<IntVariable>(blackboard, "speed", 3);
    auto health = Add<FloatVariable>(blackboard, "health", 2.5f);
    Add<StringVariable>(blackboard, "label", std::string("text"));

    // The requested class must fit the stored object: an int variable is no FloatVariable, but it
    // is found as itself and as its base Variable.
    EXPECT_EQ(blackboard.GetVariable<FloatVariable>("speed"), nullptr);
    EXPECT_EQ(blackboard.GetVariable<IntVariable>("speed"), speed.get());
    EXPECT_EQ(blackboard.GetVariable<Variable>("speed"), speed.get());
    EXPECT_EQ(blackboard.GetVariable<IntVariable>(""), nullptr);

    std::shared_ptr<VariableOf<float>> found;
    EXPECT_TRUE(blackboard.TryGetVariable("health", found));
    EXPECT_EQ(found, health);
    // found still holds health from the call above, so this also shows that a failed lookup clears
    // the output instead of leaving the old variable in it.
    EXPECT_FALSE(blackboard.TryGetVariable("speed", found));
    EXPECT_EQ(found, nullptr);

    EXPECT_EQ(blackboard.GetValue<float>("health"), 2.5f);
    // A missing name and a value of another type both give the type's default, so a caller cannot
    // tell either from a stored 0.
    EXPECT_EQ(blackboard.GetValue<float>("absent"), 0.0f);
    EXPECT_EQ(blackboard.GetValue<std::int32_t>("label"), 0); // a text-valued item
    EXPECT_EQ(blackboard.GetValue<std::string>("label"), "text");
    EXPECT_EQ(blackboard.GetItemByValue<std::int32_t>("speed"), speed.get());
    // Value types must match exactly: a 32-bit item is not widened to answer a 64-bit request.
    EXPECT_EQ(blackboard.GetItemByValue<std::int64_t>("speed"), nullptr);
}

TEST_F(BlackboardTest, VariablesStoreOnlyBoxedValuesOfTheirValueType) {
    FloatVariable number(1.5f);
    // Neither the boxed int nor the empty box may change the value. Were the int converted, the
    // next check would read 4.0 instead of 1.5.
    number.SetValueObject(Platform::Value::From<std::int32_t>(4));
    number.SetValueObject(Platform::Value());
    EXPECT_EQ(number.GetValue(), 1.5f);
    number.SetValueObject(Platform::Value::From(4.0f));
    EXPECT_EQ(number.GetValue(), 4.0f);
    EXPECT_EQ(number.GetValueObject().Get<float>(), 4.0f);

    StringVariable text(std::string("kept"));
    // An empty box is ignored, not taken as a request to clear the text.
    text.SetValueObject(Platform::Value());
    EXPECT_EQ(text.GetValue(), "kept");

    Vector3Variable position;
    position.SetValueObject(Platform::Value::From(Platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(position.GetValue(), (Platform::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(BlackboardTest, ANewVariableIsEmptyAndKnowsItsClassAndValueType) {
    BoolVariable flag;
    EXPECT_FALSE(flag.GetValue());
    EXPECT_EQ(flag.GetName(), "");
    EXPECT_EQ(flag.GetCategory(), "");
    EXPECT_FALSE(flag.IsInContainer());
    // The id has the usual GUID text form: 32 hex digits and 4 hyphens make 36 characters.
    EXPECT_EQ(flag.GetId().size(), 36u);

    Vector3IntVariable cell;
    EXPECT_EQ(cell.GetVariableType().GetFullName(), "Vantorel.Common.Vector3IntVariable");
    EXPECT_EQ(cell.GetValueType().GetFullName(), "Vantorel.Platform.Vector3Int");
    // Compares addresses: a type is described by one shared object, so identity is enough to tell
    // types apart.
    EXPECT_EQ(&cell.GetValueType(), &Platform::TypeOf<Platform::Vector3Int>());
}

TEST_F(BlackboardTest, EveryVariableClassIsRegisteredWithItsCategoryAndClosedBase) {
    struct Case {
        const char* name;
        const char* category; // "" for none
        const char* base;
    };
    const Case cases[] = {
        {"BoolVariable", "Basic", "Vantorel.Common.Variable`1[System.Boolean]"},
        {"DoubleVariable", "Basic", "Vantorel.Common.Variable`1[System.Double]"},
        {"FloatVariable", "Basic", "Vantorel.Common.Variable`1[System.Single]"},
        {"IntVariable", "Basic", "Vantorel.Common.Variable`1[System.Int32]"},
        {"LongVariable", "Basic", "Vantorel.Common.Variable`1[System.Int64]"},
        {"StringVariable", "Basic", "Vantorel.Common.Variable`1[System.String]"},
        {"ColorVariable", "", "Vantorel.Common.Variable`1[Vantorel.Platform.Color]"},
        {"Vector2Variable", "Vector2", "Vantorel.Common.Variable`1[Vantorel.Platform.Vector2]"},
        {"Vector2IntVariable", "Vector2", "Vantorel.Common.Variable`1[Vantorel.Platform.Vector2Int]"},
        {"Vector3Variable", "Vector3", "Vantorel.Common.Variable`1[Vantorel.Platform.Vector3]"},
        {"Vector3IntVariable", "Vector3", "Vantorel.Common.Variable`1[Vantorel.Platform.Vector3Int]"},
        {"AssetObjectVariable", "AssetObject", "Vantorel.Common.Variable`1[Vantorel.Platform.Asset]"},
        {"AssetObjectListVariable", "AssetObject",
         "Vantorel.Common.Variable`1[System.Collections.Generic.List`1[Vantorel.Platform.Asset]]"},
    };
    const auto& types = Platform::TypeRegistry::Instance();
    const Platform::Type& variable = Platform::TypeOf<Variable>();
    for (const Case& c : cases) {
        const Platform::Type* type = types.FindByName(std::string("Vantorel.Common.") + c.name);
        // These two checks are ASSERTs because the lines after them dereference type and its base.
        ASSERT_NE(type, nullptr) << c.name;
        ASSERT_NE(type->GetBase(), nullptr) << c.name;
        EXPECT_EQ(type->GetBase()->GetFullName(), c.base);
        EXPECT_TRUE(type->IsAssignableTo(variable)) << c.name;
        EXPECT_NE(type->CreateObject(), nullptr) << c.name;
        const auto* category = type->GetAttribute<Platform::CategoryAttribute>();
        // No attribute counts as an empty category. That is how the ColorVariable row, with its
        // empty text, matches.
        EXPECT_EQ(category == nullptr ? std::string() : category->category, c.category) << c.name;
    }
}

/// Writes a blackboard model as the document holds it: an array of its variables in model order.
std::string WriteVariables(const BlackboardModel& model) {
    Platform::Json::Writer writer({});
    Platform::Json::Node array = Platform::Json::Node::Array();
    for (const auto& variable : model.GetItems()) {
        array.items.push_back(writer.WriteObject(*variable));
    }
    return Platform::Json::Print(array);
}

// Rebuilds a model from the text of WriteVariables: each array item becomes an object of its
// stored type, is cast to Variable and is added under its own name.
std::unique_ptr<BlackboardModel> ReadVariables(std::string_view text) {
    auto node = Platform::Json::Parse(text);
    EXPECT_TRUE(node.has_value());
    auto model = std::make_unique<BlackboardModel>();
    Platform::Json::Reader reader({});
    for (const auto& item : node->items) {
        auto variable =
            std::dynamic_pointer_cast<Variable>(reader.ReadObject(item, Platform::TypeOf<Variable>()));
        EXPECT_NE(variable, nullptr);
        // The result is ignored on purpose of the repeated-name case: a second variable of the
        // same name is refused and the first one stays.
        model->TryAddItemWithoutRuntime(variable->GetName(), variable);
    }
    return model;
}

TEST_F(BlackboardTest, AModelOfManyVariableKindsGoesToTextAndBack) {
    BlackboardModel model;
    auto add = [&](const std::string& name, std::shared_ptr<Variable> variable) {
        // A fixed id makes the written text predictable, so it can be compared with a literal.
        variable->SetId("id-" + name);
        ASSERT_TRUE(model.TryAddItem(name, std::move(variable)));
    };
    add("Health", std::make_shared<FloatVariable>(30.0f));
    add("Ammo", std::make_shared<IntVariable>(-7));
    // 2^40 does not fit in 32 bits, so narrowing anywhere on the way would show.
    add("Ticks", std::make_shared<LongVariable>(std::int64_t{1} << 40));
    add("Alert", std::make_shared<BoolVariable>(true));
    add("Title", std::make_shared<StringVariable>(std::string("Guard \"7\"")));
    add("Home", std::make_shared<Vector3Variable>(Platform::Vector3{1.5f, -2.0f, 0.1f}));
    add("Cell", std::make_shared<Vector2IntVariable>(Platform::Vector2Int{3, -4}));
    add("Tint", std::make_shared<ColorVariable>(Platform::Color{0.5f, 0.25f, 1.0f, 1.0f}));
    add("Loot", std::make_shared<AssetObjectListVariable>(std::vector<Platform::Handle<Platform::Asset>>(2)));

    const std::string text = WriteVariables(model);
    // Cuts the text after the first closing brace, which ends the first variable because its value
    // is a plain number. A first variable with an object as its value would be cut too early.
    EXPECT_EQ(
        text.substr(0, text.find('}') + 1),
        R"([{"$type":"Vantorel.Common.FloatVariable","Id":"id-Health","Name":"Health","Category":"","Value":30.0})");
    // The float 0.1 has to be written as 0.1, not with the digits it gains when widened to double,
    // and whole numbers keep their ".0".
    EXPECT_NE(text.find(R"("Value":{"$type":"Vantorel.Platform.Vector3","x":1.5,"y":-2.0,"z":0.1})"),
              std::string::npos);
    EXPECT_NE(text.find(R"("Value":{"$type":"Vantorel.Platform.Color","r":0.5,"g":0.25,"b":1.0,"a":1.0})"),
              std::string::npos);
    EXPECT_NE(text.find(R"("Value":[null,null])"), std::string::npos);

    auto back = ReadVariables(text);
    // Writing the copy again compares ids, names, types, values and order at once.
    EXPECT_EQ(WriteVariables(*back), text);
    const auto& blackboard = back->GetRuntime();
    ASSERT_EQ(blackboard->GetCount(), model.GetCount());
    for (std::size_t i = 0; i < model.GetItems().size(); ++i) {
        EXPECT_EQ(blackboard->GetItems()[i], back->GetItems()[i]); // shared with the model, in its order
        EXPECT_EQ(blackboard->GetItems()[i]->GetContainer(), blackboard.get());
    }
    EXPECT_EQ(blackboard->GetValue<std::string>("Title"), "Guard \"7\"");
    EXPECT_EQ(blackboard->GetValue<std::int64_t>("Ticks"), std::int64_t{1} << 40);
}

TEST_F(BlackboardTest, ReadsTheStoredFormWithNullTexts) {
    // The first variable has a null category; the second repeats the name and has neither id nor
    // category.
    auto model = ReadVariables(
        R"([{"$type":"Vantorel.Common.FloatVariable","Id":"e3e70682-c209-4cac-a29f-6fbed82c07cd",)"
        R"("Name":"Health","Category":null,"Value":30.0},)"
        R"({"$type":"Vantorel.Common.IntVariable","Name":"Health","Value":1}])");
    ASSERT_EQ(model->GetCount(), 1); // the repeated name is dropped
    auto* health = dynamic_cast<FloatVariable*>(model->GetItemByName("Health"));
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->GetId(), "e3e70682-c209-4cac-a29f-6fbed82c07cd");
    EXPECT_EQ(health->GetCategory(), "");
    // 30 rather than 1 shows that the first of the two variables was kept.
    EXPECT_EQ(health->GetValue(), 30.0f);
}

TEST_F(BlackboardTest, AModelWithALiveBlackboardSharesEachAddAndRemove) {
    BlackboardModel model;
    // Asking for the blackboard before anything is added makes it live, so the add and the remove
    // below have to reach it as they happen.
    const auto& blackboard = model.GetRuntime();
    auto speed = std::make_shared<FloatVariable>(2.0f);
    ASSERT_TRUE(model.TryAddItem("speed", speed));
    EXPECT_EQ(blackboard->GetVariable<FloatVariable>("speed"), speed.get());
    // Notified by the blackboard, then by the model, which is no blackboard.
    EXPECT_EQ(speed->GetContainer(), nullptr);

    ASSERT_TRUE(model.TryRemoveItem("speed"));
    EXPECT_FALSE(blackboard->Contains("speed"));
    EXPECT_EQ(model.GetCount(), 0);
}

} // namespace
} // namespace Vantorel::Common
