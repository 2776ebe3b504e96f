/*
 * Checks the two-phase construction of views and what follows it: loading, showing and hiding,
 * binding to a view model and following a root view. CreateView first builds the object and then
 * runs its second phase, so virtual hooks reach the most derived class with its members already
 * set. The recording classes add an entry to a log for each hook, and comparing whole logs fixes
 * the order as well as the number of calls. Some tests destroy a view model or a root view while a
 * view still uses it, and then expect null from that view. The last tests cover helpers for
 * elements.
 */
#include "vantorel/ui/views/BaseView.h"
#include "ui/views/ViewFakes.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/ElementExtension.h"
#include "vantorel/ui/views/ElementFactory.h"
#include "vantorel/ui/views/RootView.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using Extensions::ElementExtension;
using Platform::Toolkit::Display;
using Platform::Toolkit::Label;
using Platform::Toolkit::Panel;
using Platform::Toolkit::Resources;
using Tests::UiFakes::FakeRootView;
using Tests::UiFakes::FakeRootViewModel;

constexpr std::string_view SamplePath = "Tests/Views/Sample";

// Each test that needs these resources adds them itself, so it also works when run alone; in a
// full run the same paths are added more than once.
void AddSampleResources() {
    Resources::Add(
        std::string(SamplePath),
        R"({"elements": [{"type": "Label", "name": "Title", "text": "Hello"}, {"type": "Button", "name": "Go"}]})");
    Resources::Add("Tests/Views/SampleSheet", R"({"rules": [{"selector": ".x", "style": {"flexGrow": 2}}]})");
}

// Records its hooks in order; `kind` is a default of the first phase that the load hooks read.
class RecordingView : public BaseView {
public:
    explicit RecordingView(std::string path, std::string kind = "plain")
        : BaseView(std::move(path))
        , kind_(std::move(kind)) {}

    std::vector<std::string> log;
    Label* foundTitle = nullptr;

    void LoadSheet(std::string_view path) { LoadStyleSheet(path); }

protected:
    void OnLoadVisualAssetSuccess() override {
        log.push_back("success " + kind_);
        // Looks the label up inside the hook to show that the asset's elements are already
        // children of the view at that point.
        foundTitle = Query<Label>("Title");
    }
    void OnLoadVisualAssetFailed() override { log.push_back("failed " + kind_); }
    void OnInitialize() override { log.push_back("initialize"); }
    void OnShown() override { log.push_back("shown"); }
    void OnHidden() override { log.push_back("hidden"); }
    void OnAttachToPanel(const Platform::Toolkit::PanelEvent& /*event*/) override { log.push_back("attach"); }
    void OnDetachFromPanel(const Platform::Toolkit::PanelEvent& /*event*/) override {
        log.push_back("detach");
    }

private:
    std::string kind_;
};

TEST(BaseView, TheSecondPhaseRunsTheMostDerivedLoadHookOnceThenTheCallbacksAndTheLastSteps) {
    AddSampleResources();
    auto failed = CreateView<RecordingView>("", "derived");
    // "derived" is stored by RecordingView's own constructor after BaseView's has finished. A hook
    // called from the base constructor could reach neither this override nor that value.
    EXPECT_EQ(failed->log, (std::vector<std::string>{"failed derived", "initialize"}));
    // CreateView has already run this, so the call must do nothing and the log keeps its two
    // entries.
    failed->Initialize();
    EXPECT_EQ(failed->log.size(), 2u); // once only
    EXPECT_FALSE(failed->HasLoadedVisualAsset());

    auto missing = CreateView<RecordingView>("Tests/Views/Nothing");
    // A path without a resource ends in the same hook as an empty path, and OnInitialize still
    // follows.
    EXPECT_EQ(missing->log, (std::vector<std::string>{"failed plain", "initialize"}));

    auto loaded = CreateView<RecordingView>(std::string(SamplePath));
    EXPECT_EQ(loaded->log, (std::vector<std::string>{"success plain", "initialize"}));
    ASSERT_EQ(loaded->GetChildCount(), 2u);
    EXPECT_EQ(loaded->GetChild(0).GetName(), "Title");
    EXPECT_EQ(loaded->foundTitle, &loaded->GetChild(0));
    EXPECT_EQ(loaded->foundTitle->GetText(), "Hello");
    EXPECT_TRUE(loaded->HasLoadedVisualAsset());
    EXPECT_EQ(loaded->GetId().size(), 36u);
    EXPECT_NE(loaded->GetId(), failed->GetId());

    Panel panel;
    RecordingView& attached = panel.GetRoot().Add(std::move(loaded));
    EXPECT_EQ(attached.log.back(), "attach");
    // Take hands over ownership. Keeping the result alive is what makes it valid to read
    // `attached` on the next line.
    std::unique_ptr<Platform::Toolkit::Element> detached = panel.GetRoot().Take(attached);
    EXPECT_EQ(attached.log.back(), "detach");
}

TEST(BaseView, ShowActsAtEveryCallAndAHandlerMayDestroyTheView) {
    auto view = CreateView<RecordingView>("");
    int shown = 0;
    auto counter = view->Shown().Subscribe([&] { ++shown; });
    view->Show(true);
    // Show does not compare with the current state: showing a view that is already shown runs the
    // hook and raises the event again.
    view->Show(true);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(ElementExtension::IsDisplaying(*view));
    view->Show(false);
    EXPECT_EQ(view->GetStyle().display, Display::None);
    view->GetStyle().display.reset();
    // Called directly, this runs the shown hook without touching the style, so the display value
    // just reset stays unset. It accounts for the last "shown" in the log.
    view->HandleShownEvent();
    EXPECT_FALSE(view->GetStyle().display.has_value());
    EXPECT_EQ(view->log,
              (std::vector<std::string>{"failed plain", "initialize", "shown", "shown", "hidden", "shown"}));

    // The event is raised before the OnHidden hook, so this handler destroys the view in the
    // middle of Show. Show has to notice that and stop before it touches a member.
    auto destroy = view->Hidden().Subscribe([&] { view.reset(); });
    view->Show(false); // OnHidden must not run on the destroyed view
    EXPECT_EQ(view, nullptr);
}

TEST(BaseView, StyleSheetsComeFromAPathAndAMissingOneIsNoError) {
    AddSampleResources();
    auto view = CreateView<RecordingView>("");
    view->LoadSheet("");
    view->LoadSheet("Tests/Views/NoSheet");
    EXPECT_TRUE(view->GetStyleSheets().empty());
    view->LoadSheet("Tests/Views/SampleSheet");
    ASSERT_EQ(view->GetStyleSheets().size(), 1u);
}

// A member bound to a view model, recording every hook with the view model's name.
class RecordingMember : public RootViewMemberOf<FakeRootViewModel, FakeRootView> {
public:
    RecordingMember()
        : RootViewMemberOf({}) {}

    std::vector<std::string> log;
    Platform::Object* dataSourceAtRefresh = nullptr;

protected:
    static std::string Name(const FakeRootViewModel* viewModel) {
        return viewModel != nullptr ? "vm" : "none";
    }
    void OnUpdateView(FakeRootViewModel* viewModel) override { log.push_back("update " + Name(viewModel)); }
    void OnRefreshView(FakeRootViewModel* viewModel) override {
        // Kept to prove that the data source is already set when the refresh hook runs, so
        // bindings made there can resolve.
        dataSourceAtRefresh = GetDataSource();
        log.push_back("refresh " + Name(viewModel));
    }
    void OnResetView() override { log.push_back("reset"); }
    void OnRegisterViewModelEvents(FakeRootViewModel* viewModel) override {
        log.push_back("register " + Name(viewModel));
    }
    void OnUnregisterViewModelEvents(FakeRootViewModel* viewModel) override {
        log.push_back("unregister " + Name(viewModel));
    }
    void OnViewModelChanged(FakeRootViewModel* viewModel) override {
        log.push_back("changed " + Name(viewModel));
    }
    void OnModelChanged(IModel* /*newModel*/) override { log.push_back("model"); }
    void OnEnableEditMode() override { log.push_back("edit"); }
    void OnEnableRuntimeMode() override { log.push_back("runtime"); }
    void OnRootViewChanged(FakeRootView* /*rootView*/) override { log.push_back("root"); }
};

TEST(BaseView, UpdateViewMovesTheViewModelThenRefreshesOrResetsThenRunsTheModeHook) {
    FakeRootViewModel viewModel;
    auto view = CreateView<RecordingMember>();
    std::vector<FakeRootViewModel*> raised;
    auto changed =
        view->ViewModelChanged().Subscribe([&](FakeRootViewModel* value) { raised.push_back(value); });

    view->UpdateView(&viewModel);
    // The same view model again: it is neither registered nor announced a second time, but
    // refresh, update and the mode hook all run. UpdateView therefore also serves to refresh a
    // view by hand.
    view->UpdateView(&viewModel);
    EXPECT_EQ(view->dataSourceAtRefresh, &viewModel);
    viewModel.SetModelObject(nullptr);
    view->UpdateView(nullptr);
    viewModel.SetModelObject(nullptr); // no longer heard

    // In order: five entries for the first call, three for the repeated one, "model" for the model
    // change, and five for the null. The model change made after the null adds nothing, since the
    // view has unregistered by then.
    EXPECT_EQ(view->log,
              (std::vector<std::string>{"register vm", "changed vm", "refresh vm", "update vm", "edit",
                                        "refresh vm", "update vm", "edit", "model", "unregister vm",
                                        "changed none", "reset", "update none", "edit"}));
    EXPECT_EQ(raised, (std::vector<FakeRootViewModel*>{&viewModel, nullptr}));
    EXPECT_EQ(view->GetDataSource(), nullptr);
}

TEST(BaseView, AViewModelThatIsGoneIsNeverTouched) {
    auto viewModel = std::make_unique<FakeRootViewModel>();
    auto view = CreateView<RecordingMember>();
    view->UpdateView(viewModel.get());
    // Destroyed while still bound; the view must not be left with a stale pointer.
    viewModel.reset();
    EXPECT_EQ(view->GetViewModel(), nullptr);
    EXPECT_EQ(view->GetDataSource(), nullptr);
    view->log.clear();
    view->UpdateView(nullptr);
    // Neither "unregister" nor "changed" appears: the view already counts as having no view model,
    // so going to null is no change, and a hook would have no live object to unregister from.
    EXPECT_EQ(view->log, (std::vector<std::string>{"reset", "update none", "edit"}));
}

TEST(BaseView, MembersTakeTheirModeFromTheRootViewAndHearEachNewRootOnce) {
    FakeRootViewModel running(true);
    FakeRootViewModel editing(false);
    auto root = CreateView<FakeRootView>(true);
    auto view = CreateView<RecordingMember>();

    view->UpdateView(&editing); // no root: edit mode, even for a running copy's view model
    EXPECT_EQ(view->log.back(), "edit");
    EXPECT_FALSE(view->IsRuntime());
    EXPECT_FALSE(view->IsRuntimeUI());

    view->SetRootView(root.get());
    view->SetRootView(root.get());
    // The second SetRootView passed the root already held, so the hook ran once.
    EXPECT_EQ(std::count(view->log.begin(), view->log.end(), "root"), 1);
    root->UpdateView(&running);
    // Bound again to the same view model because the mode hook runs at the end of UpdateView. The
    // result is "runtime" although `editing` is not running: the root's view model decides, not
    // the member's own.
    view->UpdateView(&editing);
    EXPECT_EQ(view->log.back(), "runtime");
    EXPECT_TRUE(view->IsRuntime());
    EXPECT_TRUE(view->IsRuntimeUI());

    // The member's root is destroyed without notice. It then reads as null, and the member falls
    // back to not running.
    root.reset();
    EXPECT_EQ(view->GetRootView(), nullptr);
    EXPECT_FALSE(view->IsRuntime());
}

class RecordingRootView : public RootView<FakeRootViewModel> {
public:
    RecordingRootView()
        : RootView(true, {}) {}
    // Starts as true so that a load hook that never runs fails the test, which expects false.
    bool isRuntimeUIInLoadHook = true;

protected:
    void OnLoadVisualAssetFailed() override { isRuntimeUIInLoadHook = IsRuntimeUI(); }
};

TEST(BaseView, ARootViewStoresItsInGameFlagAfterTheLoadHooks) {
    auto root = CreateView<RecordingRootView>();
    // The constructor was given true, but the flag is not in force yet while the load hooks run. A
    // hook that needs it would read false; such work belongs in a later step.
    EXPECT_FALSE(root->isRuntimeUIInLoadHook);
    EXPECT_TRUE(root->IsRuntimeUI());
    EXPECT_FALSE(root->IsRuntime()); // no view model
}

class PlainMember : public RootViewMember<FakeRootView> {
public:
    PlainMember()
        : RootViewMember({}) {}
    int rootChanges = 0;

protected:
    void OnRootViewChanged(FakeRootView* /*rootView*/) override { ++rootChanges; }
};

TEST(BaseView, AMemberWithoutViewModelFollowsItsRootView) {
    FakeRootViewModel running(true);
    auto root = CreateView<FakeRootView>(false);
    root->UpdateView(&running);
    auto member = CreateView<PlainMember>();
    EXPECT_FALSE(member->IsRuntime());
    member->SetRootView(root.get());
    member->SetRootView(root.get());
    member->SetRootView(nullptr);
    member->SetRootView(root.get());
    // Three changes: to the root, to null and back to the root. The repeated call with the same
    // root does not count.
    EXPECT_EQ(member->rootChanges, 3);
    EXPECT_TRUE(member->IsRuntime());
    // The two questions are independent: IsRuntime comes from the root's view model, while
    // IsRuntimeUI is the flag the root view was built with, false here.
    EXPECT_FALSE(member->IsRuntimeUI());
}

TEST(ElementExtension, DisplayVisibilityAncestorsAndBindings) {
    Platform::Toolkit::Element element;
    // Both helpers answer true only after a value has been set, so false does not prove that an
    // element was hidden.
    EXPECT_FALSE(ElementExtension::IsDisplaying(element)); // never set
    EXPECT_FALSE(ElementExtension::IsVisible(element));
    ElementExtension::SetDisplay(element, true);
    ElementExtension::SetVisibility(element, true);
    EXPECT_TRUE(ElementExtension::IsDisplaying(element));
    EXPECT_TRUE(ElementExtension::IsVisible(element));
    ElementExtension::SetVisibility(element, false);
    EXPECT_FALSE(ElementExtension::IsVisible(element));

    Panel panel;
    auto& outer = panel.GetRoot().Add(std::make_unique<Platform::Toolkit::Element>());
    outer.AddClass("row");
    auto& label = outer.Add(std::make_unique<Label>());
    EXPECT_EQ(ElementExtension::GetFirstAncestorWithClass(label, "row"), &outer);
    // The search starts at the element given, so a caller that wants a true ancestor has to pass
    // the parent.
    EXPECT_EQ(ElementExtension::GetFirstAncestorWithClass(outer, "row"), &outer); // itself
    EXPECT_EQ(ElementExtension::GetFirstAncestorWithClass(label, "none"), nullptr);

    Tests::UiFakes::FakeItem item("First");
    // The source is set on the outer element only; the label has none of its own and takes it from
    // its ancestor.
    outer.SetDataSource(&item);
    ElementExtension::SetDataBinding(label, "text", "Name", Platform::Toolkit::BindingMode::ToTarget);
    // Binding the same property twice must leave a working binding, as the two texts read below
    // show.
    ElementExtension::SetDataBinding(label, "text", "Name", Platform::Toolkit::BindingMode::ToTarget);
    panel.Update();
    EXPECT_EQ(label.GetText(), "First");
    item.SetName("Second");
    panel.Update();
    EXPECT_EQ(label.GetText(), "Second");
}

TEST(ElementFactory, ATitleLabelCarriesItsClass) {
    auto label = ElementFactory::CreateTitleLabel("Decisions");
    EXPECT_EQ(label->GetText(), "Decisions");
    EXPECT_TRUE(label->HasClass("title-label"));
    // The title may be left out, which gives a label with an empty text.
    EXPECT_EQ(ElementFactory::CreateTitleLabel()->GetText(), "");
}

} // namespace
} // namespace Vantorel::Common::UI
