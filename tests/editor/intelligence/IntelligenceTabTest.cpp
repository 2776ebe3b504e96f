// The Intelligence tab's frame: its two settings, the widths of its three split views, and the
// decisions a decision maker references.
#include "editor/intelligence/IntelligenceTabFixture.h"

#include "vantorel/editor/decisions/DecisionTabViews.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

using Editor::FrameworkEditorPrefs;

// The helpers look the views up anew on each call, so they still answer correctly after a test
// closes the editor and shows it again. A reference taken before that, such as `outer` in the pane
// width test, belongs to the old editor and has to be fetched once more.
class IntelligenceTab : public Fixtures::IntelligenceTabFixture {
protected:
    /// Types `text` into the momentum bonus field and presses Return.
    void TypeMomentumBonus(const std::string& text) {
        Platform::Toolkit::FloatField& field = *MainView().GetMomentumBonusField();
        field.GetTextInput().EditText(text);
        // Typing and committing are separate steps of the field. The tests count on one whole
        // entry, so that typing "0" gives one record and one pass.
        field.CommitText();
    }
    /// The fixed pane of `splitView` as the drawing side lays it out `width` pixels wide.
    static void LayOut(Platform::Toolkit::TwoPaneSplitView& splitView, float width) {
        // Sets the pane's rectangle by hand: origin 0, the width under test and a fixed height of
        // 100. The split view takes its dimension from this width, as the pane width test shows
        // when it reopens at 420 and 250.
        splitView.GetFixedPane()->SetLayout({0.0f, 0.0f, width, 100.0f});
    }
    [[nodiscard]] DecisionSplitViewIntelligenceTab& DecisionPane() {
        // The chain is followed without checks, so the editor has to be open before this is
        // called.
        return *MakerPane().GetSubView()->GetDecisionView();
    }
    [[nodiscard]] DecisionItemCreatorViewIntelligenceTab& DecisionCreator() {
        return *DecisionContainer().GetCreatorView();
    }
    /// Chooses the popup entry whose text is `text`.
    void ChooseDecision(const std::string& text) {
        ItemChoiceField<DecisionItemViewModel>& field = *DecisionCreator().GetDecisionField();
        for (std::size_t i = 0; i < field.GetChoiceCount(); ++i) {
            // The whole text has to match: a decision with a category is found only with its
            // prefix, as in "Danger/Flee".
            if (field.GetChoiceText(i) == text) {
                field.Choose(i);
                return;
            }
        }
        // FAIL leaves only this helper, not the test that called it. The test goes on with the old
        // choice, so read this message first when several expectations fail together.
        FAIL() << "no choice " << text;
    }
    [[nodiscard]] std::vector<std::string> ChoiceTexts() {
        std::vector<std::string> texts;
        const ItemChoiceField<DecisionItemViewModel>& field = *DecisionCreator().GetDecisionField();
        for (std::size_t i = 0; i < field.GetChoiceCount(); ++i) {
            texts.push_back(field.GetChoiceText(i));
        }
        return texts;
    }
    [[nodiscard]] bool CanAdd() { return DecisionCreator().GetCreateButton()->IsEnabledSelf(); }
};

TEST_F(IntelligenceTab, ANegativeMomentumBonusIsRefusedAndZeroIsTaken) {
    OpenSkirmish();
    // Counting starts once the editor is open, so the numbers below stand for the edits of this
    // test alone.
    CountPasses();
    TypeMomentumBonus("-0.5");
    // The refused text is replaced by the value from before, so the field and the model both still
    // read 1.1. A refusal also leaves no record and costs no pass.
    EXPECT_FLOAT_EQ(MainView().GetMomentumBonusField()->GetValue(), 1.1f);
    EXPECT_FLOAT_EQ(Model().GetMomentumBonus(), 1.1f);
    EXPECT_TRUE(asset_.records.empty());
    EXPECT_EQ(passes_, 0);

    // Zero is the lower bound and belongs to the range: -0.5 is refused, 0 is stored, recorded
    // once and followed by one pass.
    TypeMomentumBonus("0");
    EXPECT_FLOAT_EQ(asset_.GetRuntime()->GetMomentumBonus(), 0.0f);
    EXPECT_EQ(asset_.records, std::vector<std::string>{"CognaraViewModel MomentumBonus Changed: 0"});
    EXPECT_EQ(passes_, 1);

    // The toggle starts switched on, so one flip gives false. It adds a pass of its own, from 1 to
    // 2.
    MainView().GetCompensationFactorToggle()->Flip();
    EXPECT_FALSE(asset_.GetRuntime()->GetEnableCompensationFactor());
    EXPECT_EQ(passes_, 2);
}

TEST_F(IntelligenceTab, ARunningCopyTakesBothSettingsWithoutDeciding) {
    OpenSkirmish(true);
    CountPasses();
    TypeMomentumBonus("2");
    MainView().GetCompensationFactorToggle()->Flip();
    EXPECT_FLOAT_EQ(asset_.GetRuntime()->GetMomentumBonus(), 2.0f);
    EXPECT_FALSE(asset_.GetRuntime()->GetEnableCompensationFactor());
    // The running object has both new values, yet neither edit started a pass. In edit mode the
    // same two edits make two.
    EXPECT_EQ(passes_, 0);
}

TEST_F(IntelligenceTab, PaneWidthsAreStoredWhileTheTabIsShownAndOpenAtTheStoredWidth) {
    OpenSkirmish();
    // The cast is unchecked: the main view has to stay a direct child of the outer split view.
    auto& outer = static_cast<IntelligenceTabSplitView&>(*MainView().GetParent());
    // With nothing stored, all three split views open at 300. The widths used later differ from
    // 300 and from each other, so a mix-up between panes would show.
    EXPECT_FLOAT_EQ(outer.GetFixedPaneDimension(), 300.0f);
    EXPECT_FLOAT_EQ(MakerPane().GetFixedPaneDimension(), 300.0f);
    EXPECT_FLOAT_EQ(DecisionPane().GetFixedPaneDimension(), 300.0f);

    // A layout that arrives while another tab is shown must not count as the user's width. The 500
    // set here is neither stored nor seen again below.
    View().SelectDecisionTab();
    LayOut(outer, 500.0f);
    EXPECT_TRUE(store_.GetString(Editor::FrameworkEditorConsts::EditorPrefsKey).empty());

    View().GetTabView()->Activate(*View().GetIntelligenceTab());
    // Only the outer and the decision pane are laid out while the tab is shown. The maker pane is
    // left alone on purpose and has to come back at 300.
    LayOut(outer, 420.0f);
    LayOut(DecisionPane(), 250.0f);
    // The order matters: close the editor, drop the preferences held in memory, then show it
    // again. Without the unload, the new editor could read the widths from memory and the test
    // would say nothing about the store.
    controller_.CloseEditor();

    FrameworkEditorPrefs::Unload(); // as after a restart of the game
    ShowEditor();
    EXPECT_FLOAT_EQ(static_cast<IntelligenceTabSplitView&>(*MainView().GetParent()).GetFixedPaneDimension(),
                    420.0f);
    EXPECT_FLOAT_EQ(MakerPane().GetFixedPaneDimension(), 300.0f);
    EXPECT_FLOAT_EQ(DecisionPane().GetFixedPaneDimension(), 250.0f);
}

TEST_F(IntelligenceTab, ADecisionIsAddedOnceAndEachAddOrRemoveDecides) {
    OpenSkirmish();
    SelectMaker("Fight");
    DecisionMakerItemViewModel& fight = Maker("Fight");
    CountPasses();
    // The first item of Fight's own list is a decision it references for certain, whatever the
    // test data names it.
    ChooseDecision(fight.GetDecisionListViewModel()->GetItems().front()->GetName());
    EXPECT_FALSE(CanAdd()); // referenced already

    ChooseDecision("Rest");
    // An ASSERT, because the rest of the test means nothing if the button cannot be pressed.
    ASSERT_TRUE(CanAdd());
    DecisionCreator().GetCreateButton()->Press();
    EXPECT_TRUE(fight.GetModel()->HasDecision("Rest"));
    // An added decision goes to the end of the maker's list, which keeps the order of the earlier
    // ones.
    EXPECT_EQ(fight.GetModel()->GetDecisionNames().back(), "Rest");
    // The popup still stands on "Rest", now referenced by Fight, so the button goes off without a
    // new choice. The removal below switches it on again in the same way.
    EXPECT_FALSE(CanAdd());
    EXPECT_EQ(passes_, 1);

    fight.GetDecisionListViewModel()->TryRemoveItem(std::string("Rest"));
    EXPECT_FALSE(fight.GetModel()->HasDecision("Rest"));
    EXPECT_TRUE(CanAdd());
    EXPECT_EQ(passes_, 2);
    // The list is compared whole: choosing in the popup leaves no record, only the add and the
    // remove do.
    EXPECT_EQ(asset_.records,
              (std::vector<std::string>{"Add Item: DecisionModel", "Remove Item: DecisionModel"}));
}

TEST_F(IntelligenceTab, CreateNewOpensTheDecisionTabAndKeepsTheChoice) {
    OpenSkirmish();
    // A real choice is made first, so there is something that "CREATE NEW" could wrongly replace.
    ChooseDecision("Rest");
    ChooseDecision("CREATE NEW");
    EXPECT_EQ(View().GetTabView()->GetActiveTab(), View().GetDecisionTab());
    // "CREATE NEW" acts as a command, not as a value: it switches the tab, and the field goes back
    // to the decision chosen before.
    EXPECT_EQ(DecisionCreator().GetDecisionField()->GetChosen()->GetName(), "Rest");
    EXPECT_EQ(ChoiceTexts().back(), "CREATE NEW");
}

TEST_F(IntelligenceTab, ADecisionRemovedFromTheDecisionTabLeavesEveryMakerAndThePopup) {
    OpenSkirmish();
    // The name is copied, since the item that holds it goes away with the removal below.
    const std::string shared = Maker("Fight").GetDecisionListViewModel()->GetItems().front()->GetName();
    // The decision is also the popup's current choice, so the removal has to clear that choice as
    // well as the entry.
    ChooseDecision(shared);
    DecisionListViewModel& decisions = ViewModel().GetDecisionListViewModel();
    // The removal goes through the list of all decisions, not through a maker's list. From there
    // it has to reach each maker's model and view model.
    decisions.TryRemoveItem(decisions.GetItemByName(shared));
    for (const auto& maker : Makers().GetItems()) {
        EXPECT_FALSE(maker->GetModel()->HasDecision(shared));
        EXPECT_EQ(maker->GetDecisionListViewModel()->GetItemByName(shared), nullptr);
    }
    // With no decision chosen there is nothing to add, so the button is off too.
    EXPECT_EQ(DecisionCreator().GetDecisionField()->GetChosen(), nullptr);
    EXPECT_FALSE(CanAdd());
    for (const std::string& text : ChoiceTexts()) {
        EXPECT_NE(text, shared);
    }
}

TEST_F(IntelligenceTab, ARenamedDecisionKeepsItsRowsUnderTheNewName) {
    OpenSkirmish();
    // Copied before the rename, because the item will answer with the new name afterwards.
    const std::string old = Maker("Fight").GetDecisionListViewModel()->GetItems().front()->GetName();
    DecisionListViewModel& decisions = ViewModel().GetDecisionListViewModel();
    ASSERT_TRUE(decisions.TryRenameItem(decisions.GetItemByName(old), "Renamed"));
    EXPECT_TRUE(Maker("Fight").GetModel()->HasDecision("Renamed"));
    // The name is still at the front: the reference is renamed in place. Removing and adding it
    // again would have moved it to the end.
    EXPECT_EQ(Maker("Fight").GetModel()->GetDecisionNames().front(), "Renamed");
    EXPECT_EQ(Maker("Fight").GetDecisionListViewModel()->GetItems().front()->GetName(), "Renamed");
}

TEST_F(IntelligenceTab, ARunningCopyNeverEnablesAdd) {
    OpenSkirmish(true);
    // In edit mode this choice enables the button for Fight. With a running copy it stays off.
    ChooseDecision("Rest");
    EXPECT_FALSE(CanAdd());
}

TEST_F(IntelligenceTab, LookingAtEveryMakerAndDecisionChangesNothing) {
    Load(Fixtures::ReadEditorTestData("skirmish.json"));
    // The text is taken before the editor is shown, so anything that building the views might
    // write counts as a change.
    const std::string before = StoredText();
    ShowEditor();
    for (const auto& maker : Makers().GetItems()) {
        SelectMaker(maker->GetName());
        auto* list = DecisionContainer().GetListView()->GetListView();
        for (std::size_t row = 0; row < maker->GetDecisionListViewModel()->GetItems().size(); ++row) {
            list->ClickRow(row);
            // The click shows its effect on the decision pane only after the panel's update, so
            // the update comes before the check.
            panel_.Update();
            EXPECT_TRUE(Common::UI::Extensions::ElementExtension::IsDisplaying(DecisionPane()));
        }
    }
    // Closing comes before the comparison, so that whatever is written on closing is covered too.
    controller_.CloseEditor();
    EXPECT_EQ(StoredText(), before);
    EXPECT_TRUE(asset_.records.empty());
}

TEST_F(IntelligenceTab, EditOpensTheDecisionInTheDecisionTab) {
    OpenSkirmish();
    SelectMaker("Survive");
    DecisionContainer().GetListView()->GetListView()->ClickRow(0);
    panel_.Update();
    DecisionPane().GetMainView()->GetEditButton()->Press();
    EXPECT_EQ(View().GetTabView()->GetActiveTab(), View().GetDecisionTab());
    // The row of the decision in the Decision tab's own list, not in the decision maker's.
    const std::string shown = Maker("Survive").GetDecisionListViewModel()->GetItems().front()->GetName();
    const auto index = ViewModel().GetDecisionListViewModel().GetItemByName(shown)->GetIndex();
    // Row 0 of the maker's list was clicked. If the decision also stood at 0 in the list of all
    // decisions, the check below could not tell the two indices apart, so the test data has to
    // keep it elsewhere.
    ASSERT_NE(index, 0);
    EXPECT_EQ(View().GetDecisionListView()->GetSelectedIndex(), index);
}

TEST_F(IntelligenceTab, TheChoicesPutCategoriesFirstAndALaterDecisionJustBeforeCreateNew) {
    Load(Fixtures::ReadEditorTestData("skirmish.json"));
    // The categories are set on the model before the editor is shown, so the popup has them when
    // it is first filled.
    Model().GetDecisions().GetItemByName("Rest")->SetCategory("Idle");
    Model().GetDecisions().GetItemByName("Flee")->SetCategory("Danger");
    ShowEditor();
    // The two decisions with a category come first, "Danger" before "Idle", and those without one
    // follow. "CREATE NEW" closes the list.
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Danger/Flee", "Idle/Rest", "Attack", "Chase", "Hide",
                                                       "CREATE NEW"}));
    ASSERT_NE(ViewModel().GetDecisionListViewModel().CreateItem(nullptr,
                                                                Common::UI::ItemInfo(std::string("Guard"))),
              nullptr);
    // "Guard" stands after "Hide", so a later decision is not sorted in by name but put just
    // before the last entry.
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Danger/Flee", "Idle/Rest", "Attack", "Chase", "Hide",
                                                       "Guard", "CREATE NEW"}));
    ChooseDecision("Guard");
    // No maker references the new decision yet, so it can be added at once.
    EXPECT_TRUE(CanAdd());
}

} // namespace
} // namespace Vantorel::Cognara::UI
