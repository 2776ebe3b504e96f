// The Decision tab driven as the user drives it: rows clicked, fields typed, toggles flipped and
// popups chosen, in edit mode and on a live agent.
#include "editor/EditorFixture.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/decisions/DecisionTabViews.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

// Inlined through many layers of views, GCC can no longer tell that the handles behind the views'
// getters are set, and warns about every test that follows one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wnull-dereference"
#endif

namespace Vantorel::Cognara::UI {

namespace {

using Common::UI::Extensions::ElementExtension;
using Strings = std::vector<std::string>;

/// The element a test goes on with; a missing one ends the test.
template <class T>
T& Ref(T* element) {
    // Throws instead of using an ASSERT macro, because those need a function returning void and
    // this one has to return a reference. GoogleTest turns the exception into a failure of the
    // running test and goes on with the next.
    if (element == nullptr) {
        throw std::logic_error("the view lacks an element the test needs");
    }
    return *element;
}

// Finds the entry by the address of its item, so a category shown in the text does not matter. An
// item that is not offered gives the number of choices, one past the last index, so callers have
// to pass an item the popup offers.
template <class TField, class TItem>
std::size_t ChoiceIndex(const TField& field, const TItem* item) {
    const auto& choices = field.GetChoices();
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [item](const auto& choice) { return choice.Get() == item; });
    return static_cast<std::size_t>(found - choices.begin());
}

// Uses the field's own count and text calls, so the result is what the list shows, in order,
// including the closing "CREATE NEW".
template <class TField>
Strings ChoiceTexts(const TField& field) {
    Strings texts;
    for (std::size_t i = 0; i < field.GetChoiceCount(); ++i) {
        texts.push_back(field.GetChoiceText(i));
    }
    return texts;
}

} // namespace

// The accessors walk down the view tree from the main view on each call and pass through Ref at
// each step, so a missing part ends the test instead of being dereferenced as null. They cache
// nothing, which lets a test select another decision and go on with the same accessors.
class DecisionTab : public Fixtures::EditorFixture {
protected:
    DecisionTabMainView& Tab() { return Ref(View().GetDecisionTabMainView()); }
    DecisionListView& DecisionList() { return Ref(Ref(Tab().GetContainerView()).GetListView()); }
    DecisionTabSubView& TabSubView() { return Ref(Tab().GetSubView()); }
    DecisionMainView& Editor() { return Ref(Ref(TabSubView().GetDecisionView()).GetMainView()); }
    DecisionSubView& Details() { return Ref(Ref(TabSubView().GetDecisionView()).GetSubView()); }
    ActionContainerViewDecisionTab& Actions() { return Ref(Editor().GetActionContainerView()); }
    ConsiderationContainerViewDecisionTab& Considerations() {
        return Ref(Editor().GetConsiderationContainerView());
    }
    TargetFilterContainerViewDecisionTab& Filters() { return Ref(Editor().GetTargetFilterContainerView()); }
    DecisionItemViewModel& Decision(const std::string& name) {
        return Ref(ViewModel().GetDecisionListViewModel().GetItemByName(name));
    }

    /// Opens the Decision tab on the decision at `index`.
    void SelectDecision(std::size_t index) {
        // The first update lets the newly opened tab fill its list before a row is clicked. The
        // second binds the editor to the clicked decision; without it the controls could still
        // show the one before.
        View().SelectDecisionTab();
        panel_.Update();
        Ref(DecisionList().GetListView()).ClickRow(index);
        panel_.Update();
    }
    // Clicks in the list control inside the given list view. It updates before the click as well,
    // so that changes the test has just made are on screen when the index is applied.
    template <class TListView>
    void ClickRow(TListView& list, std::size_t index) {
        panel_.Update();
        Ref(list.GetListView()).ClickRow(index);
        panel_.Update();
    }
    // Runs an edit from focus to loss of focus, for text and number fields alike, then updates so
    // that the checks see the finished edit.
    void Type(Platform::Toolkit::TextInput& input, const std::string& text) {
        input.Focus();
        input.EditText(text);
        panel_.ClearFocus();
        panel_.Update();
    }
    /// Counts the intelligence's decision passes from now on.
    void CountPasses() {
        // Subscribes at the open document's context, so it must come after Open or OpenSkirmish,
        // and passes made while opening are not counted. It does not reset passes_.
        passCounter_ = ViewModel().GetContextViewModel().ContextChanged().Subscribe(
            [this](const CognaraContext&) { ++passes_; });
    }

    // Declared before passCounter_, so the counter is still alive when the subscription is
    // destroyed.
    int passes_ = 0;
    Platform::Subscription passCounter_;
};

TEST_F(DecisionTab, LookingAtEveryRowChangesNothing) {
    for (const bool runtime : {false, true}) {
        SCOPED_TRACE(runtime);
        OpenSkirmish(runtime);
        const std::string before = StoredText();
        for (std::size_t decision = 0; decision < ViewModel().GetDecisionListViewModel().GetItems().size();
             ++decision) {
            SelectDecision(decision);
            // Three clicks, which is enough to reach the three actions of Chase, so the detail
            // editor changes its content several times per decision.
            for (std::size_t row = 0; row < 3; ++row) {
                ClickRow(Ref(Actions().GetListView()), row);
            }
            ClickRow(Ref(Considerations().GetListView()), 0);
            ClickRow(Ref(Filters().GetListView()), 0);
        }
        // The text is compared after closing, so that anything written back on closing counts as a
        // change too.
        controller_.CloseEditor();
        EXPECT_EQ(StoredText(), before);
    }
}

TEST_F(DecisionTab, OneDetailIsShownAtATimeAndHidingItClearsItsListsSelection) {
    OpenSkirmish();
    SelectDecision(0);
    EXPECT_TRUE(ElementExtension::IsDisplaying(Ref(TabSubView().GetDecisionView())));
    EXPECT_EQ(Editor().GetViewModel(), &Decision("Chase"));

    ClickRow(Ref(Actions().GetListView()), 1);
    EXPECT_TRUE(ElementExtension::IsDisplaying(Ref(Details().GetActionEditorView())));
    EXPECT_EQ(Ref(Ref(Details().GetActionEditorView()).GetNameLabel()).GetText(), "Wait");

    ClickRow(Ref(Considerations().GetListView()), 1);
    EXPECT_FALSE(ElementExtension::IsDisplaying(Ref(Details().GetActionEditorView())));
    EXPECT_TRUE(ElementExtension::IsDisplaying(Ref(Details().GetConsiderationView())));
    // A negative index means that no row is selected: the action list gives up its selection when
    // the consideration's detail takes the place of its own.
    EXPECT_LT(Ref(Actions().GetListView()).GetSelectedIndex(), 0);
    EXPECT_EQ(Ref(Ref(Details().GetConsiderationView()).GetViewModel()).GetName(), "IsHealthy");

    Ref(Ref(Details().GetConsiderationView()).GetEditButton()).Press();
    EXPECT_EQ(Ref(View().GetTabView()).GetActiveTab(), View().GetConsiderationTab());
}

TEST_F(DecisionTab, TheExecutionModeIsOfferedForMoreThanOneActionAndRebuildsTheComposite) {
    OpenSkirmish();
    SelectDecision(0);
    Platform::Toolkit::EnumField& mode = Ref(Actions().GetExecutionModeField());
    EXPECT_TRUE(ElementExtension::IsDisplaying(mode));

    mode.Choose(1);
    EXPECT_EQ(Decision("Chase").GetModel()->GetActionExecutionMode(), ActionExecutionMode::Parallel);

    ActionListViewModel& actions = Decision("Chase").GetActionListViewModel();
    // Chase starts with three actions. The first removal leaves two, so an execution mode still
    // matters and the field stays; the second leaves one, and the field is hidden.
    actions.RemoveItemAt(0);
    panel_.Update();
    EXPECT_TRUE(ElementExtension::IsDisplaying(mode));
    actions.RemoveItemAt(0);
    panel_.Update();
    EXPECT_FALSE(ElementExtension::IsDisplaying(mode));
    EXPECT_EQ(Decision("Chase").GetModel()->GetActions().size(), 1u);
}

TEST_F(DecisionTab, EachReorderableToggleSwitchesTheDraggingOfItsList) {
    OpenSkirmish();
    SelectDecision(0);
    DecisionContainerView& decisions = Ref(Tab().GetContainerView());
    // The table holds plain pointers so that Ref can check them inside the loop, one row at a
    // time, under the trace that names the list.
    const struct {
        const char* list;
        Platform::Toolkit::Toggle* toggle;
        const Common::UI::IListView* rows;
    } cases[] = {
        {"decisions", decisions.GetReorderableToggle(), decisions.GetListView()},
        {"actions", Actions().GetReorderableToggle(), Actions().GetListView()},
        {"considerations", Considerations().GetReorderableToggle(), Considerations().GetListView()},
        {"target filters", Filters().GetReorderableToggle(), Filters().GetListView()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.list);
        EXPECT_FALSE(Ref(row.rows).IsReorderable());
        // Flipped on and back off: the second half would fail if a toggle could only ever enable
        // dragging.
        Ref(row.toggle).Flip();
        EXPECT_TRUE(Ref(row.rows).IsReorderable());
        Ref(row.toggle).Flip();
        EXPECT_FALSE(Ref(row.rows).IsReorderable());
    }
}

TEST_F(DecisionTab, TheDecisionsSettingsAreEditedThroughTheirFields) {
    OpenSkirmish();
    SelectDecision(0);
    const std::shared_ptr<DecisionModel> chase = Decision("Chase").GetModel();

    // A negative weight is not taken: after "-2" the model holds 1, and the field shows 1 again
    // instead of the typed text. The "3" typed next goes through to the model.
    Type(Ref(Editor().GetWeightField()).GetTextInput(), "-2");
    EXPECT_FLOAT_EQ(chase->GetWeight(), 1.0f);
    EXPECT_FLOAT_EQ(Ref(Editor().GetWeightField()).GetValue(), 1.0f);
    Type(Ref(Editor().GetWeightField()).GetTextInput(), "3");
    EXPECT_FLOAT_EQ(chase->GetWeight(), 3.0f);
    Type(Ref(Editor().GetCategoryField()).GetTextInput(), "Move");
    EXPECT_EQ(chase->GetCategory(), "Move");

    // Having no target hides both parts that deal with targets, the toggle for caching per target
    // and the filter container. Flipping back must bring both into view again.
    Ref(Editor().GetHasNoTargetToggle()).Flip();
    EXPECT_TRUE(chase->HasNoTarget());
    EXPECT_FALSE(ElementExtension::IsDisplaying(Ref(Editor().GetEnableCachePerTargetToggle())));
    EXPECT_FALSE(ElementExtension::IsDisplaying(Filters()));
    Ref(Editor().GetHasNoTargetToggle()).Flip();
    EXPECT_TRUE(ElementExtension::IsDisplaying(Ref(Editor().GetEnableCachePerTargetToggle())));
    EXPECT_TRUE(ElementExtension::IsDisplaying(Filters()));

    Ref(Actions().GetKeepRunningUntilFinishedToggle()).Flip();
    Type(Ref(Actions().GetMaxRepeatCountField()).GetTextInput(), "4");
    // Both settings are read from the runtime decision, and the repeat count from its task, so the
    // edits must have travelled beyond the model.
    EXPECT_TRUE(chase->GetRuntime()->GetKeepRunningUntilFinished());
    EXPECT_EQ(chase->GetRuntime()->GetTask().GetMaxRepeatCount(), 4);
}

TEST_F(DecisionTab, TheFirstDecisionAndAnyRemovalMakeTheIntelligenceDecide) {
    // A document without decisions, so that the first one created below really is the first.
    Open(R"({"$type": "Vantorel.Cognara.CognaraModel"})");
    View().SelectDecisionTab();
    CountPasses();
    DecisionItemCreatorView& creator = Ref(Ref(Tab().GetContainerView()).GetCreatorView());
    for (const char* name : {"Guard", "Patrol"}) {
        Type(Ref(creator.GetNameField()).GetTextInput(), name);
        Ref(creator.GetCreateButton()).Press();
    }
    EXPECT_EQ(ViewModel().GetDecisionListViewModel().GetItems().size(), 2u);
    // Two decisions were created but one pass was made: Guard, the first, causes it, and Patrol
    // adds none. The removal below brings the count to 2.
    EXPECT_EQ(passes_, 1);
    ViewModel().GetDecisionListViewModel().RemoveItemAt(0);
    EXPECT_EQ(passes_, 2);
}

TEST_F(DecisionTab, TheReferenceCreatorAddsWhatTheDecisionDoesNotReferYet) {
    OpenSkirmish();
    SelectDecision(0); // Chase: IsNear, IsHealthy
    CountPasses();
    ConsiderationItemCreatorViewDecisionTab& creator = Ref(Considerations().GetCreatorView());
    auto& field = *creator.GetChoiceField();
    ConsiderationListViewModel& owners = ViewModel().GetConsiderationListViewModel();
    EXPECT_EQ(ChoiceTexts(field).back(), "CREATE NEW");
    // One entry per consideration and one more for "CREATE NEW"; considerations that Chase already
    // refers to are listed too.
    EXPECT_EQ(field.GetChoices().size(), owners.GetItems().size() + 1);

    // Chase already refers to IsNear, so it can be chosen but not added. IsHurt, chosen next, is
    // not referred to yet and enables the button.
    field.Choose(ChoiceIndex(field, owners.GetItemByName("IsNear")));
    EXPECT_FALSE(Ref(creator.GetCreateButton()).IsEnabledSelf());
    field.Choose(ChoiceIndex(field, owners.GetItemByName("IsHurt")));
    ASSERT_TRUE(Ref(creator.GetCreateButton()).IsEnabledSelf());
    Ref(creator.GetCreateButton()).Press();
    EXPECT_EQ(Decision("Chase").GetModel()->GetConsiderationNames(),
              (Strings{"IsNear", "IsHealthy", "IsHurt"}));
    // IsHurt is still the choice, but Chase refers to it now, so the button is disabled and a
    // second press cannot add a duplicate.
    EXPECT_FALSE(Ref(creator.GetCreateButton()).IsEnabledSelf());
    EXPECT_EQ(passes_, 1);

    // The last index is "CREATE NEW". It opens the Consideration tab and leaves the earlier
    // choice, IsHurt, in place.
    field.Choose(field.GetChoices().size() - 1);
    EXPECT_EQ(Ref(View().GetTabView()).GetActiveTab(), View().GetConsiderationTab());
    EXPECT_EQ(field.GetChosen(), owners.GetItemByName("IsHurt"));

    // A filter reference changes no score: no pass.
    TargetFilterItemCreatorViewDecisionTab& filterCreator = Ref(Filters().GetCreatorView());
    // Takes "Others" out of Chase's filters first, so that there is a filter the creator can add.
    Decision("Chase").GetTargetFilterListViewModel().RemoveItemAt(1);
    auto& filterField = *filterCreator.GetChoiceField();
    filterField.Choose(
        ChoiceIndex(filterField, ViewModel().GetTargetFilterListViewModel().GetItemByName("Others")));
    Ref(filterCreator.GetCreateButton()).Press();
    EXPECT_EQ(Decision("Chase").GetModel()->GetTargetFilterNames(), (Strings{"Agents", "Others"}));
    EXPECT_EQ(passes_, 1);
}

TEST_F(DecisionTab, AnItemRemovedInItsTabLeavesThePopupAtOnce) {
    OpenSkirmish();
    SelectDecision(0);
    ConsiderationItemCreatorViewDecisionTab& creator = Ref(Considerations().GetCreatorView());
    auto& field = *creator.GetChoiceField();
    ConsiderationListViewModel& owners = ViewModel().GetConsiderationListViewModel();
    field.Choose(ChoiceIndex(field, owners.GetItemByName("IsHurt")));
    ASSERT_TRUE(Ref(creator.GetCreateButton()).IsEnabledSelf());

    // The two removals cover different paths: the first only shortens the list, the second takes
    // away the choice itself, which must then become null and disable the button. No update
    // follows, so the popup has to react by itself.
    ASSERT_TRUE(owners.TryRemoveItem(owners.GetItemByName("IsHandy"))); // not chosen
    ASSERT_TRUE(owners.TryRemoveItem(owners.GetItemByName("IsHurt")));  // chosen
    const Strings texts = ChoiceTexts(field);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "IsHandy"), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "IsHurt"), 0);
    EXPECT_EQ(field.GetChoices().size(), owners.GetItems().size() + 1);
    EXPECT_EQ(field.GetChosen(), nullptr);
    EXPECT_FALSE(Ref(creator.GetCreateButton()).IsEnabledSelf());

    auto& filterField = Ref(Ref(Filters().GetCreatorView()).GetChoiceField());
    TargetFilterListViewModel& filters = ViewModel().GetTargetFilterListViewModel();
    ASSERT_TRUE(filters.TryRemoveItem(filters.GetItemByName("Agents")));
    EXPECT_EQ(ChoiceTexts(filterField), (Strings{"Others", "CREATE NEW"}));
    // Removing the filter in its own tab takes the reference out of the decision as well as the
    // entry out of the popup.
    EXPECT_EQ(Decision("Chase").GetModel()->GetTargetFilterNames(), Strings{"Others"});
}

TEST_F(DecisionTab, TheConsiderationDetailShowsTheNormalizedInputWhileANormalizationIsLinked) {
    for (const bool runtime : {false, true}) {
        SCOPED_TRACE(runtime);
        OpenSkirmish(runtime);
        SelectDecision(0);
        ClickRow(Ref(Considerations().GetListView()), 0); // IsNear
        ConsiderationViewDecisionTab& detail = Ref(Details().GetConsiderationView());
        InputNormalizationViewDecisionTab& normalization = Ref(detail.GetInputView());
        Platform::Toolkit::FloatField& normalized = Ref(normalization.GetNormalizedInputField());
        EXPECT_TRUE(ElementExtension::IsDisplaying(normalized));
        // On a live agent neither the field nor the curve's marker reads the editor's pass.
        EXPECT_EQ(normalized.GetBinding("value") != nullptr, !runtime);
        // Compares two truth values, so one check covers both modes: the binding has to exist in
        // edit mode and be absent on a live agent.
        EXPECT_EQ(Ref(Ref(detail.GetResponseCurveView()).GetGraph()).GetBinding("Input") != nullptr,
                  !runtime);
    }

    // Opened again in edit mode, because the loop above ended on a live agent. The views are
    // looked up anew for the new document.
    OpenSkirmish();
    SelectDecision(0);
    ClickRow(Ref(Considerations().GetListView()), 0);
    InputNormalizationViewDecisionTab& normalization =
        Ref(Ref(Details().GetConsiderationView()).GetInputView());
    ConsiderationItemViewModel& isNear =
        Ref(ViewModel().GetConsiderationListViewModel().GetItemByName("IsNear"));
    // A copy of the name, since the next line clears it and the link is restored from this copy
    // further down.
    const std::string linked = isNear.GetInputNormalizationName();
    // An empty name removes the link: the number field is hidden, while the name field stays and
    // reads "None".
    isNear.SetInputNormalizationName(std::string());
    panel_.Update();
    EXPECT_FALSE(ElementExtension::IsDisplaying(Ref(normalization.GetNormalizedInputField())));
    EXPECT_EQ(Ref(normalization.GetNameField()).GetValue(), "None");
    isNear.SetInputNormalizationName(linked);
    panel_.Update();
    EXPECT_TRUE(ElementExtension::IsDisplaying(Ref(normalization.GetNormalizedInputField())));
    EXPECT_EQ(Ref(normalization.GetNameField()).GetValue(), linked);
}

TEST_F(DecisionTab, TheReferenceCreatorFollowsItsTabUntilTheNextDecisionIsShown) {
    OpenSkirmish();
    SelectDecision(0);
    auto& field = Ref(Ref(Considerations().GetCreatorView()).GetChoiceField());
    ConsiderationListViewModel& owners = ViewModel().GetConsiderationListViewModel();
    field.Choose(ChoiceIndex(field, owners.GetItemByName("IsHurt")));
    // The chosen item keeps its identity under the new name, so the popup's text follows without a
    // new choice or an update.
    ASSERT_TRUE(owners.TryRenameItem(owners.GetItemByName("IsHurt"), "IsWounded"));
    EXPECT_EQ(field.GetSelectedText(), "IsWounded");
    // Flee is not the decision on screen, yet its stored reference has to follow the rename too.
    EXPECT_EQ(Decision("Flee").GetModel()->GetConsiderationNames(), (Strings{"IsTooClose", "IsWounded"}));

    // A category sorts first, but a consideration made while the popup is shown goes just above
    // "CREATE NEW" until the popup is filled again.
    ConsiderationItemViewModel& made = Ref(owners.CreateItem(nullptr, std::string("Zed")));
    // The category arrives after the entry was added, so the text becomes "Alert/Zed" while the
    // entry keeps its place.
    made.SetCategory("Alert");
    Strings texts = ChoiceTexts(field);
    // The index size() - 2 is unsigned and would wrap around with fewer than two texts, so the
    // test stops here in that case.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Alert/Zed");
    EXPECT_EQ(texts.back(), "CREATE NEW");

    // Showing Attack fills the popup again, and this time in sorted order, which brings
    // "Alert/Zed" from the place above "CREATE NEW" to the front.
    SelectDecision(1);
    texts = ChoiceTexts(field);
    EXPECT_EQ(texts.front(), "Alert/Zed");
    // Nothing is chosen after the refill: "Add" adds nothing until a choice is made.
    EXPECT_EQ(field.GetChosen(), nullptr);
    Ref(Ref(Considerations().GetCreatorView()).GetCreateButton()).Press();
    // Attack keeps its two references: the press with no choice made must not add an empty name or
    // the item chosen while Chase was shown.
    EXPECT_EQ(Decision("Attack").GetModel()->GetConsiderationNames(), (Strings{"IsInReach", "IsHealthy"}));
}

TEST_F(DecisionTab, AReferenceWhoseItemLeavesItsTabWhileShownGivesItsDetailToTheNextRow) {
    OpenSkirmish();
    SelectDecision(0);
    ClickRow(Ref(Considerations().GetListView()), 0); // IsNear
    ConsiderationListViewModel& considerations = ViewModel().GetConsiderationListViewModel();
    // IsNear was row 0 of Chase and its detail was open. With the reference gone IsHealthy moves
    // up to row 0, and the detail must show it after the update instead of holding on to the
    // removed item.
    ASSERT_TRUE(considerations.TryRemoveItem(considerations.GetItemByName("IsNear")));
    panel_.Update();
    EXPECT_EQ(Decision("Chase").GetModel()->GetConsiderationNames(), Strings{"IsHealthy"});
    EXPECT_EQ(Ref(Ref(Details().GetConsiderationView()).GetViewModel()).GetName(), "IsHealthy");

    ClickRow(Ref(Filters().GetListView()), 0); // Agents
    TargetFilterListViewModel& filters = ViewModel().GetTargetFilterListViewModel();
    ASSERT_TRUE(filters.TryRemoveItem(filters.GetItemByName("Agents")));
    panel_.Update();
    EXPECT_EQ(Ref(Ref(Details().GetTargetFilterView()).GetViewModel()).GetName(), "Others");
}

TEST_F(DecisionTab, OnALiveAgentReferencesAreNotAddedAndTheirDetailsAreReadOnly) {
    OpenSkirmish(true);
    SelectDecision(0);
    ConsiderationItemCreatorViewDecisionTab& creator = Ref(Considerations().GetCreatorView());
    auto& field = *creator.GetChoiceField();
    // Chase does not refer to IsHurt, so in edit mode this choice would enable the button; here it
    // stays disabled because the agent is live.
    field.Choose(ChoiceIndex(field, ViewModel().GetConsiderationListViewModel().GetItemByName("IsHurt")));
    EXPECT_FALSE(Ref(creator.GetCreateButton()).IsEnabledSelf());

    ClickRow(Ref(Considerations().GetListView()), 0);
    // Only the curve's graph is checked for the consideration, while the filter's detail below is
    // disabled as a whole. Both remain visible for reading.
    EXPECT_FALSE(
        Ref(Ref(Ref(Details().GetConsiderationView()).GetResponseCurveView()).GetGraph()).IsEnabledSelf());
    ClickRow(Ref(Filters().GetListView()), 0);
    EXPECT_TRUE(ElementExtension::IsDisplaying(Ref(Details().GetTargetFilterView())));
    EXPECT_FALSE(Ref(Details().GetTargetFilterView()).IsEnabledSelf());

    // The decision's own settings stay editable and reach the running decision.
    Type(Ref(Editor().GetWeightField()).GetTextInput(), "2");
    // The typed weight is checked at the runtime decision, since on a live agent that is the
    // object which has to change.
    EXPECT_FLOAT_EQ(Decision("Chase").GetModel()->GetRuntime()->GetWeight(), 2.0f);
}

} // namespace Vantorel::Cognara::UI
