/*
 * Pins down the life of view models: which hooks run, and in which order, when a model or a root
 * view model is set, replaced, cleared or destroyed. NoteViewModel and MemberViewModel write their
 * hooks into a log, which the tests clear between steps to compare one step at a time. In the
 * tests with a root, calls pass from member to root to asset. Those tests also leave out a link or
 * let it die, and then expect false for the flags, 0 for the data version and recorded actions
 * that do not run.
 */
#include "ui/viewmodels/ViewModelFixtures.h"

#include "vantorel/common/models/Model.h"
#include "vantorel/ui/viewmodels/RootViewModelMember.h"
#include "vantorel/ui/viewmodels/ViewModel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using namespace Fixtures;

class NoteModel : public Model {};
using NotePtr = std::shared_ptr<NoteModel>;

/// Writes every hook it runs, and every ModelChanged it hears, into one log. As a data source it
/// declares the toolkit's change roles and answers them from the base.
class NoteViewModel : public ViewModel<NoteModel>,
                      public Platform::Toolkit::INotifyBindablePropertyChanged,
                      public Platform::Toolkit::IDataSourceViewHashProvider {
public:
    // The toolkit's interface and ViewModelBase each have a member of this name. This override
    // answers for the interface and passes on the base's event, so subscribers on either side
    // share one event.
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return ViewModelBase::PropertyChanged();
    }
    [[nodiscard]] std::int64_t GetViewHashCode() const override { return ViewModelBase::GetViewHashCode(); }

    std::vector<std::string> log;
    // The model whose events are registered now, or null. It is set by the register hook and
    // checked by the unregister hook.
    NoteModel* registered = nullptr;

    NoteViewModel() {
        // Subscribes in the constructor and writes to the same log as the hooks, so the place of
        // the event among them can be compared too.
        modelChanged_ = ModelChanged().Subscribe([this](IModel* model) { Write("ModelChanged", model); });
    }

    using ViewModelBase::Notify;

private:
    void Write(const std::string& what, const IModel* model) {
        log.push_back(what + (model == nullptr ? "(none)" : ""));
    }
    void OnDeinit() override { log.emplace_back("OnDeinit"); }
    void OnInit(const ModelPtr& model) override { Write("OnInit", model.get()); }
    void OnModelChanged(const ModelPtr& model) override { Write("OnModelChanged", model.get()); }
    void OnRegisterModelEvents(const ModelPtr& model) override {
        registered = model.get();
        Write("OnRegister", model.get());
    }
    void OnUnregisterModelEvents(const ModelPtr& model) override {
        // Unregistering must name the model that was registered last; being handed the new model
        // during a replacement would fail here.
        EXPECT_EQ(registered, model.get()) << "registrations come in pairs";
        registered = nullptr;
        Write("OnUnregister", model.get());
    }

    // Declared after `log`, so it is destroyed before the vector its handler writes to.
    Platform::Subscription modelChanged_;
};

using Log = std::vector<std::string>;

TEST(ViewModel, InitRunsOnceForAModelAndDeinitDropsItQuietly) {
    NoteViewModel viewModel;
    // A null model is ignored and does not use up the one initialisation, as the Init with `first`
    // below shows.
    viewModel.Init(nullptr);
    EXPECT_FALSE(viewModel.IsInitialized());
    EXPECT_TRUE(viewModel.log.empty());

    const auto first = std::make_shared<NoteModel>();
    viewModel.Init(first);
    // Already initialised, so this model is dropped: no hook runs and `first` stays.
    viewModel.Init(std::make_shared<NoteModel>());
    EXPECT_TRUE(viewModel.IsInitialized());
    EXPECT_EQ(viewModel.GetModel(), first);
    EXPECT_EQ(viewModel.GetModelObject(), first.get());
    EXPECT_EQ(viewModel.log, (Log{"OnInit", "OnRegister"}));

    viewModel.log.clear();
    viewModel.Deinit();
    // The second call finds nothing to undo and adds nothing to the log.
    viewModel.Deinit();
    EXPECT_FALSE(viewModel.IsInitialized());
    EXPECT_EQ(viewModel.GetModel(), nullptr);
    // "Quietly" means that neither OnModelChanged nor ModelChanged appears, although the model is
    // gone. Anyone who must know about it has to use OnDeinit.
    EXPECT_EQ(viewModel.log, (Log{"OnUnregister", "OnDeinit"}));
}

TEST(ViewModel, ReplacingTheModelRunsTheHooksInOrderAndClearingKeepsItInitialised) {
    NoteViewModel viewModel;
    const auto first = std::make_shared<NoteModel>();
    viewModel.Init(first);
    viewModel.log.clear();

    viewModel.SetModel(first);
    EXPECT_TRUE(viewModel.log.empty()) << "the model already held changes nothing";

    viewModel.SetModel(std::make_shared<NoteModel>());
    // The old model is let go before the new one is registered, and the view model's own hook runs
    // before outside subscribers hear of the change.
    EXPECT_EQ(viewModel.log, (Log{"OnUnregister", "OnRegister", "OnModelChanged", "ModelChanged"}));

    viewModel.log.clear();
    viewModel.ClearModel();
    // There is no OnRegister entry because there is no new model to register, yet the change
    // itself is still announced, with null.
    EXPECT_EQ(viewModel.log, (Log{"OnUnregister", "OnModelChanged(none)", "ModelChanged(none)"}));
    EXPECT_TRUE(viewModel.IsInitialized());

    viewModel.log.clear();
    viewModel.Deinit();
    EXPECT_EQ(viewModel.log, (Log{"OnDeinit"})) << "nothing to let go without a model";
}

TEST(ViewModel, AModelSetBeforeInitStaysRegisteredPastDeinit) {
    NoteViewModel viewModel;
    const auto model = std::make_shared<NoteModel>();
    // SetModel registers the model's events without marking the view model as initialised.
    viewModel.SetModel(model);
    EXPECT_EQ(viewModel.log, (Log{"OnRegister", "OnModelChanged", "ModelChanged"}));
    EXPECT_FALSE(viewModel.IsInitialized());

    viewModel.log.clear();
    // Deinit returns early on a view model that was never initialised, so the registration made by
    // SetModel stays in place. A caller that skips Init cannot rely on Deinit to release the
    // model.
    viewModel.Deinit();
    EXPECT_TRUE(viewModel.log.empty());
    EXPECT_EQ(viewModel.registered, model.get());
}

TEST(ViewModel, IdentifiersAreDistinctVersionFourGuids) {
    NoteViewModel a;
    NoteViewModel b;
    const std::string& id = a.GetId();
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i) {
        // The text form is groups of 8, 4, 4, 4 and 12 hex digits, which puts the dashes at 8, 13,
        // 18 and 23: 32 digits and 4 dashes make 36.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative char values.
        EXPECT_TRUE(dash ? id[i] == '-'
                         : std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(id[i]))
            << id;
    }
    // The first digit of the third group is the version. The first digit of the fourth holds the
    // variant in its top two bits, 10 in binary, which leaves 8, 9, a or b.
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
    EXPECT_NE(a.GetId(), b.GetId());
    EXPECT_EQ(a.GetId(), id) << "never changes";
}

TEST(ViewModel, ViewHashCodeCountsAndNotifyReachesOnlySubscribers) {
    NoteViewModel viewModel;
    viewModel.Notify("Name"); // no subscriber: nothing to do
    int hashChanges = 0;
    auto hashChanged = viewModel.ViewHashCodeChanged().Subscribe([&] { ++hashChanges; });
    viewModel.UpdateViewHashCode();
    viewModel.UpdateViewHashCode();
    // Read through the interface to prove that the override reaches the base's counter: it starts
    // at 0 and two updates make it 2.
    const Platform::Toolkit::IDataSourceViewHashProvider& hashRole = viewModel;
    EXPECT_EQ(hashRole.GetViewHashCode(), 2);
    EXPECT_EQ(hashChanges, 2);

    std::vector<std::string> names;
    Platform::Toolkit::INotifyBindablePropertyChanged& notifierRole = viewModel;
    auto changed = notifierRole.PropertyChanged().Subscribe(
        [&](Platform::Object& sender, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
            EXPECT_EQ(&sender, &viewModel);
            names.push_back(args.propertyName);
        });
    viewModel.Notify("Name");
    viewModel.Notify();
    // The very first Notify is missing here because it came before the subscription; events are
    // not kept for later subscribers.
    EXPECT_EQ(names, (std::vector<std::string>{"Name", ""}));
    // Notify does not check its name against real properties: "Name" was announced above, yet it
    // can be neither read nor set.
    EXPECT_TRUE(viewModel.GetProperty("Name").IsEmpty());
    EXPECT_FALSE(viewModel.SetProperty("Name", Platform::Value::From(std::string("x"))));
}

// Root view models and their members.

class RootViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterViewModelFixtureTypes(); }

    // GoogleTest builds a new fixture object for each test, so flags and records set here do not
    // carry over to the next one.
    RecordingAsset asset_;
};

TEST_F(RootViewModelTest, TheRootWrapsTheAssetsModelAndForwardsItsFlagsAndRecord) {
    TestRootViewModel root;
    EXPECT_FALSE(root.IsRuntime());
    // A bare nullptr has no type to choose an overload by; the cast says that it is the asset that
    // is null.
    root.Init(static_cast<RecordingAsset*>(nullptr));
    EXPECT_FALSE(root.IsInitialized());

    root.Init(&asset_);
    // The flags change after Init, so the values read below must come from the asset at the time
    // of the call and not from a copy.
    asset_.SetIsRuntime(true);
    asset_.SetEditorOpeningCount(3);
    asset_.SetIsRuntimeEditorOpening(true);
    EXPECT_TRUE(root.IsInitialized());
    EXPECT_EQ(root.GetAsset(), &asset_);
    EXPECT_EQ(root.GetModel(), asset_.GetModel());
    EXPECT_EQ(root.GetDataVersion(), 2);
    EXPECT_TRUE(root.IsRuntime());
    EXPECT_TRUE(root.IsEditorOpening());
    EXPECT_TRUE(root.IsRuntimeEditorOpening());
    EXPECT_EQ(root.GetEditorOpeningCount(), 3);

    int runs = 0;
    root.Record("Rename", [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(asset_.records, (std::vector<std::string>{"Rename"}));
}

TEST_F(RootViewModelTest, WithoutAnAssetRecordDoesNotRunItsAction) {
    TestRootViewModel root;
    bool ran = false;
    // Without an asset the action is dropped, not run unrecorded. Callers must not count on its
    // effects.
    root.Record("Change", [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(root.GetDataVersion(), 0);
}

class MemberViewModel : public RootViewModelMember<NoteModel, TestRootViewModel> {
public:
    std::vector<std::string> log;

private:
    static std::string Name(const TestRootViewModel* root) { return root == nullptr ? "(none)" : ""; }
    void HandleRootViewModelChanged(TestRootViewModel* root) override {
        // Logged before the base is called, so this entry comes ahead of anything the base does in
        // turn.
        log.push_back("Handle" + Name(root));
        RootViewModelMember::HandleRootViewModelChanged(root);
    }
    void OnRootViewModelChanged(TestRootViewModel* root) override { log.push_back("OnChanged" + Name(root)); }
    void OnUnregisterRootViewModelEvents(TestRootViewModel* root) override {
        log.push_back("OnUnregister" + Name(root));
    }
    void OnRegisterRootViewModelEvents(TestRootViewModel* root) override {
        log.push_back("OnRegister" + Name(root));
    }
};

TEST_F(RootViewModelTest, AMemberForwardsToItsRootAndRunsTheRootHooksOnlyOnChange) {
    TestRootViewModel root;
    root.Init(&asset_);
    asset_.SetIsRuntime(true);
    MemberViewModel member;

    member.SetRootViewModel(&root);
    EXPECT_EQ(member.log, (Log{"OnRegister", "Handle", "OnChanged"}));
    member.log.clear();
    member.SetRootViewModel(&root);
    EXPECT_TRUE(member.log.empty());

    EXPECT_TRUE(member.IsRuntime());
    EXPECT_EQ(member.GetDataVersion(), 2);
    bool ran = false;
    member.Record("Change", [&] { ran = true; });
    EXPECT_TRUE(ran);

    member.SetRootViewModel(nullptr);
    // The unregister entry has no "(none)": that hook still gets the old root, while the two after
    // it get null.
    EXPECT_EQ(member.log, (Log{"OnUnregister", "Handle(none)", "OnChanged(none)"}));
}

TEST_F(RootViewModelTest, AMemberWithoutARootOrWhoseRootIsGoneSkipsRecord) {
    MemberViewModel member;
    bool ran = false;
    member.Record("Change", [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(member.IsRuntime());
    EXPECT_FALSE(member.IsEditorOpening());
    EXPECT_EQ(member.GetDataVersion(), 0);

    {
        TestRootViewModel root;
        root.Init(&asset_);
        // The asset outlives the root and keeps saying that it is running, so the false read after
        // the block can only come from the lost root.
        asset_.SetIsRuntime(true);
        ASSERT_TRUE(root.IsRuntime());
        // The root dies at the end of this block with the member still attached. The member must
        // find that out when asked, as nobody calls SetRootViewModel(nullptr) for it.
        member.SetRootViewModel(&root);
    }
    EXPECT_EQ(member.GetRootViewModel(), nullptr);
    EXPECT_FALSE(member.IsRuntime());
    member.Record("Change", [&] { ran = true; });
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace Vantorel::Common::UI
