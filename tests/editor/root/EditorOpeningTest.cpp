// Opening and closing the editor: the root view model's modes and settings, the root view's tabs.
#include "editor/EditorFixture.h"

#include "vantorel/editor/considerations/ConsiderationTabViews.h"
#include "vantorel/editor/decisions/DecisionTabViews.h"
#include "vantorel/editor/targetfilters/TargetFilterTabViews.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/BaseView.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

class EditorOpening : public Fixtures::EditorFixture {
protected:
    /// Counts the intelligence's passes from now on.
    void CountPasses() {
        // Call this after Load, because it subscribes to the runtime the asset has at that moment,
        // and before ShowEditor if the pass made on opening is to be counted.
        passes_ = 0;
        counting_ =
            asset_.GetRuntime()->ContextChanged.Subscribe([this](const CognaraContext&) { ++passes_; });
    }

    int passes_ = 0;
    // Declared after passes_, so it is destroyed first and the handler does not outlive the
    // counter it writes to.
    Platform::Subscription counting_;
};

TEST_F(EditorOpening, OpeningCountsAnEditorOnTheAssetAndClosingLeavesAnEmptyViewModel) {
    OpenSkirmish();
    EXPECT_EQ(asset_.GetEditorOpeningCount(), 1);
    // The controller only points to the view model; the fixture owns it, which is why it can still
    // be examined after closing.
    EXPECT_EQ(controller_.GetViewModel(), viewModel_.get());
    EXPECT_EQ(ViewModel().GetName(), "None");
    EXPECT_TRUE(ViewModel().GetEnableCompensationFactor());

    // Watching starts after the opening, so only notifications raised by the closing are counted,
    // and there must be none.
    int notified = 0;
    const auto watch = ViewModel().PropertyChanged().Subscribe([&](auto&, const auto&) { ++notified; });
    controller_.CloseEditor();
    EXPECT_EQ(asset_.GetEditorOpeningCount(), 0);
    EXPECT_EQ(controller_.GetViewModel(), nullptr);
    EXPECT_EQ(ViewModel().GetModel(), nullptr);
    // Without a model the settings fall back to false and 0, although compensation was on a moment
    // ago.
    EXPECT_FALSE(ViewModel().GetEnableCompensationFactor());
    EXPECT_FLOAT_EQ(ViewModel().GetMomentumBonus(), 0.0f);
    EXPECT_EQ(notified, 0);
}

TEST_F(EditorOpening, LookingAtEveryTabChangesNothing) {
    Load(Fixtures::ReadEditorTestData("skirmish.json"));
    // Taken before the editor is shown, so a write made by the opening itself would show up as
    // well as one made by a tab.
    const std::string before = StoredText();
    ShowEditor();
    for (Platform::Toolkit::Tab* tab :
         {View().GetIntelligenceTab(), View().GetDecisionTab(), View().GetTargetFilterTab(),
          View().GetConsiderationTab(), View().GetInputTab(), View().GetInputNormalizationTab(),
          View().GetBlackboardTab()}) {
        ASSERT_NE(tab, nullptr);
        View().GetTabView()->Activate(*tab);
        // A panel update after each activation lets the tab's content do its work before the next
        // tab takes over.
        panel_.Update();
    }
    controller_.CloseEditor();
    EXPECT_EQ(StoredText(), before);
    EXPECT_TRUE(asset_.records.empty());
}

TEST_F(EditorOpening, EditModeDecidesAfterOpeningAndAfterEachSettingThatChanges) {
    Load(Fixtures::ReadEditorTestData("skirmish.json"));
    // Loading and showing are separate steps here so that counting can begin between them and
    // catch the pass of the opening.
    CountPasses();
    ShowEditor();
    EXPECT_EQ(passes_, 1);

    // Setting the flag to the value it has is dropped: no pass, and no entry in the records below.
    ViewModel().SetEnableCompensationFactor(true); // already on
    EXPECT_EQ(passes_, 1);
    ViewModel().SetEnableCompensationFactor(false);
    ViewModel().SetEnableCompensationFactor(true);
    ViewModel().SetMomentumBonus(1.1f); // the same value still counts
    // One pass from opening, two from switching the flag off and on, one from the momentum bonus:
    // 1 + 2 + 1 = 4.
    EXPECT_EQ(passes_, 4);
    // One record for each setting that went through, in order, with the new value as text; the
    // opening leaves none.
    EXPECT_EQ(asset_.records,
              (std::vector<std::string>{"CognaraViewModel EnableCompensationFactor Changed: False",
                                        "CognaraViewModel EnableCompensationFactor Changed: True",
                                        "CognaraViewModel MomentumBonus Changed: 1.1"}));
    EXPECT_NE(ViewModel().GetContextViewModel().GetContext().bestDecision.Get(), nullptr);
}

TEST_F(EditorOpening, RuntimeModeNeverDecidesButItsSettingsReachTheRunningIntelligence) {
    // The second argument loads the asset in runtime mode, the only difference in setup from the
    // test above.
    Load(Fixtures::ReadEditorTestData("skirmish.json"), true);
    CountPasses();
    ShowEditor();
    ViewModel().SetMomentumBonus(1.5f);
    ViewModel().SetEnableCompensationFactor(false);
    // Neither the opening nor the two settings caused a pass, yet both values are found on the
    // runtime below.
    EXPECT_EQ(passes_, 0);
    EXPECT_FLOAT_EQ(asset_.GetRuntime()->GetMomentumBonus(), 1.5f);
    EXPECT_FALSE(asset_.GetRuntime()->GetEnableCompensationFactor());
}

TEST_F(EditorOpening, TheContextIsEmptyAfterAModelChangeUntilTheNextPass) {
    OpenSkirmish();
    CognaraContextViewModel& context = ViewModel().GetContextViewModel();
    ASSERT_NE(context.GetContext().bestDecision.Get(), nullptr);
    auto other = std::make_shared<CognaraModel>();
    // The old result must go at once, since it belongs to a model the context no longer shows.
    context.SetModel(other);
    EXPECT_EQ(context.GetContext().bestDecision.Get(), nullptr);
    other->GetRuntime()->MakeDecision(nullptr);
    // The new model was given no decisions, so the check asks whose pass the context took over and
    // not which decision won.
    EXPECT_EQ(context.GetContext().intelligence.Get(), other->GetRuntime().get());
}

TEST_F(EditorOpening, EveryOpeningBuildsNewTabsAndClosingLeavesNoneOfTheOld) {
    OpenSkirmish();
    // A handle and not a raw pointer, because it has to be read after the view is destroyed, when
    // it gives null.
    const Platform::Handle<DecisionTabMainView> first(View().GetDecisionTabMainView());
    ASSERT_NE(first.Get(), nullptr);
    controller_.CloseEditor();
    EXPECT_EQ(first.Get(), nullptr);
    for (Platform::Toolkit::Tab* tab :
         {View().GetDecisionTab(), View().GetBlackboardTab(), View().GetInputTab()}) {
        // The tabs belong to the root view and survive the closing; only their content goes.
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->GetChildCount(), 0u);
    }
    ShowEditor();
    EXPECT_NE(View().GetDecisionTabMainView(), nullptr);
    // Still 1 and not 2, because closing gave back the first opening.
    EXPECT_EQ(asset_.GetEditorOpeningCount(), 1);
}

TEST_F(EditorOpening, TheSameViewModelShownAgainAfterClosingShowsEmptyLists) {
    OpenSkirmish();
    controller_.CloseEditor();
    // Closing took the model from this view model, and showing it again does not bring it back.
    controller_.UpdateView(viewModel_.get());
    panel_.Update();
    EXPECT_EQ(controller_.GetViewModel(), viewModel_.get());
    EXPECT_EQ(ViewModel().GetModel(), nullptr);
    // The count follows the asset being shown, so it rises even though the view model has no
    // model.
    EXPECT_EQ(asset_.GetEditorOpeningCount(), 1);
}

TEST_F(EditorOpening, SwitchingBetweenViewModelsOfOneAssetKeepsTheCountAndClearsTheOldModel) {
    OpenSkirmish();
    std::unique_ptr<CognaraViewModel> second = controller_.CreateViewModel(&asset_);
    // Switches without CloseEditor in between. Both view models are on one asset, so its count
    // stays at 1, while the replaced one still loses its model.
    controller_.UpdateView(second.get());
    EXPECT_EQ(asset_.GetEditorOpeningCount(), 1);
    EXPECT_EQ(ViewModel().GetModel(), nullptr);
    EXPECT_EQ(controller_.GetViewModel(), second.get());

    Fixtures::RecordingAsset other;
    other.ImportModel(Fixtures::ReadEditorTestData("skirmish.json"));
    std::unique_ptr<CognaraViewModel> third = controller_.CreateViewModel(&other);
    // Now the asset differs, so the old one goes from 1 to 0 and the new one from 0 to 1.
    controller_.UpdateView(third.get());
    EXPECT_EQ(asset_.GetEditorOpeningCount(), 0);
    EXPECT_EQ(other.GetEditorOpeningCount(), 1);
    // The view models and the second asset are locals and end before the fixture's controller, so
    // the editor has to close while they are still there.
    controller_.CloseEditor();
}

TEST_F(EditorOpening, TabSelectionActivatesTheTabThatOwnsAnItem) {
    OpenSkirmish();
    View().SelectBlackboardTab();
    EXPECT_EQ(View().GetTabView()->GetActiveTab(), View().GetBlackboardTab());
    EXPECT_FALSE(View().IsIntelligenceTabActive());
    // The three indices used in this test, 3, 1 and 2, all differ, so a selection that lands in
    // the wrong list is noticed.
    View().SelectDecisionTab(3);
    EXPECT_EQ(View().GetTabView()->GetActiveTab(), View().GetDecisionTab());
    // The list view is dereferenced next, so the test stops here if the decision tab has none.
    ASSERT_NE(View().GetDecisionListView(), nullptr);
    EXPECT_EQ(View().GetDecisionListView()->GetSelectedIndex(), 3);
    View().SelectTargetFilterTab(1);
    EXPECT_EQ(View().GetTabView()->GetActiveTab(), View().GetTargetFilterTab());
    EXPECT_EQ(View().GetTargetFilterListView()->GetSelectedIndex(), 1);
    View().SelectConsiderationTab(2);
    EXPECT_EQ(View().GetTabView()->GetActiveTab(), View().GetConsiderationTab());
    EXPECT_EQ(View().GetConsiderationListView()->GetSelectedIndex(), 2);
    View().GetTabView()->Activate(*View().GetIntelligenceTab());
    EXPECT_TRUE(View().IsIntelligenceTabActive());
}

// The view that a template names, and the one made without the runtime flag, are the in-game view
// in all but that flag: the same tabs and the same one style sheet.
TEST_F(EditorOpening, EveryWayOfMakingTheRootViewGivesTheSameTabsAndStyleSheet) {
    // Copies the sheet pointers, so views are compared by the identity and order of their sheets
    // and not by content.
    const auto sheets = [](const CognaraView& view) {
        return std::vector<const Platform::Toolkit::StyleSheet*>(view.GetStyleSheets().begin(),
                                                                 view.GetStyleSheets().end());
    };
    // The comparison relies on loading by the same name giving the same sheet object each time.
    const std::vector<const Platform::Toolkit::StyleSheet*> light{
        Platform::Toolkit::Resources::LoadStyleSheet("Loomwork/IntelligenceView_Light")};
    EXPECT_EQ(sheets(View()), light);

    std::unique_ptr<CognaraView> plain = Common::UI::CreateView<CognaraView>();
    // Creates the view from its registered type name, the way a template does; named keeps the
    // ownership while fromTemplate is only a typed look at it.
    std::unique_ptr<Platform::Toolkit::Element> named =
        Platform::Toolkit::ElementTypes::Create("CognaraView", {});
    auto* fromTemplate = dynamic_cast<CognaraView*>(named.get());
    ASSERT_NE(fromTemplate, nullptr);
    for (const CognaraView* built : {plain.get(), fromTemplate}) {
        EXPECT_FALSE(built->IsRuntimeUI());
        EXPECT_EQ(sheets(*built), sheets(View()));
        // These two views are in no panel and show no view model, so the tabs must come from
        // building the view alone.
        for (const Platform::Toolkit::Tab* tab :
             {built->GetIntelligenceTab(), built->GetDecisionTab(), built->GetTargetFilterTab(),
              built->GetConsiderationTab(), built->GetInputTab(), built->GetInputNormalizationTab(),
              built->GetBlackboardTab()}) {
            EXPECT_NE(tab, nullptr);
        }
    }
}

} // namespace Vantorel::Cognara::UI
