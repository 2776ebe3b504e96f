// The in-game editor as a scene component: the host game's calls, Escape, and the asset's count of
// open editors through openings, switches and the component's end.
#include "editor/EditorFixture.h"

#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/root/CognaraRuntimeEditor.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Keyboard.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/PanelComponent.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {
namespace {

using Platform::Toolkit::Element;

/// Escape is down for the frames in which the test presses it.
class FakeKeyboard final : public Platform::Keyboard {
public:
    bool escape = false;
    // Answers yes for as long as the flag is set, however often it is asked, and no for every
    // other key.
    [[nodiscard]] bool WasPressedThisFrame(Platform::KeyCode key) const override {
        return key == Platform::KeyCode::Escape && escape;
    }
};

// Counts the element itself and all its descendants: a leaf gives 1, a parent with two leaves 3.
std::size_t CountElements(const Element& element) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < element.GetChildCount(); ++i) {
        count += CountElements(element.GetChild(i));
    }
    return count;
}

class RuntimeEditor : public ::testing::Test {
protected:
    // Registers the decision types before any model is imported, and sets up the panel and the
    // editor on one scene object. Nothing is shown yet; each test does that itself.
    RuntimeEditor() {
        RegisterDecisionTypes();
        scene_.SetKeyboard(&keyboard_);
        Platform::SceneObject& object = scene_.CreateObject("Editor");
        panel_ = &object.AddComponent<Platform::Toolkit::PanelComponent>();
        editor_ = &object.AddComponent<CognaraRuntimeEditor>();
        Load(first_, false);
        Load(second_, false);
    }

    static void Load(CognaraAsset& asset, bool runtime) {
        // The mode is set before the import, so the model arrives in an asset that already knows
        // whether it is a running copy.
        asset.SetIsRuntime(runtime);
        asset.ImportModel(Fixtures::ReadEditorTestData("skirmish.json"));
    }

    // The key is down for exactly one scene step. Clearing it afterwards keeps later steps from
    // closing the editor again.
    void PressEscape() {
        keyboard_.escape = true;
        scene_.Step(0.02f);
        keyboard_.escape = false;
    }

    /// A new view model on `asset`, shown.
    std::unique_ptr<CognaraViewModel> Show(CognaraAsset& asset) {
        // The caller owns the result and must keep it while it is shown, because ShowView receives
        // only a plain pointer.
        auto viewModel = editor_->CreateViewModel(&asset);
        editor_->ShowView(viewModel.get());
        panel_->GetPanel().Update();
        return viewModel;
    }

    [[nodiscard]] Element& Root() { return panel_->GetRootElement(); }
    // Usable only after the first CreateViewModel, which is what builds the view.
    [[nodiscard]] CognaraView& View() { return *editor_->GetViewController().GetView(); }
    /// What the current opening put in the tab of that name; null when it is empty.
    [[nodiscard]] Element* TabContent(std::string_view tabName) {
        // Returns the first child of the tab's container. Comparing this pointer before and after
        // a call tells whether the content was kept.
        Element* tab = View().Query<Platform::Toolkit::Tab>(tabName);
        return tab != nullptr && tab->GetContentContainer().GetChildCount() > 0
                   ? &tab->GetContentContainer().GetChild(0)
                   : nullptr;
    }

    Platform::Scene scene_;
    FakeKeyboard keyboard_;
    Platform::Toolkit::PanelComponent* panel_ = nullptr;
    // Owned by the scene object, like panel_, and therefore not to be used once a test has
    // destroyed the component.
    CognaraRuntimeEditor* editor_ = nullptr;
    CognaraAsset first_;
    CognaraAsset second_;
};

TEST_F(RuntimeEditor, BeforeTheFirstViewModelNothingIsBuiltAndTheCallsDoNothing) {
    PressEscape();
    editor_->ShowView(nullptr);
    editor_->HideView();
    EXPECT_EQ(Root().GetChildCount(), 0u);

    // Creating a view model builds the view but leaves it hidden, and the asset is not counted as
    // open until the view model is shown.
    auto viewModel = editor_->CreateViewModel(&first_);
    ASSERT_EQ(Root().GetChildCount(), 1u);
    EXPECT_EQ(&Root().GetChild(0), &View());
    EXPECT_FALSE(editor_->IsVisible());
    EXPECT_EQ(first_.GetEditorOpeningCount(), 0);

    PressEscape(); // hidden: nothing to close
    EXPECT_EQ(first_.GetEditorOpeningCount(), 0);
    // The Escape on a hidden editor did not run the closing, which would have taken the model
    // away.
    EXPECT_NE(viewModel->GetModel(), nullptr);
}

TEST_F(RuntimeEditor, ShowingMakesTheEditorVisibleOnAnOpaqueWhiteBackgroundAndCountsItOpen) {
    auto viewModel = Show(first_);
    EXPECT_TRUE(editor_->IsVisible());
    // If no background were set, a default colour would be used in its place and the checks below
    // would judge that.
    const Platform::Color background = View().ResolveStyle().backgroundColor.value_or(Platform::Color{});
    EXPECT_GE(background.r, 1.0f);
    EXPECT_GE(background.g, 1.0f);
    EXPECT_GE(background.b, 1.0f);
    EXPECT_EQ(background.a, 1.0f);
    EXPECT_EQ(first_.GetEditorOpeningCount(), 1);
    EXPECT_TRUE(first_.IsRuntimeEditorOpening());

    // The view model already shown: no close, no reopen.
    Element* content = TabContent("DecisionTab");
    ASSERT_NE(content, nullptr);
    editor_->ShowView(viewModel.get());
    // The same element as before, so the tab was not emptied and filled again.
    EXPECT_EQ(TabContent("DecisionTab"), content);
    EXPECT_EQ(first_.GetEditorOpeningCount(), 1);
    EXPECT_NE(viewModel->GetModel(), nullptr);
}

TEST_F(RuntimeEditor, EscapeHidesTheEditorClosesItsAssetAndEmptiesTheViewModel) {
    auto viewModel = Show(first_);
    PressEscape();
    EXPECT_FALSE(editor_->IsVisible());
    EXPECT_EQ(first_.GetEditorOpeningCount(), 0);
    EXPECT_FALSE(first_.IsRuntimeEditorOpening());
    // The host still holds the view model, but it is empty now; to edit the asset again the host
    // needs a new one.
    EXPECT_EQ(viewModel->GetModel(), nullptr);
    EXPECT_EQ(editor_->GetViewController().GetViewModel(), nullptr);
    EXPECT_EQ(TabContent("DecisionTab"), nullptr);
}

TEST_F(RuntimeEditor, AFieldBeingEditedCommitsBeforeTheEditorCloses) {
    auto viewModel = Show(first_);
    auto& field = View().Add(std::make_unique<Platform::Toolkit::FloatField>("Bonus"));
    // Stays false both when the field never commits and when it commits only after the model has
    // gone, so the one check covers both.
    bool committedWithModel = false;
    auto committed = field.ValueChanged().Subscribe([&](const Platform::Toolkit::ChangeEvent<float>&) {
        committedWithModel = viewModel->GetModel() != nullptr;
    });
    field.GetTextInput().Focus();
    // Puts text in the input without committing it; the commit has to come from the closing that
    // Escape starts.
    field.GetTextInput().EditText("0.5");
    PressEscape();
    EXPECT_TRUE(committedWithModel);
    EXPECT_EQ(viewModel->GetModel(), nullptr);
}

TEST_F(RuntimeEditor, SwitchingToAnotherAssetMovesTheCountAndWithinOneAssetKeepsIt) {
    auto onFirst = Show(first_);
    // Shown while the first is still open. The editor has to close the first asset itself, which
    // moves its count from 1 to 0.
    auto onSecond = Show(second_);
    EXPECT_EQ(first_.GetEditorOpeningCount(), 0);
    EXPECT_EQ(second_.GetEditorOpeningCount(), 1);
    EXPECT_EQ(onFirst->GetModel(), nullptr);

    // A new view model on the asset already open: the count stays at 1, but the earlier view model
    // is emptied as in any switch.
    auto againOnSecond = Show(second_);
    EXPECT_EQ(second_.GetEditorOpeningCount(), 1);
    EXPECT_EQ(onSecond->GetModel(), nullptr);
    EXPECT_NE(againOnSecond->GetModel(), nullptr);
    EXPECT_EQ(editor_->GetViewController().GetViewModel(), againOnSecond.get());
}

TEST_F(RuntimeEditor, OnlyAnAssetThatIsNoRunningCopyDecidesOnceWhenItOpens) {
    CognaraAsset runningCopy;
    Load(runningCopy, true);
    for (CognaraAsset* asset : {&runningCopy, &first_}) {
        int passes = 0;
        // Subscribed before the editor is shown, since the pass to be counted happens during the
        // opening.
        auto counting =
            asset->GetRuntime()->ContextChanged.Subscribe([&passes](const CognaraContext&) { ++passes; });
        auto viewModel = Show(*asset);
        EXPECT_EQ(passes, asset == &first_ ? 1 : 0) << (asset == &first_ ? "edit mode" : "runtime mode");
        // Hides before the view model of this round is destroyed at the end of the loop body.
        editor_->HideView();
    }
}

TEST_F(RuntimeEditor, AViewModelShownAgainAfterHidingShowsEmptyTabs) {
    auto viewModel = Show(first_);
    editor_->HideView();
    editor_->ShowView(viewModel.get());
    panel_->GetPanel().Update();
    EXPECT_TRUE(editor_->IsVisible());
    EXPECT_EQ(viewModel->GetModel(), nullptr);
    // Holds for an empty list too: what matters is that no item left in it still has a model.
    for (const auto& decision : viewModel->GetDecisionListViewModel().GetItems()) {
        EXPECT_EQ(decision->GetModel(), nullptr);
    }
    // The tab gets its content even without a model; it is the data that is missing, not the
    // views.
    EXPECT_NE(TabContent("DecisionTab"), nullptr);
    EXPECT_EQ(first_.GetEditorOpeningCount(), 1);
}

TEST_F(RuntimeEditor, DestroyingTheComponentWhileOpenClosesTheAssetAndTakesTheViewOut) {
    auto viewModel = Show(first_);
    // Ends the component without HideView, while its scene object and the panel live on. From here
    // on neither editor_ nor View() may be used.
    scene_.DestroyImmediate(*editor_);
    EXPECT_EQ(first_.GetEditorOpeningCount(), 0);
    EXPECT_EQ(viewModel->GetModel(), nullptr);
    EXPECT_EQ(Root().GetChildCount(), 0u);
    // The key press and the panel update must pass quietly, with no part of the editor left to
    // answer them.
    PressEscape();
    panel_->GetPanel().Update();
}

TEST_F(RuntimeEditor, AHundredOpeningsLeaveNeitherCountsNorElementsBehind) {
    auto firstOpening = Show(first_);
    // The first opening gives the number to match. Both assets hold the same test data, so one
    // number serves for either.
    const std::size_t elementsWhileOpen = CountElements(Root());
    editor_->HideView();
    const std::size_t elementsWhileClosed = CountElements(Root());
    for (int opening = 0; opening < 100; ++opening) {
        // Even rounds open the first asset and odd rounds the second, 50 each, so content of one
        // left behind would show in the next.
        auto viewModel = Show(opening % 2 == 0 ? first_ : second_);
        ASSERT_EQ(CountElements(Root()), elementsWhileOpen) << "opening " << opening;
        PressEscape();
    }
    EXPECT_EQ(CountElements(Root()), elementsWhileClosed);
    EXPECT_EQ(first_.GetEditorOpeningCount(), 0);
    EXPECT_EQ(second_.GetEditorOpeningCount(), 0);
}

TEST(RuntimeEditorPresenter, BelongsOnlyOnAnAgent) {
    RegisterDecisionTypes();
    Platform::Scene scene;
    std::string logged;
    // Gathers every message logged while the sink lives. The string is declared before it and so
    // outlasts it.
    const Platform::ScopedLogSink sink(
        [&logged](const Platform::LogEntry& entry) { logged += entry.message; });

    // Created inactive, so that all components are in place before activation lets the presenter
    // look for its controller.
    Platform::SceneObject& agent = scene.CreateObject("Guard", nullptr, false);
    agent.AddComponent<UtilityAgentController>();
    agent.AddComponent<UtilityAgentFacade>();
    agent.AddComponent<CognaraRuntimeEditorPresenter>();
    agent.SetActive(true);
    EXPECT_EQ(logged, "");

    // This object is active from the start, so the presenter finds no controller as soon as it is
    // added and logs that.
    scene.CreateObject("Crate").AddComponent<CognaraRuntimeEditorPresenter>();
    EXPECT_NE(logged.find("'Crate' has a runtime editor presenter but no utility agent controller"),
              std::string::npos)
        << logged;
}

} // namespace
} // namespace Vantorel::Cognara::UI
