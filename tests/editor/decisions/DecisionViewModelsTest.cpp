// The Decision tab's view models: a decision's settings, its actions and its references to the
// considerations and target filters of their own tabs.
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "editor/EditorFixture.h"
#include "vantorel/decision/library/WaitActions.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

namespace {

// The quotes are part of the search, so a name matches as a whole JSON string: "Hide" is not found
// inside "HideAway". Keys and values both count, which lets a negative check cover the whole
// document.
bool Mentions(const std::string& text, const std::string& name) {
    return text.find("\"" + name + "\"") != std::string::npos;
}

/// Whether the document holds `fragment`, white space aside.
bool Holds(std::string text, const std::string& fragment) {
    // `text` is a copy, so erasing leaves the caller's string alone. Spaces inside quoted strings
    // go too, so a fragment has to be written without spaces or newlines, as in
    // "Considerations":["IsHealthy","IsNear"].
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text.find(fragment) != std::string::npos;
}

} // namespace

class DecisionViewModels : public Fixtures::EditorFixture {
protected:
    DecisionListViewModel& Decisions() { return ViewModel().GetDecisionListViewModel(); }
    // Looks the item up again on every call and dereferences the result unchecked, so the name has
    // to exist at that moment. After a rename, the old name can no longer be passed.
    DecisionItemViewModel& Decision(const std::string& name) { return *Decisions().GetItemByName(name); }

    /// Follows the property notifications of `viewModel` into `notified_`.
    void Watch(Common::UI::ViewModelBase& viewModel) {
        // The handler captures `this` and writes to `notified_`, so the subscription is kept in
        // the fixture and not in the test body.
        watching_ = viewModel.PropertyChanged().Subscribe(
            [this](Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
                notified_.push_back(args.propertyName);
            });
    }

    /// True when a call recorded: the record stores the model's text, which an unrecorded model
    /// change made beforehand leaves behind.
    template <class TChange, class TCall>
    bool Records(TChange&& unrecordedChange, TCall&& call) {
        // Taken from the asset's stored text before either callable runs. A model change that
        // nobody recorded is absent from that text until a later record writes the whole model
        // out.
        const std::string before = asset_.GetSerializedModel();
        unrecordedChange();
        call();
        return asset_.GetSerializedModel() != before;
    }

    // Names are appended in the order they arrive and are not cleared here, so a test that
    // compares the whole list also proves that no further notification came.
    std::vector<std::string> notified_;
    // Declared after `notified_`, so it is destroyed first and the handler's target outlives the
    // subscription.
    Platform::Subscription watching_;
};

TEST_F(DecisionViewModels, SettersChangeTheModelAndTheRunningDecisionAndNotifyAsTheirRulesSay) {
    OpenSkirmish();
    DecisionItemViewModel& chase = Decision("Chase");
    const std::shared_ptr<DecisionModel> model = chase.GetModel();
    Watch(chase);

    // The difference of 5e-6 is about 42 float steps at 1.0, while EXPECT_FLOAT_EQ tolerates 4.
    // The next check would therefore fail if the setter had stored the value instead of treating
    // it as unchanged.
    chase.SetWeight(1.0f + 5e-6f);
    EXPECT_FLOAT_EQ(model->GetWeight(), 1.0f);
    chase.SetWeight(2.5f);
    EXPECT_FLOAT_EQ(model->GetWeight(), 2.5f);
    EXPECT_FLOAT_EQ(model->GetRuntime()->GetWeight(), 2.5f);

    chase.SetCategory("Move");
    // The repeated category is an unchanged value and adds no second "Category" to the list
    // compared below.
    chase.SetCategory("Move");
    chase.SetHasNoTarget(true);
    chase.SetEnableCachePerTarget(true);
    chase.SetKeepRunningUntilFinished(true);
    chase.SetMaxRepeatCount(3);
    EXPECT_EQ(model->GetRuntime()->GetCategory(), "Move");
    EXPECT_TRUE(model->GetRuntime()->HasNoTarget());
    EXPECT_TRUE(model->GetRuntime()->GetKeepRunningUntilFinished());
    EXPECT_EQ(model->GetRuntime()->GetTask().GetMaxRepeatCount(), 3);
    // Six settings really change but four names arrive: KeepRunningUntilFinished and
    // MaxRepeatCount reach the running decision without a property notification. A view showing
    // those two cannot wait for one after a setter call.
    EXPECT_EQ(notified_,
              (std::vector<std::string>{"Weight", "Category", "HasNoTarget", "EnableCachePerTarget"}));
    // The missing notification does not mean a missing record: the repeat count is in the stored
    // document.
    EXPECT_TRUE(Holds(asset_.GetSerializedModel(), "\"MaxRepeatCount\":3"));
}

TEST_F(DecisionViewModels, AnUnchangedValueRecordsNothing) {
    OpenSkirmish();
    DecisionItemViewModel& chase = Decision("Chase");
    const std::shared_ptr<DecisionModel> model = chase.GetModel();
    const auto rename = [&] { model->SetName("Chase"); };
    EXPECT_FALSE(Records(rename, [&] { chase.SetCategory(""); }));
    EXPECT_FALSE(Records(rename, [&] { chase.SetWeight(1.0f + 5e-6f); }));
    EXPECT_FALSE(Records(rename, [&] { chase.SetMaxRepeatCount(0); }));
    EXPECT_FALSE(Records(rename, [&] { chase.SetActionExecutionMode(ActionExecutionMode::Sequence); }));
    // The weight goes from 1 to 2, a real change, so the setter records, and the category set
    // directly on the model is stored along with it.
    EXPECT_TRUE(Records([&] { model->SetCategory("Unrecorded"); }, [&] { chase.SetWeight(2.0f); }));
}

TEST_F(DecisionViewModels, AnotherExecutionModeRebuildsTheCompositeAndTheSameOneDoesNot) {
    OpenSkirmish();
    DecisionItemViewModel& chase = Decision("Chase");
    // Kept for comparing identity. Once the mode becomes Parallel the task has another child, so
    // this pointer must not be dereferenced from then on.
    Task* composite = chase.GetModel()->GetRuntime()->GetTask().GetChild();
    // Sequence is the mode the decision already has, so the existing composite stays in place.
    chase.SetActionExecutionMode(ActionExecutionMode::Sequence);
    EXPECT_EQ(chase.GetModel()->GetRuntime()->GetTask().GetChild(), composite);
    chase.SetActionExecutionMode(ActionExecutionMode::Parallel);
    EXPECT_NE(chase.GetModel()->GetRuntime()->GetTask().GetChild(), composite);
    EXPECT_EQ(chase.GetModel()->GetActionExecutionMode(), ActionExecutionMode::Parallel);
}

TEST_F(DecisionViewModels, AReplacedModelNotifiesSevenPropertiesInOrder) {
    OpenSkirmish();
    DecisionItemViewModel& chase = Decision("Chase");
    Watch(chase);
    auto replacement = std::make_shared<DecisionModel>();
    // The name equals the old one, yet "Name" is still expected below: replacing the model
    // announces the listed properties without comparing values, unlike the setters. Category is
    // not among them.
    replacement->SetName("Chase");
    chase.SetModel(replacement);
    EXPECT_EQ(notified_, (std::vector<std::string>{"Name", "Weight", "ActionExecutionMode", "HasNoTarget",
                                                   "EnableCachePerTarget", "KeepRunningUntilFinished",
                                                   "MaxRepeatCount"}));
    // The nested action list has to move to the new model as well. The replacement has no actions,
    // so rows left over from the old model would show up here.
    EXPECT_EQ(chase.GetActionListViewModel().GetModel(), replacement);
    EXPECT_TRUE(chase.GetActionListViewModel().GetItems().empty());
}

TEST_F(DecisionViewModels, ADecisionMadeThroughTheListResolvesTheIntelligencesNames) {
    OpenSkirmish();
    DecisionItemViewModel* added =
        Decisions().CreateItem(nullptr, Common::UI::ItemInfo(std::string("Guard")));
    ASSERT_NE(added, nullptr);
    ConsiderationListViewModelDecisionTab& considerations = added->GetConsiderationListViewModel();
    // This is the item of the considerations' own tab. The decision's row is expected to point at
    // this very object, not at a second view model for the same consideration.
    const auto& isNear = *ViewModel().GetConsiderationListViewModel().GetItemByName("IsNear");
    ConsiderationItemViewModelDecisionTab* reference = nullptr;
    ASSERT_TRUE(considerations.TryCreateItem(isNear.GetModel(), reference));
    // Resolving the name needs the intelligence's consideration list, so a decision created
    // through the list must be connected to it just as a loaded one is.
    EXPECT_EQ(reference->GetConsiderationViewModel(), &isNear);
    EXPECT_EQ(added->GetModel()->GetConsiderationNames(), std::vector<std::string>{"IsNear"});
    EXPECT_TRUE(added->GetModel()->GetRuntime()->HasConsideration("IsNear"));
    EXPECT_FALSE(considerations.TryCreateItem(isNear.GetModel(), reference)); // named once only
}

TEST_F(DecisionViewModels, AConsiderationRemovedInItsTabLeavesEveryDecisionAndEachListSaysSo) {
    OpenSkirmish();
    std::vector<std::string> heard;
    // Holds the handles until the test ends. `heard` is declared earlier and so outlives the
    // handlers that write to it.
    std::vector<Platform::Subscription> subscriptions;
    for (const auto& decision : Decisions().GetItems()) {
        // The decision's name is copied into the handler when subscribing, so the entry does not
        // depend on the decision's state at removal.
        subscriptions.push_back(decision->GetConsiderationListViewModel().ConsiderationRemoved().Subscribe(
            [&heard, name = decision->GetName()](ConsiderationItemViewModel* removed) {
                // The name is read inside the notification, so the removed item must still be
                // alive and named while its handlers run.
                heard.push_back(name + ":" + removed->GetName());
            }));
    }
    ConsiderationListViewModel& considerations = ViewModel().GetConsiderationListViewModel();
    ASSERT_TRUE(considerations.TryRemoveItem(considerations.GetItemByName("IsHurt")));

    // One entry for each of the five decisions that named the consideration, in a fixed order. A
    // list that stayed silent or spoke twice would break the comparison.
    EXPECT_EQ(heard, (std::vector<std::string>{"Chase:IsHurt", "Attack:IsHurt", "Flee:IsHurt", "Hide:IsHurt",
                                               "Rest:IsHurt"}));
    // Removal takes out the one name and leaves the rest: Hide keeps IsHandy, while Rest had no
    // other and ends up empty.
    EXPECT_EQ(Decision("Hide").GetModel()->GetConsiderationNames(), std::vector<std::string>{"IsHandy"});
    EXPECT_TRUE(Decision("Rest").GetConsiderationListViewModel().GetItems().empty());
    EXPECT_FALSE(Decision("Flee").GetModel()->GetRuntime()->HasConsideration("IsHurt"));
    EXPECT_FALSE(Mentions(asset_.GetSerializedModel(), "IsHurt"));
}

TEST_F(DecisionViewModels, ATargetFilterRenamedInItsTabIsReferredToByItsNewName) {
    OpenSkirmish();
    TargetFilterListViewModel& filters = ViewModel().GetTargetFilterListViewModel();
    // Taken before the rename and read after it, so the rename has to update this row in place.
    // Rebuilding the list would leave the reference dangling.
    TargetFilterItemViewModelDecisionTab& reference =
        *Decision("Hide").GetTargetFilterListViewModel().GetItems()[0];
    Watch(reference);
    ASSERT_TRUE(filters.TryRenameItem(filters.GetItemByName("Others"), "Strangers"));

    for (const char* name : {"Chase", "Attack", "Flee", "Hide"}) {
        const auto& names = Decision(name).GetModel()->GetTargetFilterNames();
        EXPECT_NE(std::find(names.begin(), names.end(), "Strangers"), names.end()) << name;
        EXPECT_TRUE(Decision(name).GetModel()->GetRuntime()->HasTargetFilter("Strangers")) << name;
    }
    EXPECT_EQ(reference.GetName(), "Strangers");
    // Looks for "Name" among the notifications instead of comparing the whole list, so other
    // notifications may accompany the rename.
    EXPECT_NE(std::find(notified_.begin(), notified_.end(), "Name"), notified_.end());
    EXPECT_FALSE(Mentions(asset_.GetSerializedModel(), "Others"));
}

TEST_F(DecisionViewModels, ADraggedRowMovesInTheDecisionTheRunningDecisionAndTheDocument) {
    OpenSkirmish();
    DecisionItemViewModel& chase = Decision("Chase");
    // The arguments are the old index, then the new one: row 1, IsHealthy, moves to 0 and IsNear
    // slides to 1. The model, the running decision and the document are checked separately because
    // each keeps its own order.
    chase.GetConsiderationListViewModel().NotifyItemIndexChanged(1, 0);
    EXPECT_EQ(chase.GetModel()->GetConsiderationNames(), (std::vector<std::string>{"IsHealthy", "IsNear"}));
    EXPECT_EQ(chase.GetModel()->GetRuntime()->GetConsiderations()[0].name, "IsHealthy");
    EXPECT_TRUE(Holds(asset_.GetSerializedModel(), "\"Considerations\":[\"IsHealthy\",\"IsNear\"]"));

    const std::shared_ptr<ActionModel> last = chase.GetModel()->GetActionList()[2];
    chase.GetActionListViewModel().NotifyItemIndexChanged(2, 0);
    EXPECT_EQ(chase.GetModel()->GetActionList()[0], last);
    // The running action is compared by address: the move has to carry the same object along, not
    // build another.
    EXPECT_EQ(chase.GetModel()->GetRuntimeActions()[0], last->GetRuntime().get());
    // Each drag makes one record. The list is not cleared after opening, so this also shows that
    // opening recorded nothing.
    EXPECT_EQ(asset_.records,
              (std::vector<std::string>{"Move Item: ConsiderationModel", "Move Item: ActionModel"}));
}

TEST_F(DecisionViewModels, AnAddedActionWakesOnALiveAgentOnly) {
    for (const bool runtime : {false, true}) {
        SCOPED_TRACE(runtime);
        OpenSkirmish(runtime);
        ActionListViewModel& actions = Decision("Rest").GetActionListViewModel();
        ActionItemViewModel* added = actions.CreateItem(&Platform::TypeOf<Lib::Wait>());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->GetTypeName(), "Wait");
        EXPECT_EQ(added->GetModel()->GetId().size(), 36u);
        // Rest opens with three actions, and the new one is appended as the fourth. The assertion
        // stops the test before index 3 is read from a shorter list.
        ASSERT_EQ(Decision("Rest").GetModel()->GetRuntimeActions().size(), 4u);
        // An action added to a live agent missed the agent's own awakening, so it has to be woken
        // on being added; in edit mode it must stay asleep.
        EXPECT_EQ(Decision("Rest").GetModel()->GetRuntimeActions()[3]->IsAwakened(), runtime);
        EXPECT_FALSE(actions.TryRenameItem(added, "Named"));
        // Closed inside the loop so that the second pass opens the asset afresh in the other mode.
        controller_.CloseEditor();
    }
    // An item without a model still answers, with "None".
    EXPECT_EQ(ActionItemViewModel().GetTypeName(), "None");
}

TEST_F(DecisionViewModels, ADecisionRemovedOrRenamedLeavesNoNameInTheDecisionMakers) {
    OpenSkirmish();
    ASSERT_TRUE(Decisions().TryRenameItem(&Decision("Chase"), "Pursue"));
    ASSERT_TRUE(Decisions().TryRemoveItem(&Decision("Hide")));
    // Read after both edits, so a single text has to be free of both old names.
    const std::string stored = asset_.GetSerializedModel();
    EXPECT_FALSE(Mentions(stored, "Chase"));
    EXPECT_FALSE(Mentions(stored, "Hide"));
    // The rename replaces the name in place: Pursue takes Chase's position ahead of Attack, so the
    // order of the decisions survives.
    EXPECT_EQ(Model().GetDecisionMakers().GetItemByName("Fight")->GetDecisionNames(),
              (std::vector<std::string>{"Pursue", "Attack"}));
    EXPECT_EQ(Model().GetDecisionMakers().GetItemByName("Survive")->GetDecisionNames(),
              (std::vector<std::string>{"Flee", "Rest"}));
}

TEST_F(DecisionViewModels, ActionsFollowTheirBlackboardVariable) {
    OpenSkirmish();
    const std::shared_ptr<ActionModel> action = Decision("Chase").GetModel()->GetActionList()[0];
    // Starts as the constant 1.0; the flag and the name then turn it into a reference to the
    // Health variable.
    Common::VariableReference<float> reference = 1.0f;
    reference.SetIsBlackboardReference(true);
    reference.SetName("Health");
    action->SetValue("WaitTime", Platform::Value::From(reference));
    // This one running action is examined after the rename and again after the removal, so both
    // have to reach the existing object.
    auto* wait = dynamic_cast<Lib::Wait*>(action->GetRuntime().get());
    ASSERT_NE(wait, nullptr);

    BlackboardViewModel& blackboard = ViewModel().GetBlackboardViewModel();
    ASSERT_TRUE(blackboard.TryRenameItem(blackboard.GetItemByName("Health"), "Vigour"));
    EXPECT_EQ(wait->waitTime.GetName(), "Vigour");
    EXPECT_TRUE(Mentions(asset_.GetSerializedModel(), "Vigour"));
    ASSERT_TRUE(blackboard.TryRemoveItem(blackboard.GetItemByName("Vigour")));
    EXPECT_EQ(wait->waitTime.GetName(), "");
    EXPECT_FALSE(Mentions(asset_.GetSerializedModel(), "Vigour"));
}

} // namespace Vantorel::Cognara::UI
