/*
 * Builds a decision's action section in code and connects it to the bound `DecisionItemViewModel`.
 * Loading creates the controls once and keeps a handle to each; later steps go through those
 * handles and skip a control that is absent. User edits reach the item through `ValueChanged`
 * subscriptions. Values come back through data bindings for the toggle and the repeat count, but
 * by explicit copying for the execution mode. The list and the type creator receive the item's
 * action list, and `InitSubView` needs the loaded list.
 */
#include "vantorel/editor/decisions/DecisionEditorViews.h"

#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/ui/views/ElementExtension.h"

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::BindingMode;

namespace {

constexpr std::int32_t NumberMaxLength = 1000;

// An action type with a Category attribute sorts, and shows, by it.
const TypeChoiceRules& ActionChoiceRules() {
    // Built on the first call and then shared by formatting and comparing, so that a type's label
    // and its position in the popup follow the same rule.
    static const TypeChoiceRules rules{TypeChoiceRules::CategoryRule::HasAttribute, {}, {}};
    return rules;
}

} // namespace

// ---- The action type creator

ActionItemCreatorViewDecisionTab::ActionItemCreatorViewDecisionTab() {
    baseType_ = &Platform::TypeOf<ActionTask>();
}

std::string ActionItemCreatorViewDecisionTab::FormatListItem(const Platform::Type* type) const {
    return TypeChoiceOrder::FormatListItem(type, ActionChoiceRules());
}

int ActionItemCreatorViewDecisionTab::CompareChoices(const Platform::Type* a, const Platform::Type* b) const {
    return TypeChoiceOrder::Compare(a, b, ActionChoiceRules());
}

// ---- The action container

void ActionContainerViewDecisionTab::OnLoadVisualAssetFailed() {
    CognaraViewMemberOf::OnLoadVisualAssetFailed();
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Actions"));

    auto& keepRunning =
        foldout.Add(std::make_unique<Platform::Toolkit::Toggle>("Keep Running Until Finished"));
    keepRunning.SetTooltip("Prevent the agent from making a new decision while the action list is running");
    keepRunningToggle_ = &keepRunning;
    // The handler asks for the view model when the change arrives and captures no item. One
    // subscription therefore serves whichever decision is bound, and a change with none bound is
    // dropped.
    subscriptions_.push_back(
        keepRunning.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
            if (DecisionItemViewModel* item = GetViewModel()) {
                item->SetKeepRunningUntilFinished(change.newValue);
            }
        }));

    auto& maxRepeatCount =
        foldout.Add(std::make_unique<Platform::Toolkit::IntegerField>("Max Repeat Count", NumberMaxLength));
    maxRepeatCount.SetDelayed(true);
    maxRepeatCount.SetTooltip(
        "The number of times to repeat the action list. Note: if MaxRepeatCount <= 0 it "
        "will be repeated forever");
    maxRepeatCountField_ = &maxRepeatCount;
    subscriptions_.push_back(maxRepeatCount.ValueChanged().Subscribe(
        [this](const Platform::Toolkit::ChangeEvent<std::int32_t>& change) {
            if (DecisionItemViewModel* item = GetViewModel()) {
                item->SetMaxRepeatCount(change.newValue);
            }
        }));

    auto& reorderable = foldout.Add(CreateReorderableToggle());
    reorderable.GetStyle().borderColor = Platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
    reorderable.GetStyle().paddingTop = 5.0f;
    reorderableToggle_ = &reorderable;
    subscriptions_.push_back(
        reorderable.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
            // Goes to the list view and leaves the decision untouched. The list is created further
            // down, so it is looked up through its handle at the time of the change.
            if (ActionListViewDecisionTab* list = listView_.Get()) {
                list->SetReorderable(change.newValue);
            }
        }));

    auto& list = foldout.Add(Common::UI::CreateView<ActionListViewDecisionTab>());
    list.GetStyle().marginTop = 5.0f;
    list.GetStyle().marginBottom = 5.0f;
    listView_ = &list;

    auto& mode =
        foldout.Add(std::make_unique<Platform::Toolkit::EnumField>(Platform::TypeOf<ActionExecutionMode>()));
    // The field carries its value as a 64-bit integer, hence the cast here and the reverse cast in
    // the handler. Sequence is only the starting value; `UpdateExecutionModeField` replaces it
    // with the item's own mode.
    mode.SetValueWithoutNotify(static_cast<std::int64_t>(ActionExecutionMode::Sequence));
    mode.GetStyle().marginTop = 10.0f;
    mode.GetStyle().marginBottom = 10.0f;
    executionModeField_ = &mode;
    subscriptions_.push_back(
        mode.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<std::int64_t>& change) {
            if (DecisionItemViewModel* item = GetViewModel()) {
                item->SetActionExecutionMode(static_cast<ActionExecutionMode>(change.newValue));
            }
        }));

    auto& creator = foldout.Add(Common::UI::CreateView<ActionItemCreatorViewDecisionTab>());
    creator.GetStyle().marginTop = 10.0f;
    creatorView_ = &creator;
}

void ActionContainerViewDecisionTab::InitSubView(DecisionSubView* subView) {
    // Stored ahead of the early return, so `GetSubView` reports it even when there is no list.
    subView_ = subView;
    ActionListViewDecisionTab* list = listView_.Get();
    // The list comes from `OnLoadVisualAssetFailed`; called before that, this method neither
    // passes the sub pane on nor subscribes to the list.
    if (list == nullptr) {
        return;
    }
    list->InitSubView(subView);
    // The mode field's visibility depends on the number of actions, so it is worked out again
    // whenever that number changes. Going from one action to two shows the field, and going back
    // to one hides it.
    subscriptions_.push_back(list->ItemAdded().Subscribe(
        [this](ActionItemViewModel*) { UpdateExecutionModeFieldDisplay(GetViewModel()); }));
    subscriptions_.push_back(list->ItemRemoved().Subscribe(
        [this](ActionItemViewModel*) { UpdateExecutionModeFieldDisplay(GetViewModel()); }));
}

void ActionContainerViewDecisionTab::OnUpdateView(DecisionItemViewModel* item) {
    CognaraViewMemberOf::OnUpdateView(item);
    // List and creator must share one action list, so that a type added by the creator appears in
    // the list above it. Without an item both are handed null.
    ActionListViewModel* actions = item != nullptr ? &item->GetActionListViewModel() : nullptr;
    if (auto* list = listView_.Get()) {
        list->UpdateView(actions);
    }
    if (auto* creator = creatorView_.Get()) {
        creator->UpdateView(actions);
    }
}

void ActionContainerViewDecisionTab::OnRootViewChanged(CognaraView* root) {
    CognaraViewMemberOf::OnRootViewChanged(root);
    if (auto* list = listView_.Get()) {
        list->SetRootView(root);
    }
    if (auto* creator = creatorView_.Get()) {
        creator->SetRootView(root);
    }
}

void ActionContainerViewDecisionTab::OnRefreshView(DecisionItemViewModel* item) {
    CognaraViewMemberOf::OnRefreshView(item);
    if (auto* toggle = keepRunningToggle_.Get()) {
        // Bound towards the control only; the way back to the item is the subscription made at
        // load. The same holds for the repeat count.
        ElementExtension::SetDataBinding(*toggle, "value", "KeepRunningUntilFinished", BindingMode::ToTarget);
    }
    if (auto* field = maxRepeatCountField_.Get()) {
        ElementExtension::SetDataBinding(*field, "value", "MaxRepeatCount", BindingMode::ToTarget);
    }
    // The mode has no binding, so it is copied by hand here and again in `OnModelChanged`.
    UpdateExecutionModeField(item);
}

void ActionContainerViewDecisionTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (auto* toggle = keepRunningToggle_.Get()) {
        // Undoes what `OnRefreshView` bound. The `ValueChanged` subscriptions stay, because they
        // are made once at load and not per item.
        toggle->ClearBindings();
    }
    if (auto* field = maxRepeatCountField_.Get()) {
        field->ClearBindings();
    }
}

void ActionContainerViewDecisionTab::OnModelChanged(Common::IModel* newModel) {
    CognaraViewMemberOf::OnModelChanged(newModel);
    // With a null model the mode field keeps its value and its visibility.
    if (newModel != nullptr) {
        UpdateExecutionModeField(GetViewModel());
    }
}

void ActionContainerViewDecisionTab::UpdateExecutionModeField(DecisionItemViewModel* item) {
    // A null item skips the value but still reaches the display update below, which hides the
    // field.
    if (auto* field = executionModeField_.Get(); field != nullptr && item != nullptr) {
        // Set without notifying, so that showing the item's mode does not come back through
        // `ValueChanged` as a user edit.
        field->SetValueWithoutNotify(static_cast<std::int64_t>(item->GetActionExecutionMode()));
    }
    UpdateExecutionModeFieldDisplay(item);
}

// The mode matters only when there is more than one action to run.
void ActionContainerViewDecisionTab::UpdateExecutionModeFieldDisplay(DecisionItemViewModel* item) {
    if (auto* field = executionModeField_.Get()) {
        // The null test comes first and guards the access to the list. No item, no actions or one
        // action hides the field; two or more show it.
        ElementExtension::SetDisplay(*field,
                                     item != nullptr && item->GetActionListViewModel().GetItems().size() > 1);
    }
}

} // namespace Vantorel::Cognara::UI
