/*
 * Checks how a VariableReference chooses between its own constant and a variable on a blackboard.
 * The fixture's variable holds 5 while references carry other constants, so a value read back
 * shows which source answered. Binding goes by name and exact value type, needs both the reference
 * flag and a blackboard, and falls back to the constant when nothing matches. Later tests cover
 * how long a binding lasts, copying, access through boxed values, type registration and the trip
 * through JSON. A bound reference shares ownership of its variable but not of its blackboard.
 */
#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/common/Registration.h"
#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/common/persistence/IDataAsset.h"
#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/json/Text.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantorel::Common {
namespace {

class VariableReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFoundationTypes();
        speed_ = std::make_shared<FloatVariable>(5.0f);
        // A fatal failure in SetUp() makes gtest skip the test body, so no test runs without the
        // variable.
        ASSERT_TRUE(blackboard_.TryAddItem("speed", speed_));
    }

    /// A reference to the blackboard variable "speed", with the constant 1.
    VariableReference<float> SpeedReference() {
        // The constant 1 differs from the variable's 5, so a test can tell a fallback from a bound
        // read.
        VariableReference<float> reference = 1.0f;
        reference.SetName("speed");
        reference.SetIsBlackboardReference(true);
        reference.SetBlackboard(&blackboard_);
        // Returned by value; a copy keeps its name, flag and blackboard, so callers get a
        // reference that is ready to bind.
        return reference;
    }

    Blackboard blackboard_;
    std::shared_ptr<FloatVariable> speed_;
};

TEST_F(VariableReferenceTest, AConstantIgnoresTheBlackboard) {
    VariableReference<float> reference = 2.0f;
    // Name and blackboard alone do not bind. Without the reference flag the type stays None, reads
    // give the constant 2, and the write below changes that constant and not the variable.
    reference.SetName("speed");
    reference.SetBlackboard(&blackboard_);
    EXPECT_EQ(reference.GetReferenceType(), VariableReferenceType::None);
    EXPECT_EQ(reference.GetValue(), 2.0f);
    EXPECT_EQ(reference.GetVariable(), nullptr);
    reference.SetValue(3.0f);
    EXPECT_EQ(speed_->GetValue(), 5.0f);
    const float converted = reference;
    EXPECT_EQ(converted, 3.0f);
}

TEST_F(VariableReferenceTest, ABoundReferenceReadsAndWritesTheVariable) {
    auto reference = SpeedReference();
    EXPECT_EQ(reference.GetVariable(), speed_);
    EXPECT_EQ(reference.GetValue(), 5.0f);
    // A write through a bound reference lands in the variable. GetValueObject() still gives the
    // constant, which stays 1.
    reference.SetValue(7.0f);
    EXPECT_EQ(speed_->GetValue(), 7.0f);
    EXPECT_EQ(reference.GetValueObject().Get<float>(), 1.0f); // the constant, untouched

    // SetValueObject() changes the constant even while the reference is bound: it reads 4
    // afterwards, and still 4 after a boxed double of the same number, while GetValue() goes on
    // giving the variable's 7.
    reference.SetValueObject(Platform::Value::From(4.0f));
    reference.SetValueObject(Platform::Value::From(4.0));
    EXPECT_EQ(reference.GetValueObject().Get<float>(), 4.0f);
    EXPECT_EQ(reference.GetValue(), 7.0f);
}

TEST_F(VariableReferenceTest, BindsOnlyAVariableOfExactlyItsValueType) {
    ASSERT_TRUE(blackboard_.TryAddItem("count", std::make_shared<IntVariable>(9)));
    ASSERT_TRUE(
        blackboard_.TryAddItem("cell", std::make_shared<Vector2IntVariable>(Platform::Vector2Int{1, 2})));
    auto position = std::make_shared<Vector2Variable>(Platform::Vector2{3.0f, 4.0f});
    ASSERT_TRUE(blackboard_.TryAddItem("position", position));

    auto reference = SpeedReference();
    reference.SetName("count");
    // An int variable is not converted for a float reference. The lookup counts as a miss, so the
    // value is the constant 1 and not 9.
    EXPECT_EQ(reference.GetVariable(), nullptr);
    EXPECT_EQ(reference.GetValue(), 1.0f);

    VariableReference<Platform::Vector2> vector;
    vector.SetIsBlackboardReference(true);
    vector.SetBlackboard(&blackboard_);
    // Vector2Int is as foreign to a Vector2 reference as int is to float. The failed match does
    // not stick: changing the name to a variable of the right type binds at once.
    vector.SetName("cell");
    EXPECT_EQ(vector.GetVariable(), nullptr);
    vector.SetName("position");
    EXPECT_EQ(vector.GetVariable(), position);
}

TEST_F(VariableReferenceTest, StaysBoundToARemovedOrRenamedVariableAndKeepsItAlive) {
    auto reference = SpeedReference();
    // Makes sure the binding is in place before the variable is renamed and removed; what follows
    // is about keeping it, not finding it.
    ASSERT_EQ(reference.GetVariable(), speed_);
    speed_->SetName("fast");
    EXPECT_EQ(reference.GetValue(), 5.0f);

    // The item is still found under "speed" although the variable now calls itself "fast": the
    // blackboard's key does not follow the variable's name.
    ASSERT_TRUE(blackboard_.TryRemoveItem("speed"));
    // The weak pointer only watches. Once the blackboard and the fixture have let go, the
    // reference is the one owner left, so the variable lives exactly as long as the binding.
    std::weak_ptr<FloatVariable> removed = speed_;
    speed_.reset();
    EXPECT_FALSE(removed.expired());
    EXPECT_EQ(reference.GetValue(), 5.0f);
    reference.SetName("speed"); // the same text: no new lookup
    EXPECT_EQ(reference.GetValue(), 5.0f);

    // Turning the flag off drops the binding and not just its use: the value returns to the
    // constant 1 and the variable is freed.
    reference.SetIsBlackboardReference(false);
    EXPECT_EQ(reference.GetValue(), 1.0f);
    EXPECT_TRUE(removed.expired());
}

TEST_F(VariableReferenceTest, RetriesAMissAndRebindsOnANewBlackboard) {
    auto reference = SpeedReference();
    reference.SetName("later");
    // A miss is not remembered. The same reference finds the variable as soon as it is added, with
    // no setter called in between, and goes from 1 to 8.
    EXPECT_EQ(reference.GetValue(), 1.0f);
    auto later = std::make_shared<FloatVariable>(8.0f);
    ASSERT_TRUE(blackboard_.TryAddItem("later", later));
    EXPECT_EQ(reference.GetValue(), 8.0f);

    auto other = std::make_unique<Blackboard>();
    ASSERT_TRUE(other->TryAddItem("later", std::make_shared<FloatVariable>(9.0f)));
    // The name stays the same, yet a new blackboard forces a new lookup: 9 replaces 8.
    reference.SetBlackboard(other.get());
    EXPECT_EQ(reference.GetValue(), 9.0f);
    other.reset(); // the bound variable outlives the blackboard
    // The reference notices that its blackboard is gone and reports null instead of a dangling
    // pointer, while the variable it shares still answers 9.
    EXPECT_EQ(reference.GetBlackboard(), nullptr);
    EXPECT_EQ(reference.GetValue(), 9.0f);
    reference.SetBlackboard(&blackboard_);
    EXPECT_EQ(reference.GetVariable(), later);
}

TEST_F(VariableReferenceTest, CopiesCarryTheBindingAndThenBindOnTheirOwn) {
    VariableReference<float> unattached = 1.0f;
    unattached.SetName("speed");
    unattached.SetIsBlackboardReference(true);
    // Copied before any blackboard is set. The original's later SetBlackboard() does not reach
    // this copy, so it stays unbound.
    const VariableReference<float> copyBefore = unattached;
    unattached.SetBlackboard(&blackboard_);
    EXPECT_EQ(unattached.GetVariable(), speed_);
    EXPECT_EQ(copyBefore.GetVariable(), nullptr);

    // Copied once the original is bound, so it finds the same variable without a blackboard being
    // set on it.
    const VariableReference<float> copyAfter = unattached;
    EXPECT_EQ(copyAfter.GetVariable(), speed_);

    Platform::Value clone = unattached.Clone();
    // The clone comes back boxed in a Value, so it is examined through the untyped role. It keeps
    // the blackboard as well as the name.
    IVariableReference* role = AsVariableReference(clone);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->GetBlackboard(), &blackboard_);
    EXPECT_EQ(role->GetName(), "speed");
}

TEST_F(VariableReferenceTest, TheRoleReachesBoxedReferencesAndOnlyThem) {
    Platform::Value boxed = Platform::Value::From(VariableReference<std::string>(std::string("walk")));
    // A second handle on the same box, to see a change made through the first.
    const Platform::Value sharedBox = boxed; // NOLINT(performance-unnecessary-copy-initialization)
    // The role points into the box and not at a copy, so a name set through it shows up in every
    // handle that shares the box.
    IVariableReference* role = AsVariableReference(boxed);
    ASSERT_NE(role, nullptr);
    // Compared by address, since a type is described by one shared Type object.
    EXPECT_EQ(&role->GetValueType(), &Platform::TypeOf<std::string>());
    role->SetName("animation");
    EXPECT_EQ(AsVariableReference(sharedBox)->GetName(), "animation");

    // A plain value and an empty Value both give null, so callers can probe any box without
    // checking its type first.
    EXPECT_EQ(AsVariableReference(Platform::Value::From(1.0f)), nullptr);
    EXPECT_EQ(AsVariableReference(Platform::Value()), nullptr);
    EXPECT_TRUE(IsVariableReferenceType(Platform::TypeOf<VariableReference<Platform::Vector3>>()));
    EXPECT_FALSE(IsVariableReferenceType(Platform::TypeOf<Platform::Vector3>()));
}

TEST_F(VariableReferenceTest, EveryInstanceIsRegisteredUnderItsClosedName) {
    // Pairs each instance's type with the name of its value type as it appears between the
    // brackets. Types are held by pointer because the lookup below has to return the very same
    // object.
    const std::pair<const Platform::Type*, const char*> cases[] = {
        {&Platform::TypeOf<VariableReference<bool>>(), "System.Boolean"},
        {&Platform::TypeOf<VariableReference<std::int32_t>>(), "System.Int32"},
        {&Platform::TypeOf<VariableReference<std::int64_t>>(), "System.Int64"},
        {&Platform::TypeOf<VariableReference<float>>(), "System.Single"},
        {&Platform::TypeOf<VariableReference<double>>(), "System.Double"},
        {&Platform::TypeOf<VariableReference<std::string>>(), "System.String"},
        {&Platform::TypeOf<VariableReference<Platform::Vector2>>(), "Vantorel.Platform.Vector2"},
        {&Platform::TypeOf<VariableReference<Platform::Vector3>>(), "Vantorel.Platform.Vector3"},
        {&Platform::TypeOf<VariableReference<Platform::Vector2Int>>(), "Vantorel.Platform.Vector2Int"},
        {&Platform::TypeOf<VariableReference<Platform::Vector3Int>>(), "Vantorel.Platform.Vector3Int"},
    };
    // For float the name built here ends in [System.Single]. The type must report that name, and
    // the registry must lead from the name back to the type; JSON text names its type in this same
    // form.
    for (const auto& [type, argument] : cases) {
        const std::string name = std::string("Vantorel.Common.VariableReference`1[") + argument + "]";
        EXPECT_EQ(type->GetFullName(), name);
        EXPECT_EQ(Platform::TypeRegistry::Instance().FindByName(name), type);
    }
}

/// The least a data asset needs to be named by a reading context.
class StubAsset : public Platform::Object, public IDataAsset {
public:
    const std::string& GetName() const override { return text_; }
    std::int32_t GetDataVersion() const override { return 0; }
    bool IsRuntime() const override { return false; }
    void SetIsRuntime(bool) override {}
    bool IsEditorOpening() const override { return false; }
    bool IsRuntimeEditorOpening() const override { return false; }
    void SetIsRuntimeEditorOpening(bool) override {}
    std::int32_t GetEditorOpeningCount() const override { return 0; }
    void SetEditorOpeningCount(std::int32_t) override {}
    const std::string& GetSerializedModel() const override { return text_; }
    std::string GetFormattedSerializedModel() const override { return text_; }
    bool GetBlockRecording() const override { return false; }
    bool IsInUndoRedo() const override { return false; }
    // Runs the action at once and records nothing.
    void Record(const std::string&, const std::function<void()>& action, bool) override { action(); }
    void SerializeModel() override {}
    void DeserializeModel() override {}
    void ClearModel() override {}
    void Save() override {}
    void ImportModel(const std::string&) override {}

private:
    // A member because GetName() and GetSerializedModel() return references, which must outlive
    // the call.
    std::string text_;
};

TEST_F(VariableReferenceTest, GoesToTextAndBackAndLearnsItsAsset) {
    const Platform::Type& type = Platform::TypeOf<VariableReference<float>>();
    VariableReference<float> written = 2.5f;
    written.SetName("speed");
    written.SetIsBlackboardReference(true);
    written.SetBlackboard(&blackboard_);
    // The text holds the name, the reference type and the constant 2.5, not the variable's 5. The
    // blackboard is left out, so whoever reads the text has to set one again. The exact comparison
    // also fixes the order of the properties.
    const std::string text = Platform::Json::Print(Platform::Json::Writer({}).Write(type, &written));
    EXPECT_EQ(
        text,
        R"({"$type":"Vantorel.Common.VariableReference`1[System.Single]","Name":"speed","ReferenceType":1,"Value":2.5})");

    StubAsset asset;
    Platform::Json::Settings settings;
    // The reader hands this object to the reference, which then returns it from GetAsset().
    settings.context.additional = &asset;
    VariableReference<float> read;
    auto node = Platform::Json::Parse(R"({"$type":"Vantorel.Common.VariableReference`1[System.Single]",)"
                                      R"("Name":null,"ReferenceType":0,"Value":1.0})");
    // Fatal, because the node is dereferenced on the next line.
    ASSERT_TRUE(node);
    Platform::Json::Reader(settings).Read(*node, type, &read);
    // A JSON null is accepted for the name and read as an empty string.
    EXPECT_EQ(read.GetName(), "");
    EXPECT_FALSE(read.IsBlackboardReference());
    EXPECT_EQ(read.GetValue(), 1.0f);
    EXPECT_EQ(read.GetAsset(), &asset);
    EXPECT_EQ(read.GetBlackboard(), nullptr);

    node = Platform::Json::Parse(text);
    ASSERT_TRUE(node);
    // Reads into the same object again, this time with no asset in the context. The earlier asset
    // must not linger, so GetAsset() is back to null.
    Platform::Json::Reader({}).Read(*node, type, &read);
    EXPECT_EQ(read.GetName(), "speed");
    EXPECT_TRUE(read.IsBlackboardReference());
    EXPECT_EQ(read.GetAsset(), nullptr);
    // With the blackboard supplied, the name and flag from the text are enough to bind: the value
    // is the variable's 5 and not the stored 2.5.
    read.SetBlackboard(&blackboard_);
    EXPECT_EQ(read.GetValue(), 5.0f);
}

} // namespace
} // namespace Vantorel::Common
