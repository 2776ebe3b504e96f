/*
 * Exercises type registration, field access and JSON together on a small family of test types. The
 * fixture registers them once in the shared registry; Write then turns an object into nodes and
 * text, and Read goes the other way, with the $type key naming the class to build. Whole expected
 * strings fix the format, so a change in field order or number printing shows up here. The
 * JsonText tests work on nodes and text alone and need no registered types.
 */
#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/json/Text.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform {
namespace {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Point&) const = default;
};

enum class Mood : std::uint8_t { Calm, Angry };

struct Animal : Object {
    std::string name;
    std::int32_t legs = 4;
    float notStored = 0.0f; // a setting, never in documents
};

struct Dog : Animal {
    Point home;
    Mood mood = Mood::Calm;
    // Elements are held by their base type, so only the $type in the text lets a Cat come back as
    // a Cat.
    std::vector<std::shared_ptr<Animal>> friends;
    std::vector<float> weights;
    Handle<Object> owner;
    // Lets the round trip check that one read calls the callback exactly once.
    int deserializedCalls = 0;
    void OnDeserialized(const SerializationContext&) { ++deserializedCalls; }
};

struct Cat : Animal {};

// Has two callbacks for the same event. Registering them is accepted; it is reading such an object
// that fails, with "Invalid attribute".
struct Twice : Object {
    void A(const SerializationContext&) {}
    void B(const SerializationContext&) {}
};

void RegisterTestTypes() {
    // SetUp calls this before each test of the fixture, while the registry is shared by them all,
    // so later calls must do nothing.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    auto& types = TypeRegistry::Instance();
    types.Struct<Point>("Tests.Point").DataContract().DataMember("X", &Point::x).DataMember("Y", &Point::y);
    types.Enum<Mood>("Tests.Mood");
    // The order of the Field calls is the order of the keys in the written text.
    types.Class<Animal>("Tests.Animal")
        .Field("Name", &Animal::name)
        .Field("Legs", &Animal::legs)
        .Setting("notStored", &Animal::notStored);
    // Dog is registered before Cat, and a test expects it as the first of Animal's derived types,
    // so keep this order.
    types.Class<Dog, Animal>("Tests.Dog")
        .Field("Home", &Dog::home)
        .Field("Mood", &Dog::mood)
        .Field("Friends", &Dog::friends)
        .Field("Weights", &Dog::weights)
        .Field("Owner", &Dog::owner)
        .Callback(SerializationEvent::Deserialized, "OnDeserialized", &Dog::OnDeserialized);
    types.Class<Cat, Animal>("Tests.Cat");
    types.Class<Twice>("Tests.Twice")
        .Callback(SerializationEvent::Deserialized, "A", &Twice::A)
        .Callback(SerializationEvent::Deserialized, "B", &Twice::B);
}

class ReflectionJson : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }

    static std::string Write(const Object& object) {
        return Json::Print(Json::Writer({}).WriteObject(object));
    }

    template <class T>
    static std::shared_ptr<T> Read(std::string_view text) {
        auto node = Json::Parse(text);
        EXPECT_TRUE(node.has_value());
        auto object = Json::Reader({}).ReadObject(*node, TypeOf<T>());
        // The cast gives null when the text named some other type, which is why callers check the
        // result before using it.
        return std::dynamic_pointer_cast<T>(object);
    }
};

TEST_F(ReflectionJson, TypesKnowTheirBasesFieldsAndDerivedTypes) {
    const Type& animal = TypeOf<Animal>();
    EXPECT_EQ(animal.GetFullName(), "Tests.Animal");
    EXPECT_EQ(TypeOf<Dog>().GetBase(), &animal);
    ASSERT_EQ(animal.GetDerivedTypes().size(), 2u);
    EXPECT_EQ(animal.GetDerivedTypes()[0], &TypeOf<Dog>());
    auto fields = TypeOf<Dog>().GetAllFields();
    ASSERT_GE(fields.size(), 3u);
    EXPECT_EQ(fields[0]->GetName(), "Name"); // base classes first
    // Native types go by .NET-style names, so a vector of float is a List of System.Single.
    EXPECT_EQ(TypeOf<std::vector<float>>().GetFullName(), "System.Collections.Generic.List`1[System.Single]");
    EXPECT_EQ(TypeOf<float>().GetFullName(), "System.Single");
    EXPECT_EQ(TypeRegistry::Generic<float>("Tests.Box`1").fullName, "Tests.Box`1[System.Single]");
}

TEST_F(ReflectionJson, FieldValuesAreBoxedAndWrittenBack) {
    Dog dog;
    // Legs is registered on Animal, yet it is found through Dog's type: the lookup takes in base
    // classes.
    const Field* legs = TypeOf<Dog>().FindField("Legs");
    ASSERT_NE(legs, nullptr);
    Value boxed = legs->GetValue(static_cast<Object*>(&dog));
    EXPECT_EQ(boxed.Get<std::int32_t>(), 4);
    legs->SetValue(static_cast<Object*>(&dog), Value::From<std::int32_t>(3));
    EXPECT_EQ(dog.legs, 3);
    // The boxed type must match exactly. A float 3.0 is refused for an integer field, even though
    // it would convert without loss.
    EXPECT_THROW(legs->SetValue(static_cast<Object*>(&dog), Value::From(3.0f)), std::invalid_argument);
    // Prints the shortest digits that read back as the same float, not the longer expansion that
    // 1.1f has as a double.
    EXPECT_EQ(Value::From(1.1f).ToString(), "1.1");
    EXPECT_EQ(Value::From(true).ToString(), "True");
}

TEST_F(ReflectionJson, ObjectsGoToTextAndBack) {
    Dog dog;
    dog.name = "Rex";
    dog.home = {1.1f, -2.0f};
    dog.mood = Mood::Angry;
    dog.weights = {0.5f, 1e-7f};
    auto cat = std::make_shared<Cat>();
    cat->name = "Tom";
    dog.friends.push_back(cat);
    const std::string text = Write(dog);
    // Base fields come first, the enum is written as its number (Angry is 1), a whole float keeps
    // its ".0", and an empty handle becomes null. The setting notStored does not appear.
    EXPECT_EQ(
        text,
        R"({"$type":"Tests.Dog","Name":"Rex","Legs":4,"Home":{"$type":"Tests.Point","X":1.1,"Y":-2.0},)"
        R"("Mood":1,"Friends":[{"$type":"Tests.Cat","Name":"Tom","Legs":4}],"Weights":[0.5,1e-07],"Owner":null})");
    auto back = Read<Dog>(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->deserializedCalls, 1);
    ASSERT_EQ(back->friends.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<Cat>(back->friends[0]), nullptr);
    // Writing the result again compares all the stored fields at once, those of the nested cat
    // included.
    EXPECT_EQ(Write(*back), text);
}

// Documents hold no object identifiers: a shared object is written at each place, and a cycle, which
// would never end, fails the write instead.
TEST_F(ReflectionJson, ASharedObjectIsWrittenAtEachPlaceAndACycleFailsTheWrite) {
    Dog dog;
    auto cat = std::make_shared<Cat>();
    cat->name = "Tom";
    dog.friends = {cat, cat};
    const std::string catText = R"({"$type":"Tests.Cat","Name":"Tom","Legs":4})";
    EXPECT_NE(Write(dog).find("[" + catText + "," + catText + "]"), std::string::npos);

    auto loop = std::make_shared<Dog>();
    auto middle = std::make_shared<Dog>();
    // The cycle runs through a second dog, so finding it takes more than comparing an object with
    // its own direct friends.
    loop->friends.push_back(middle);
    middle->friends.push_back(loop);
    try {
        (void)Write(*loop);
        ADD_FAILURE() << "wrote a cycle";
    } catch (const Json::Error& error) {
        EXPECT_NE(std::string(error.what()).find("Self referencing loop"), std::string::npos) << error.what();
    }
    // The two dogs own each other through shared_ptr and would never be freed; cutting one link is
    // enough.
    middle->friends.clear(); // let both go
}
TEST_F(ReflectionJson, ReadingFailsWithThePathOfTheBadValue) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each fragment must occur somewhere in the error message. 3000000000 is a valid JSON number
    // but lies above 2147483647, the largest std::int32_t. A null element in a list is refused,
    // whereas a null in place of the whole list is accepted by the next test.
    const Case cases[] = {
        {R"({"$type":"Tests.Dog","Legs":"four"})", "Legs"},
        {R"({"$type":"Tests.Dog","Friends":[null]})", "Friends[0]"},
        {R"({"$type":"Tests.Dog","Friends":[{"$type":"Tests.Nope"}]})", "Tests.Nope"},
        {R"({"$type":"Tests.Cat","Legs":3000000000})", "out of range"},
        {R"({"$type":"Tests.Point"})", "not compatible"},
        {R"({"$type":"Tests.Twice"})", "Invalid attribute"},
    };
    for (const Case& c : cases) {
        auto node = Json::Parse(c.text);
        // The texts are all well-formed JSON, so the failure has to come from the reader and not
        // from the parser.
        ASSERT_TRUE(node) << c.text;
        try {
            // Twice is no Animal, so it is read as its own type; that way the case gets to its
            // doubled callback instead of ending as "not compatible", like Tests.Point.
            const bool twice = std::string_view(c.text).find("Twice") != std::string_view::npos;
            (void)Json::Reader({}).ReadObject(*node, twice ? TypeOf<Twice>() : TypeOf<Animal>());
            ADD_FAILURE() << "read " << c.text;
        } catch (const Json::Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}

TEST_F(ReflectionJson, NullListsReadEmptyAndUnknownKeysAreIgnored) {
    auto dog = Read<Dog>(R"({"$type":"Tests.Dog","Weights":null,"Whatever":{"a":[1]},"Legs":2,"Legs":3})");
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(dog->weights.empty());
    EXPECT_EQ(dog->legs, 3); // a repeated key: the last one counts
}

TEST(JsonText, ParsingKeepsRepeatedKeysAndRefusesDeepNestingAndBadText) {
    auto node = Json::Parse(R"({"a":1,"a":2})");
    ASSERT_TRUE(node);
    // The parser keeps both members; that the last one counts is decided later, when an object is
    // read.
    EXPECT_EQ(node->members.size(), 2u);

    // The brackets below are balanced and go one level beyond MaxDepth, so the depth alone can
    // make the parse fail.
    Json::ParseError error;
    EXPECT_FALSE(
        Json::Parse(std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']'), &error));
    EXPECT_NE(error.message.find("nesting"), std::string::npos);
    EXPECT_FALSE(Json::Parse("{\"a\":\n  tru}", &error));
    // Lines count from 1, and the broken word stands after one line break.
    EXPECT_EQ(error.line, 2u);
    // The byte 0xFF occurs nowhere in valid UTF-8.
    EXPECT_FALSE(Json::Parse("\"\xff\"", &error));
    EXPECT_FALSE(Json::Parse("", &error));
}

TEST(JsonText, PrintsShortestFloatsSpecialNumbersAndValidText) {
    Json::Node array = Json::Node::Array();
    array.items = {Json::Node::Float(1.1f),
                   Json::Node::Float(30.0f),
                   Json::Node::Double(0.1),
                   Json::Node::Float(std::numeric_limits<float>::quiet_NaN()),
                   Json::Node::Double(-std::numeric_limits<double>::infinity()),
                   Json::Node::String("a\"\n\xff")};
    // JSON has no numbers for NaN and infinity, so they become strings. The stray byte, which
    // parsing would refuse, is printed as the escape for the replacement character, so that the
    // output stays valid.
    EXPECT_EQ(Json::Print(array), R"([1.1,30.0,0.1,"NaN","-Infinity","a\"\n\ufffd"])");
    Json::Node object = Json::Node::Object();
    object.Add("k", Json::Node::Integer(1));
    EXPECT_EQ(Json::Print(object, true), "{\n  \"k\": 1\n}");
}

} // namespace
} // namespace Vantorel::Platform
