/*
 * Tests reading and writing of models as JSON: the exact text, what a reader skips, what it
 * refuses and the reason it reports. The fixture registers the types before each test, then Write,
 * Read and Refusal wrap DataSerializer with an empty context and check success or failure on the
 * way. Most tests go through Troupe or Cupboard, because nested models also show the path named in
 * an error. The last test leaves models aside and drives the token cursor directly.
 */
#include "PersistenceFixtures.h"

#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/common/persistence/JsonReaderExtension.h"
#include "vantorel/platform/json/Error.h"
#include "vantorel/platform/json/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

using namespace Fixtures;
using Platform::LayerMask;
using Platform::TypeOf;
using Platform::Value;

::testing::AssertionResult Contains(const std::string& text, const std::string& part) {
    // Returning an AssertionResult lets a failed EXPECT_TRUE show both strings instead of just
    // "false".
    if (text.find(part) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << text << "\" does not contain \"" << part << "\"";
}

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterFixtureTypes(); }

    // A MoverModel is unbound until Init ties it to a runtime type, and only a bound one can be
    // written.
    static std::shared_ptr<MoverModel> NewMover(const Platform::Type& type) {
        auto model = std::make_shared<MoverModel>();
        EXPECT_TRUE(model->Init(&type));
        return model;
    }

    static std::string Write(const Platform::Object& model) {
        std::string text;
        EXPECT_TRUE(DataSerializer::TrySerialize(&model, {}, text));
        return text;
    }

    template <class T>
    static std::shared_ptr<T> Read(const std::string& text) {
        // A failed expectation does not stop the test, and even a successful read can give null,
        // so callers check the pointer before using it where that matters.
        std::shared_ptr<T> model;
        std::string reason;
        EXPECT_TRUE(DataSerializer::TryDeserialize(text, {}, model, &reason)) << reason;
        return model;
    }

    /// The reason a document fails to read.
    template <class T>
    static std::string Refusal(const std::string& text) {
        std::shared_ptr<T> model;
        std::string reason;
        EXPECT_FALSE(DataSerializer::TryDeserialize(text, {}, model, &reason)) << text;
        // A refused document must not hand out a half-read model.
        EXPECT_EQ(model, nullptr);
        return reason;
    }
};

TEST_F(PersistenceTest, GenericModelsWriteTheRuntimeTypeAndTheirFieldsAndReadBack) {
    Troupe troupe;
    // The lead is bound to the subclass to show that the written "$type" names the runtime class
    // and that inherited fields are included.
    troupe.lead = NewMover(TypeOf<FastMover>());
    troupe.lead->SetValue("speed", Value::From(2.5f));
    troupe.lead->SetValue("label", Value::From(std::string("scout")));
    troupe.lead->SetValue("mask", Value::From(LayerMask{5}));
    troupe.lead->SetValue("gait", Value::From(Gait{1.25f, 4}));
    troupe.lead->SetValue("Cooldown", Value::From(0.75f));
    troupe.movers.push_back(NewMover(TypeOf<Mover>()));

    // Base fields come first and the subclass's boost last. Although FastMover declares its own
    // speed, the key appears once, with the base's value. The mask is a bare number, and scratch
    // is absent because it is a setting.
    const std::string text = Write(troupe);
    EXPECT_EQ(
        text,
        R"({"$type":"Tests.Troupe","lead":{"$type":"Tests.FastMover","speed":2.5,"label":"scout","mask":5,)"
        R"("gait":{"$type":"Tests.Gait","stride":1.25,"steps":4},"Cooldown":0.75,"boost":2},)"
        R"("movers":[{"$type":"Tests.Mover","speed":1.5,"label":"walker","mask":3,)"
        R"("gait":{"$type":"Tests.Gait","stride":0.5,"steps":2},"Cooldown":0.25}]})");

    auto back = Read<Troupe>(text);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->lead, nullptr);
    EXPECT_EQ(back->lead->GetRuntimeType(), &TypeOf<FastMover>());
    EXPECT_EQ(back->lead->GetAsset(), nullptr); // read without an asset
    const auto& runtime = back->lead->GetRuntime();
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->speed, 2.5f);
    EXPECT_EQ(runtime->label, "scout");
    EXPECT_EQ(runtime->mask, LayerMask{5});
    // GetRuntime() gives the object as a Mover, so these checks read the base members, including
    // the speed that FastMover hides.
    EXPECT_EQ(runtime->gait, (Gait{1.25f, 4}));
    EXPECT_EQ(runtime->GetCooldown(), 0.75f);
    ASSERT_EQ(back->movers.size(), 1u);
    // Writing the result again covers what is not checked singly, such as boost and the contents
    // of movers.
    EXPECT_EQ(Write(*back), text);
}

TEST_F(PersistenceTest, GenericModelReadingSkipsWhatItCannotUseAndGoesOn) {
    struct Case {
        const char* lead;
        float speed;
        const char* label;
        LayerMask mask;
    };
    // In the first case speed 9 comes before the type is known and is dropped, so Mover's own 1.5
    // stays. In the second, an object in place of a number gives 0, the default of float, not 1.5.
    // In the last, the speed 4 inside the unknown key must not leak out, and the later 3 is
    // stored.
    const Case cases[] = {
        // Keys before "$type" find no field yet and are skipped.
        {R"({"speed":9,"label":"early","$type":"Tests.Mover","mask":7})", 1.5f, "walker", {7}},
        // A wrongly shaped value stores the field type's default; the keys after it are still read.
        {R"({"$type":"Tests.Mover","speed":{"x":[1,{"y":2}]},"label":"after"})", 0.0f, "after", {3}},
        {R"({"$type":"Tests.Mover","speed":[],"mask":"all","label":"x"})", 0.0f, "x", {0}},
        {R"({"$type":"Tests.Mover","unknown":{"speed":4},"speed":3})", 3.0f, "walker", {3}},
    };
    for (const Case& c : cases) {
        auto troupe = Read<Troupe>(std::string(R"({"$type":"Tests.Troupe","lead":)") + c.lead + "}");
        ASSERT_NE(troupe, nullptr);
        ASSERT_NE(troupe->lead, nullptr) << c.lead;
        EXPECT_EQ(troupe->lead->GetValue("speed").Get<float>(), c.speed) << c.lead;
        EXPECT_EQ(troupe->lead->GetValue("label").Get<std::string>(), c.label) << c.lead;
        EXPECT_EQ(troupe->lead->GetValue("mask").Get<LayerMask>(), c.mask) << c.lead;
    }
    // A null or a bare number leaves the member null, and the document as a whole still reads.
    EXPECT_EQ(Read<Troupe>(R"({"$type":"Tests.Troupe","lead":null})")->lead, nullptr);
    EXPECT_EQ(Read<Troupe>(R"({"$type":"Tests.Troupe","lead":5})")->lead, nullptr);
}

TEST_F(PersistenceTest, DocumentsThatBreakTheRulesFailWithTheReasonAndPlace) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // Each reason is only a part of the full message. A second "$type" is refused even when both
    // names would be valid alone. A number as the type is reported by its token kind, "integer".
    // Gone is unknown, Rock is of another family and AbstractMover cannot be built, yet all three
    // give the same kind of message.
    const std::vector<Case> cases{
        {"", "empty"},
        {R"({"$type":"Tests.Troupe",)", "line 1, column"},
        {R"({"$type":"Tests.Gone"})", "'Tests.Gone' was not resolved"},
        {R"({"$type":"Tests.Troupe","lead":{"$type":"Tests.Mover","$type":"Tests.FastMover"}})",
         "Cannot deserialize Tests.FastMover (at lead)"},
        {R"({"$type":"Tests.Troupe","lead":{"$type":"Tests.Gone"}})", "Cannot deserialize Tests.Gone"},
        {R"({"$type":"Tests.Troupe","lead":{"$type":"Tests.Rock"}})", "Cannot deserialize Tests.Rock"},
        {R"({"$type":"Tests.Troupe","lead":{"$type":"Tests.AbstractMover"}})",
         "Cannot deserialize Tests.AbstractMover"},
        {R"({"$type":"Tests.Troupe","lead":{"$type":7}})", "Cannot deserialize integer"},
        {R"({"$type":"Tests.Troupe","movers":[{"speed":2}]})", "without \"$type\" (at movers[0])"},
        {R"({"$type":"Tests.Troupe","movers":[null]})", "must be objects"},
        {R"({"$type":"Tests.Troupe","movers":[[]]})", "must be objects"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Contains(Refusal<Troupe>(c.text), c.reason)) << c.text;
    }
    std::shared_ptr<Troupe> none;
    // The text null is a valid document that holds no model, so reading succeeds, unlike the empty
    // text above.
    EXPECT_TRUE(DataSerializer::TryDeserialize("null", {}, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(PersistenceTest, WritingRefusesUnboundGenericModelsAndWronglyDeclaredCallbacks) {
    Troupe troupe;
    troupe.lead = std::make_shared<MoverModel>();
    // Starts non-empty to prove that a failed write clears the output.
    std::string text = "old";
    EXPECT_FALSE(DataSerializer::TrySerialize(&troupe, {}, text));
    EXPECT_EQ(text, "");
    try {
        // The writer itself throws, and TrySerialize turns the same failure into false. Calling it
        // directly is how the test gets at the message.
        Platform::Json::Writer({}).WriteObject(*troupe.lead);
        ADD_FAILURE() << "an unbound generic model was written";
    } catch (const Platform::Json::Error& error) {
        EXPECT_STREQ(error.what(), "Cannot serialize MoverModel as GenericModel");
    }
    EXPECT_FALSE(DataSerializer::TrySerialize(nullptr, {}, text));

    // Two after-reading callbacks make every write and read of the type fail.
    TwiceModel twice;
    // Init succeeds, so the failures that follow come from the callbacks and not from an unbound
    // model.
    ASSERT_TRUE(twice.Init(&TypeOf<Mover>()));
    EXPECT_FALSE(DataSerializer::TrySerialize(&twice, {}, text));
    EXPECT_TRUE(Contains(Refusal<TwiceModel>(R"({"$type":"Tests.Mover"})"), "Invalid attribute."));
}

TEST_F(PersistenceTest, ContainersAreArraysOfTheirItemsAndDropRepeatedNames) {
    Cupboard cupboard;
    for (const char* name : {"a", "b"}) {
        auto item = std::make_shared<Named>();
        item->name = name;
        cupboard.shelf->TryAddItemWithoutRuntime(name, item);
    }
    const std::string text = Write(cupboard);
    // The shelf becomes a bare array without a "$type" of its own, while its items are tagged.
    EXPECT_EQ(text, R"({"$type":"Tests.Cupboard","shelf":[{"$type":"Tests.Named","name":"a","rank":0},)"
                    R"({"$type":"Tests.Named","name":"b","rank":0}]})");
    EXPECT_EQ(Write(*Read<Cupboard>(text)), text);

    // Items may omit "$type" here, as their type is known from the container. Rank 2 is dropped
    // for its empty name and rank 3 for repeating "a", which leaves ranks 1 and 4.
    auto read =
        Read<Cupboard>(R"({"$type":"Tests.Cupboard","shelf":[{"name":"a","rank":1},{"name":"","rank":2},)"
                       R"({"name":"a","rank":3},{"name":"b","rank":4}]})");
    ASSERT_EQ(read->shelf->GetItems().size(), 2u);
    EXPECT_EQ(read->shelf->GetItems()[0]->rank, 1);
    EXPECT_EQ(read->shelf->GetItems()[1]->rank, 4);

    // A null container reads as an empty shelf and not as a null pointer, so users of the model
    // can rely on having one.
    auto empty = Read<Cupboard>(R"({"$type":"Tests.Cupboard","shelf":null})");
    ASSERT_NE(empty->shelf, nullptr);
    EXPECT_TRUE(empty->shelf->GetItems().empty());
    EXPECT_TRUE(Contains(Refusal<Cupboard>(R"({"$type":"Tests.Cupboard","shelf":[{"name":"a"},null]})"),
                         "must be objects, found null (at shelf[1])"));
    EXPECT_TRUE(Contains(Refusal<Cupboard>(R"({"$type":"Tests.Cupboard","shelf":{"name":"a"}})"),
                         "expected an array"));
}

TEST_F(PersistenceTest, FormatIndentsADocumentAndRefusesText) {
    // Each level is indented by two spaces and array elements get a line of their own. Text that
    // does not parse throws instead of being returned unchanged.
    EXPECT_EQ(DataSerializer::Format(R"({"$type":"X","a":[1]})"),
              "{\n  \"$type\": \"X\",\n  \"a\": [\n    1\n  ]\n}");
    EXPECT_THROW((void)DataSerializer::Format("{"), Platform::Json::Error);
}

TEST(JsonTokenCursor, WalksADocumentByDepthAndSkipsWholeValues) {
    const auto node = Platform::Json::Parse(R"({"a":[1,{"b":null}],"c":"x"})");
    ASSERT_TRUE(node.has_value());
    struct Step {
        JsonToken token;
        int depth;
    };
    // A start token and its matching end token share a depth, and what lies between is one deeper.
    // The array under "a" opens and closes at 1, and its element 1 sits at 2. A value has the same
    // depth as its key.
    const std::vector<Step> expected{
        {JsonToken::StartObject, 0},  {JsonToken::PropertyName, 1}, {JsonToken::StartArray, 1},
        {JsonToken::Integer, 2},      {JsonToken::StartObject, 2},  {JsonToken::PropertyName, 3},
        {JsonToken::Null, 3},         {JsonToken::EndObject, 2},    {JsonToken::EndArray, 1},
        {JsonToken::PropertyName, 1}, {JsonToken::String, 1},       {JsonToken::EndObject, 0},
    };
    JsonTokenCursor walk(*node);
    for (const Step& step : expected) {
        ASSERT_TRUE(walk.Read());
        EXPECT_EQ(walk.GetToken(), step.token) << GetTokenName(step.token);
        EXPECT_EQ(walk.GetDepth(), step.depth) << GetTokenName(step.token);
    }
    EXPECT_FALSE(walk.Read());
    // Past the end the cursor holds None, not the last token.
    EXPECT_EQ(walk.GetToken(), JsonToken::None);

    JsonTokenCursor skip(*node);
    skip.Read();
    skip.Read();
    skip.Read(); // the array's start
    // Skipping runs to the end token at the starting depth, here 1, so the inner object that
    // closes at depth 2 does not stop it. The cursor rests on the closing bracket, and the next
    // Read gives the key "c".
    JsonReaderExtension::Skip(skip, skip.GetToken(), skip.GetDepth());
    EXPECT_EQ(skip.GetToken(), JsonToken::EndArray);
    skip.Read();
    EXPECT_EQ(skip.GetKey(), "c");
    JsonReaderExtension::Skip(skip, skip.GetToken(), skip.GetDepth()); // not a start: stays
    EXPECT_EQ(skip.GetToken(), JsonToken::PropertyName);
    // From the key "c" this passes over its value and stops on the brace that closes the enclosing
    // object, at depth 0.
    JsonReaderExtension::SkipCurrentObject(skip);
    EXPECT_EQ(skip.GetToken(), JsonToken::EndObject);
    EXPECT_EQ(skip.GetDepth(), 0);
}

} // namespace
} // namespace Vantorel::Common
