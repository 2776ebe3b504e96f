// A whole document: a root model with a blackboard, curves, variable references and generic models
// goes to text and back unchanged, and every model in it learns the asset that read it.
#include "RootModelFixture.h"

#include "vantorel/common/Registration.h"
#include "vantorel/common/blackboard/BlackboardModel.h"
#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/common/models/GenericModel.h"
#include "vantorel/common/persistence/DataAsset.h"
#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/common/persistence/GenericModelConverter.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

/// A runtime class of an open family, as the decision engine's actions are.
class Probe : public Platform::Object {
public:
    // Starts at 2 while the document gives 0.5, so a Speed that was not read would show up in the
    // text written back.
    VariableReference<float> speed = 2.0f;
    InfluenceCurve response = InfluenceCurve::BasicLogistic();
    std::string label;
};

class ProbeModel : public GenericModelOf<Probe> {};

class Brain : public Fixtures::RootModelStub {
public:
    std::shared_ptr<BlackboardModel> blackboard = std::make_shared<BlackboardModel>();
    std::vector<InfluenceCurve> curves;
    VariableReference<std::int32_t> limit = 3;
    std::vector<std::shared_ptr<ProbeModel>> probes;
};

class BrainAsset : public DataAssetOf<Brain, Fixtures::RootObjectStub> {
public:
    [[nodiscard]] std::int32_t GetCurrentDataVersion() const override { return 2; }
    [[nodiscard]] std::string GetFrameworkVersion() const override { return "1.0"; }
};

// Both tests call this first, so either can run alone. The flag keeps the shared registry from
// getting the types twice, and RegisterFoundationTypes brings in the Vantorel.Common types that
// the document names.
void RegisterBrain() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterFoundationTypes();
    auto& types = Platform::TypeRegistry::Instance();
    types.Class<Probe>("Tests.Probe")
        .Field("Speed", &Probe::speed)
        .Field("Response", &Probe::response)
        .Field("Label", &Probe::label);
    // The converter reads and writes a probe model as its runtime class: in the document an entry
    // of Probes has $type Tests.Probe and that class's fields, not Tests.ProbeModel.
    types.Class<ProbeModel, GenericModel>("Tests.ProbeModel")
        .Converter(std::make_shared<GenericModelConverter<ProbeModel>>());
    // Listed in the order in which the members stand in the document. The round trip compares
    // whole texts, so a member that is renamed or left out here breaks it.
    types.Class<Brain, Model>("Tests.Brain")
        .DataContract()
        .DataMember("DataVersion", &Brain::dataVersion)
        .DataMember("Blackboard", &Brain::blackboard)
        .DataMember("Curves", &Brain::curves)
        .DataMember("Limit", &Brain::limit)
        .DataMember("Probes", &Brain::probes);
    types.Class<BrainAsset, DataAsset>("Tests.BrainAsset");
}

constexpr const char* Document =
    R"({"$type":"Tests.Brain","DataVersion":2,"Blackboard":[)"
    R"({"$type":"Vantorel.Common.FloatVariable","Id":"e3e70682-c209-4cac-a29f-6fbed82c07cd","Name":"Health","Category":"Vitals","Value":30.5},)"
    R"({"$type":"Vantorel.Common.Vector3Variable","Id":"0870e15c-2fcd-41b5-924b-ace4307bf326","Name":"Home","Category":"",)"
    R"("Value":{"$type":"Vantorel.Platform.Vector3","x":1.1,"y":0.0,"z":-3.0}},)"
    R"({"$type":"Vantorel.Common.TransformListVariable","Id":"17e0aa3c-0398-4ca8-aa7e-9d498c778ea6","Name":"Route","Category":"","Value":[null,null]}],)"
    R"("Curves":[{"$type":"Vantorel.Common.InfluenceCurve","Type":2,"Slope":1.0,"Exponent":1.0,"XShift":0.0,"YShift":0.0},)"
    R"({"$type":"Vantorel.Common.InfluenceCurve","Type":5,"Slope":-1.0,"Exponent":1.0,"XShift":0.25,"YShift":0.0}],)"
    R"("Limit":{"$type":"Vantorel.Common.VariableReference`1[System.Int32]","Name":"","ReferenceType":0,"Value":3},)"
    R"("Probes":[{"$type":"Tests.Probe",)"
    R"("Speed":{"$type":"Vantorel.Common.VariableReference`1[System.Single]","Name":"Health","ReferenceType":1,"Value":0.5},)"
    R"("Response":{"$type":"Vantorel.Common.InfluenceCurve","Type":4,"Slope":1.0,"Exponent":1.0,"XShift":0.0,"YShift":0.0},)"
    R"("Label":"near"}]})";

TEST(DocumentRoundTrip, ARootModelGoesToTextAndBackUnchanged) {
    RegisterBrain();
    std::shared_ptr<Brain> brain;
    std::string reason;
    ASSERT_TRUE(DataSerializer::TryDeserialize(Document, {}, brain, &reason)) << reason;
    ASSERT_NE(brain, nullptr);
    ASSERT_EQ(brain->blackboard->GetCount(), 3);
    const Variable* health = brain->blackboard->GetItemByName("Health");
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->GetCategory(), "Vitals");
    ASSERT_EQ(brain->probes.size(), 1u);
    // The test calls no Init: a probe model read from text comes out already initialised.
    EXPECT_TRUE(brain->probes[0]->IsInitialized());

    std::string text;
    ASSERT_TRUE(DataSerializer::TrySerialize(brain.get(), {}, text));
    EXPECT_EQ(text, Document);
}

TEST(DocumentRoundTrip, AnAssetGivesEveryModelAndReferenceItsBackReference) {
    RegisterBrain();
    BrainAsset asset;
    asset.ImportModel(Document);
    const std::shared_ptr<Brain>& brain = asset.GetModel();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->GetAsset(), &asset);
    EXPECT_EQ(brain->blackboard->GetAsset(), &asset);
    EXPECT_EQ(brain->probes[0]->GetAsset(), &asset);
    // The reference is a plain value member, not a model behind a pointer, yet it is given the
    // asset as well.
    EXPECT_EQ(brain->limit.GetAsset(), &asset);

    // The runtime probe's reference binds to the runtime blackboard and reads the variable.
    auto runtimeProbe = brain->probes[0]->GetRuntime();
    ASSERT_NE(runtimeProbe, nullptr);
    // Speed has ReferenceType 1 and the name Health, so once bound it yields that variable's 30.5
    // and not its own 0.5. The value is exact in binary, so plain equality works on the float.
    runtimeProbe->speed.SetBlackboard(brain->blackboard->GetRuntime().get());
    EXPECT_EQ(runtimeProbe->speed.GetValue(), 30.5f);
    // Serialized after the runtime objects were made and bound, which shows that none of that
    // reaches the stored text.
    asset.SerializeModel();
    EXPECT_EQ(asset.GetSerializedModel(), Document);
}

} // namespace
} // namespace Vantorel::Common
