/*
 * Checks how a data asset keeps its live model and its stored JSON text in step. NewStoredAsset
 * builds an asset, edits its model and serializes it; the tests then import text, load and store
 * settings records, clone, record edits and open or close editors, and compare model and text
 * afterwards. GuardAsset counts failed reads through its hook, while LoggedErrors gathers the
 * messages. The types have to be in the registry before an asset is read or written, which SetUp
 * sees to.
 */
#include "PersistenceFixtures.h"
#include "RootModelFixture.h"

#include "vantorel/common/persistence/DataAsset.h"
#include "vantorel/platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantorel::Common {
namespace {

using namespace Fixtures;
using Platform::StoredSettings;
using Platform::TypeOf;
using Platform::Value;

/// A root model with a setting and a generic model below it.
class GuardModel : public RootModelStub {
public:
    std::string label;
    std::shared_ptr<MoverModel> helper;
};

class GuardAsset : public DataAssetOf<GuardModel, RootObjectStub> {
public:
    int readFailures = 0;

    [[nodiscard]] std::int32_t GetCurrentDataVersion() const override { return 2; }
    [[nodiscard]] std::string GetFrameworkVersion() const override { return "1.0"; }

protected:
    void OnDeserializeFailed() override { ++readFailures; }
};

// A scene whose clock plays; without one the game is not playing.
class PlayingScope {
public:
    PlayingScope() { scene_.MakeCurrent(); }

private:
    Platform::Scene scene_;
};

class DataAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureTypes();
        // SetUp runs before every test, but the registry is one shared instance, so the flag lets
        // these two types be registered a single time per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto& types = Platform::TypeRegistry::Instance();
            // These strings are the names used in the JSON texts: the class name goes in $type and
            // the field names are the keys.
            types.Class<GuardModel, Model>("Tests.GuardModel")
                .Field("DataVersion", &GuardModel::dataVersion)
                .Field("Label", &GuardModel::label)
                .Field("Helper", &GuardModel::helper);
            types.Class<GuardAsset, DataAsset>("Tests.GuardAsset");
        }
    }

    /// An enabled asset named "Sentry" whose stored model has a label and a generic helper.
    static std::shared_ptr<GuardAsset> NewStoredAsset(const std::string& label) {
        auto asset = std::make_shared<GuardAsset>();
        asset->SetName("Sentry");
        asset->Awake();
        asset->OnEnable();
        const auto& model = asset->GetModel();
        model->label = label;
        model->helper = std::make_shared<MoverModel>();
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(model->helper->Init(&TypeOf<Mover>()));
        // Writes the model to the stored text. The label and helper were set directly on the
        // model, and tests that take the text right away rely on finding them there.
        asset->SerializeModel();
        return asset;
    }
};

TEST_F(DataAssetTest, ANewAssetMakesAnEmptyModelAtTheCurrentVersion) {
    GuardAsset asset;
    // The asset reports -1 until Awake, even though the model that GetModel makes in between
    // already has version 2.
    EXPECT_EQ(asset.GetDataVersion(), -1);
    EXPECT_FALSE(asset.IsInitialized());
    const auto model = asset.GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->dataVersion, 2);
    EXPECT_EQ(asset.GetModel(), model);
    EXPECT_NE(asset.GetRuntime(), nullptr);
    asset.Awake();
    EXPECT_EQ(asset.GetDataVersion(), 2);
    EXPECT_TRUE(asset.IsDataVersionValid());
}

TEST_F(DataAssetTest, ALoadedModelKnowsItsAssetAtEveryDepthAndTakesTheAssetsState) {
    auto authored = NewStoredAsset("north gate");
    const std::string stored = StoredSettings::Store(*authored);

    GuardAsset loaded;
    // Both values are set before the load, so the checks below show that loading hands the asset's
    // state to the model it reads.
    loaded.SetIsRuntime(true);
    loaded.SetEditorOpeningCount(3);
    ASSERT_TRUE(StoredSettings::Load(loaded, stored));
    const auto& model = loaded.GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->label, "north gate");
    EXPECT_EQ(model->GetAsset(), static_cast<IDataAsset*>(&loaded));
    ASSERT_NE(model->helper, nullptr);
    EXPECT_EQ(model->helper->GetAsset(), static_cast<IDataAsset*>(&loaded));
    EXPECT_TRUE(model->IsRuntime());
    EXPECT_EQ(model->GetEditorOpeningCount(), 3);

    // The model takes the current data version whatever the document held.
    loaded.ImportModel(R"({"$type":"Tests.GuardModel","DataVersion":7,"Label":"east"})");
    EXPECT_EQ(loaded.GetModel()->label, "east");
    EXPECT_EQ(loaded.GetModel()->dataVersion, 2);
}

TEST_F(DataAssetTest, AFailedReadKeepsTheModelAndLogsOneErrorWithTheAssetAndThePlace) {
    struct Case {
        const char* text;
        const char* place;
    };
    // Text that breaks off, a helper object that cannot be read, a type name that is not
    // registered, and a null document. The second column is the part of the message that says
    // where it went wrong.
    const Case cases[] = {
        {R"({"$type":"Tests.GuardModel","Label":)", "line 1, column"},
        {R"({"$type":"Tests.GuardModel","Helper":{"speed":1}})", "(at Helper)"},
        {R"({"$type":"Tests.Gone"})", "(at the document)"},
        {"null", "the document is null"},
    };
    for (const Case& c : cases) {
        auto asset = NewStoredAsset("kept");
        // A copy of the pointer keeps the old model alive; comparing it later shows that the same
        // object stayed in place, not an equal one.
        const auto model = asset->GetModel();
        LoggedErrors errors;
        asset->ImportModel(c.text);
        EXPECT_EQ(asset->GetModel(), model) << c.text;
        EXPECT_EQ(asset->readFailures, 1) << c.text;
        ASSERT_EQ(errors.messages.size(), 1u) << c.text;
        EXPECT_NE(errors.messages[0].find("'Sentry'"), std::string::npos) << errors.messages[0];
        EXPECT_NE(errors.messages[0].find(c.place), std::string::npos) << errors.messages[0];
    }

    // On a first load nothing is there to keep: the asset has no model while its text is stored.
    GuardAsset broken;
    broken.SetName("Broken");
    LoggedErrors errors;
    // Load still returns true, since the settings record itself is well formed. The model sits in
    // it as a JSON string with escaped quotes, and it is that inner text that fails.
    ASSERT_TRUE(StoredSettings::Load(broken, R"({"serializedModel":"{\"$type\":\"Tests.Gone\"}"})"));
    EXPECT_EQ(broken.GetModel(), nullptr);
    EXPECT_EQ(broken.GetRuntime(), nullptr);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("'Broken'"), std::string::npos) << errors.messages[0];
    EXPECT_EQ(broken.GetFormattedSerializedModel(), "{\n  \"$type\": \"Tests.Gone\"\n}");
}

TEST_F(DataAssetTest, RecordStoresTheTextOnlyOutsidePlayAndWithoutBlocking) {
    auto asset = NewStoredAsset("before");
    const std::string stored = asset->GetSerializedModel();
    const auto rename = [&](const char* label) {
        asset->Record(
            "Rename", [&] { asset->GetModel()->label = label; }, true);
    };
    {
        PlayingScope playing;
        rename("while playing");
        asset->OnBeforeStore();
    }
    // The edit reached the live model, but neither Record nor OnBeforeStore wrote it to the text.
    EXPECT_EQ(asset->GetModel()->label, "while playing");
    EXPECT_EQ(asset->GetSerializedModel(), stored);

    asset->SetBlockRecording(true);
    rename("blocked");
    EXPECT_EQ(asset->GetSerializedModel(), stored);
    asset->SetBlockRecording(false);

    rename("edited");
    EXPECT_NE(asset->GetSerializedModel().find("\"Label\":\"edited\""), std::string::npos);
}

TEST_F(DataAssetTest, EditorsAreCountedAndClosingRereadsOnlyAnAuthoredModel) {
    auto asset = NewStoredAsset("gate");
    // The count goes to 2 here, then to 1, 0 and -1 with the three closes below; it is not held at
    // zero. One close with true ends the runtime flag although an editor is still counted.
    asset->OpenEditor(true);
    asset->OpenEditor(true);
    EXPECT_TRUE(asset->IsRuntimeEditorOpening());
    // Holding the old model keeps its memory in use, so the fresh copy cannot land at the same
    // address and pass for the old one.
    const auto before = asset->GetModel();
    asset->CloseEditor(true);
    EXPECT_EQ(asset->GetEditorOpeningCount(), 1);
    EXPECT_FALSE(asset->IsRuntimeEditorOpening());
    EXPECT_TRUE(asset->IsEditorOpening());
    // An authored asset gets a fresh copy of its model, which keeps the asset's state.
    ASSERT_NE(asset->GetModel(), before);
    EXPECT_EQ(asset->GetModel()->label, "gate");
    EXPECT_EQ(asset->GetModel()->GetEditorOpeningCount(), 1);

    asset->SetIsRuntime(true);
    const auto running = asset->GetModel();
    asset->CloseEditor(false);
    EXPECT_EQ(asset->GetModel(), running);
    EXPECT_EQ(asset->GetEditorOpeningCount(), 0);
    asset->CloseEditor(false);
    EXPECT_EQ(asset->GetEditorOpeningCount(), -1);
}

TEST_F(DataAssetTest, AnEngineCloneReadsItsOwnModelWhenItLoads) {
    auto asset = NewStoredAsset("original");
    // Set on the model without SerializeModel, so the text still says "original" at this point.
    asset->GetModel()->label = "edited, not yet stored";
    auto clone = StoredSettings::CloneAsset(*asset);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "Sentry");
    const auto& model = clone->GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model, asset->GetModel());
    EXPECT_EQ(model->label, "edited, not yet stored"); // the engine stores before it clones
    EXPECT_EQ(model->GetAsset(), static_cast<IDataAsset*>(clone.get()));
    EXPECT_EQ(clone->GetDataVersion(), 2);
    clone->SetIsRuntime(true);
    EXPECT_TRUE(model->IsRuntime());
    EXPECT_FALSE(asset->IsRuntime());
}

TEST_F(DataAssetTest, ClonesShareOneDocumentTextUntilOneOfThemChangesIt) {
    auto asset = NewStoredAsset("shared");
    auto first = StoredSettings::CloneAsset(*asset);
    auto second = StoredSettings::CloneAsset(*asset);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Compares addresses: both clones refer to one string object, whereas the next line compares
    // contents with the original's.
    EXPECT_EQ(&first->GetSerializedModel(), &second->GetSerializedModel());
    EXPECT_EQ(first->GetSerializedModel(), asset->GetSerializedModel());

    // A clone that stores its own model gets a text of its own; the others keep theirs.
    first->GetModel()->label = "changed";
    first->SerializeModel();
    EXPECT_NE(first->GetSerializedModel().find("changed"), std::string::npos);
    EXPECT_NE(second->GetSerializedModel().find("shared"), std::string::npos);
    EXPECT_EQ(StoredSettings::CloneAsset(*first)->GetModel()->label, "changed");

    // A settings record without the document keeps it.
    const std::string before = second->GetSerializedModel();
    // The record has a version but no serializedModel key, and that absence must not wipe the text
    // or the model.
    ASSERT_TRUE(StoredSettings::Load(*second, R"({"dataVersion":2})"));
    EXPECT_EQ(second->GetSerializedModel(), before);
    EXPECT_EQ(second->GetModel()->label, "shared");
    EXPECT_NE(StoredSettings::Store(*second).find("shared"), std::string::npos);
}

TEST_F(DataAssetTest, ClearModelGivesANewEmptyModelWithTheAssetsState) {
    auto asset = NewStoredAsset("full");
    asset->SetEditorOpeningCount(2);
    const auto before = asset->GetModel();
    asset->ClearModel();
    ASSERT_NE(asset->GetModel(), before);
    EXPECT_EQ(asset->GetModel()->label, "");
    EXPECT_EQ(asset->GetModel()->GetEditorOpeningCount(), 2);
    EXPECT_EQ(asset->GetModel()->dataVersion, 2);
    // ClearModel rewrites the stored text too; no SerializeModel call comes in between.
    EXPECT_EQ(asset->GetSerializedModel().find("full"), std::string::npos);
}

} // namespace
} // namespace Vantorel::Common
