/*
 * Binds models to runtime types and checks which fields they collect, how stored values travel to
 * the runtime object, and how type names and generic bases are resolved. The fixture registers the
 * types before each test, because the lookups go through one shared registry. A model test calls
 * Init first; the first GetRuntime after that builds the object from the values the model has
 * stored. Later writes reach both sides unless a method addresses just one.
 */
#include "PersistenceFixtures.h"

#include "vantorel/common/attributes/Attributes.h"
#include "vantorel/common/reflection/TypeExtension.h"
#include "vantorel/common/reflection/TypeUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

using namespace Fixtures;
using Platform::LayerMask;
using Platform::Type;
using Platform::TypeOf;
using Platform::TypeRegistry;
using Platform::Value;

template <class T>
struct Crate : Platform::Object {};
template <class A, class B>
struct Pair : Platform::Object {};
struct FloatCrate : Crate<float> {};
struct NestedCrate : Crate<Crate<float>> {};

// The registry is one shared instance and SetUp runs for each test, so the flag lets the
// registration happen once per process. Among the types here, arguments and bases come before the
// types built on them: Crate<float> before Crate<Crate<float>> and before FloatCrate.
void RegisterGenericTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    auto& types = TypeRegistry::Instance();
    // The category is set on this type alone; the attribute check on FloatCrate further down
    // passes because the answer is inherited from here.
    types.Class<Crate<float>>(TypeRegistry::Generic<float>("Tests.Crate`1")).Category("Boxes");
    types.Class<Crate<Crate<float>>>(TypeRegistry::Generic<Crate<float>>("Tests.Crate`1"));
    types.Class<Pair<float, std::int32_t>>(TypeRegistry::Generic<float, std::int32_t>("Tests.Pair`2"));
    types.Class<Crate<Pair<float, std::int32_t>>>(
        TypeRegistry::Generic<Pair<float, std::int32_t>>("Tests.Crate`1"));
    types.Class<FloatCrate, Crate<float>>("Tests.FloatCrate");
    types.Class<NestedCrate, Crate<Crate<float>>>("Tests.NestedCrate");
}

class GenericModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureTypes();
        RegisterGenericTypes();
    }
};

std::vector<std::string> NamesOf(const GenericModel& model) {
    std::vector<std::string> names;
    for (const auto& entry : model.GetFieldValues()) {
        names.push_back(entry.GetName());
    }
    return names;
}

TEST_F(GenericModelTest, InitCollectsPublicFieldsAndDataMembersBaseFirstWithTheFirstOfANameWinning) {
    MoverModel model;
    ASSERT_TRUE(model.Init(&TypeOf<FastMover>()));
    // Cooldown, though not a public field, stands before boost: the base contributes its fields
    // and data members before the derived type adds its own.
    const std::vector<std::string> expected{"speed", "label", "mask", "gait", "Cooldown", "boost"};
    EXPECT_EQ(NamesOf(model), expected); // no engine setting, one "speed"
    EXPECT_EQ(model.added, expected);
    EXPECT_EQ(model.inits, 1);
    std::vector<std::string> publicNames;
    for (const auto* field : model.GetPublicFieldInfos()) {
        publicNames.push_back(field->GetName());
    }
    EXPECT_EQ(publicNames, (std::vector<std::string>{"speed", "label", "mask", "gait", "boost"}));
    // The base's field is the one kept, so its value is the base's default.
    EXPECT_EQ(model.GetValue("speed").Get<float>(), 1.5f);
    EXPECT_EQ(&model.FindField("speed")->GetDeclaringType(), &TypeOf<Mover>());
    EXPECT_EQ(model.GetValue("Cooldown").Get<float>(), 0.25f);
    EXPECT_EQ(model.GetValue("mask").Get<LayerMask>(), LayerMask{3});
}

TEST_F(GenericModelTest, InitRefusesTypesOutsideTheFamilyAndASecondBinding) {
    // The cast gives the list's elements one common type; a bare nullptr beside Type pointers
    // would stop the compiler from deducing it.
    for (const Type* refused :
         {static_cast<const Type*>(nullptr), &TypeOf<Rock>(), &TypeOf<AbstractMover>(), &TypeOf<Gait>()}) {
        MoverModel model;
        EXPECT_FALSE(model.Init(refused));
        EXPECT_FALSE(model.IsInitialized());
        EXPECT_EQ(model.GetRuntimeType(), nullptr);
    }
    MoverModel model;
    // Written before Init, so there is no field to hold it: the value is dropped, and after
    // binding speed reads its default 1.5, not 2.
    model.SetValue("speed", Value::From(2.0f));
    EXPECT_TRUE(model.GetValue("speed").IsEmpty());
    EXPECT_EQ(model.GetRuntime(), nullptr); // asked again once bound
    ASSERT_TRUE(model.Init(&TypeOf<Mover>()));
    EXPECT_FALSE(model.Init(&TypeOf<FastMover>()));
    EXPECT_EQ(model.GetRuntimeType(), &TypeOf<Mover>());
    EXPECT_EQ(model.GetValue("speed").Get<float>(), 1.5f);
    EXPECT_NE(model.GetRuntime(), nullptr);
}

TEST_F(GenericModelTest, StoredValuesReachTheRuntimeObjectWhenItIsBuiltAndAfter) {
    MoverModel model;
    ASSERT_TRUE(model.Init(&TypeOf<Mover>()));
    model.SetValue("speed", Value::From(4.0f));
    model.SetValue("Cooldown", Value::From(0.5f));
    model.SetValue("unknown", Value::From(1.0f));
    EXPECT_TRUE(model.GetValueRuntime("speed").IsEmpty()); // nothing built yet
    // The first call builds the object and hands it the stored values, so it starts with 4 and 0.5
    // in place of the defaults 1.5 and 0.25.
    const auto& runtime = model.GetRuntime();
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->speed, 4.0f);
    EXPECT_EQ(runtime->GetCooldown(), 0.5f);

    model.SetValue("label", Value::From(std::string("scout")));
    EXPECT_EQ(runtime->label, "scout");
    // From here the two sides part: the model goes to 7 while the runtime stays at 4, then the
    // runtime goes to 8 while the model stays at 7.
    model.SetValueWithoutRuntime("speed", Value::From(7.0f));
    EXPECT_EQ(runtime->speed, 4.0f);
    model.SetValueRuntime("speed", Value::From(8.0f));
    EXPECT_EQ(runtime->speed, 8.0f);
    EXPECT_EQ(model.GetValue("speed").Get<float>(), 7.0f);
    EXPECT_EQ(model.GetValueRuntime("speed").Get<float>(), 8.0f);
}

TEST_F(GenericModelTest, ALayerMaskFieldTakesOnlyALayerMask) {
    MoverModel model;
    ASSERT_TRUE(model.Init(&TypeOf<Mover>()));
    // The runtime object has to exist first, since it is the runtime side that refuses the wrong
    // type; the model itself stores the 5.
    const auto& runtime = model.GetRuntime();
    LoggedErrors errors;
    model.SetValue("mask", Value::From(std::int32_t{5}));
    EXPECT_EQ(errors.messages, std::vector<std::string>{"GenericModel: SetValue LayerMask Error"});
    EXPECT_EQ(model.GetValue("mask").Get<std::int32_t>(), 5); // stored before the runtime refused it
    EXPECT_EQ(runtime->mask, LayerMask{3});
    model.SetValue("mask", Value::From(LayerMask{6}));
    EXPECT_EQ(runtime->mask, LayerMask{6});
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(GenericModelTest, TypeUtilsResolvesClosedGenericNamesAndCachesHits) {
    struct Case {
        std::string name;
        const Type* expected;
    };
    // Each of the 100000 levels adds 15 characters in front and 2 behind, around the 13 of the
    // innermost name, so the text has 1700013 characters.
    const std::string deep = [] {
        std::string name;
        for (int i = 0; i < 100000; ++i) {
            name += "Tests.Crate`1[[";
        }
        name += "System.Single";
        for (int i = 0; i < 100000; ++i) {
            name += "]]";
        }
        return name;
    }();
    const std::vector<Case> cases{
        {"Tests.Crate`1[System.Single]", &TypeOf<Crate<float>>()},
        {"Tests.Crate`1[[System.Single]]", &TypeOf<Crate<float>>()},
        {"Tests.Crate`1[[Tests.Crate`1[[System.Single]]]]", &TypeOf<Crate<Crate<float>>>()},
        {"Tests.Crate`1[Tests.Pair`2[System.Single,System.Int32]]",
         &TypeOf<Crate<Pair<float, std::int32_t>>>()},
        {"Tests.Crate`1[[Tests.Pair`2[System.Single,System.Int32]]]", nullptr}, // split at the inner comma
        {"Tests.Crate`1[System.Double]", nullptr},
        {"Tests.Crate`", nullptr},
        {"Tests.Crate`1", nullptr},
        {"Tests.Crate`1[]", nullptr},
        {"Tests.Crate`1[[]", nullptr},
        {deep, nullptr}, // deep enough to overflow the stack if followed: refused at the depth limit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeUtils::GetType(c.name), c.expected) << c.name.substr(0, 80);
        // Asked after GetType, so it shows what that call left behind: a hit is remembered, a
        // failed name is not.
        EXPECT_EQ(TypeUtils::IsCached(c.name), c.expected != nullptr) << c.name.substr(0, 80);
    }
    // The loop already resolved this name through GetType, yet this step alone finds nothing, so
    // GetType gets that answer by another route.
    EXPECT_EQ(TypeUtils::GetGenericType(TypeRegistry::Instance(),
                                        "Tests.Crate`1[Tests.Pair`2[System.Single,System.Int32]]"),
              nullptr);
}

TEST_F(GenericModelTest, TypeExtensionAnswersForGenericBasesDefaultsAndDisplayNames) {
    EXPECT_EQ(TypeExtension::GetValueType(TypeOf<FloatCrate>(), "Tests.Crate`1"), &TypeOf<float>());
    // The base's argument is Crate<float>, but the answer is float: the search goes on into a
    // nested Crate. GetFirstGenericArgument below takes one level and stops at Crate<float>.
    EXPECT_EQ(TypeExtension::GetValueType(TypeOf<NestedCrate>(), "Tests.Crate`1"), &TypeOf<float>());
    EXPECT_EQ(TypeExtension::GetValueType(TypeOf<Crate<float>>(), "Tests.Crate`1"),
              nullptr); // itself excluded
    EXPECT_TRUE(TypeExtension::IsSubclassOfGeneric(TypeOf<FloatCrate>(), "Tests.Crate`1"));
    EXPECT_FALSE(TypeExtension::IsSubclassOfGeneric(TypeOf<Mover>(), "Tests.Crate`1"));
    EXPECT_EQ(TypeExtension::GetFirstGenericArgument(TypeOf<Crate<Crate<float>>>()), &TypeOf<Crate<float>>());
    EXPECT_EQ(TypeExtension::GetFirstGenericArgument(TypeOf<Mover>()), nullptr);
    EXPECT_TRUE(TypeExtension::HasAttribute<Attributes::CategoryAttribute>(TypeOf<FloatCrate>()));
    EXPECT_FALSE(TypeExtension::HasAttribute<Attributes::CategoryAttribute>(TypeOf<Mover>()));

    // A shared pointer type defaults to an empty Value, while float and Gait default to a filled
    // Value holding 0 and Gait{}.
    EXPECT_TRUE(TypeExtension::GetDefaultValue(TypeOf<std::shared_ptr<Mover>>()).IsEmpty());
    EXPECT_EQ(TypeExtension::GetDefaultValue(TypeOf<float>()).Get<float>(), 0.0f);
    EXPECT_EQ(TypeExtension::GetDefaultValue(TypeOf<Gait>()).Get<Gait>(), Gait{});

    EXPECT_EQ(TypeExtension::GetName(TypeOf<float>()), "Float");
    EXPECT_EQ(TypeExtension::GetName(TypeOf<std::int32_t>()), "Int");
    EXPECT_EQ(TypeExtension::GetName(TypeOf<std::int64_t>()), "Long");
    EXPECT_EQ(TypeExtension::GetName(TypeOf<bool>()), "Bool");
    EXPECT_EQ(TypeExtension::GetName(TypeOf<std::string>()), "String");
    EXPECT_EQ(TypeExtension::GetName(TypeOf<double>()), "Double");
    EXPECT_EQ(TypeExtension::GetName(TypeOf<Mover>()), "Mover");
}

} // namespace
} // namespace Vantorel::Common
