/*
 * Shows a decision's actions and target filters in two foldouts whose fields are disabled, so
 * their values come from the view model through one-way bindings. Both container views build their
 * controls once in the constructor, keep handles to them, and pass the view model, the root view
 * and the sub view on to a nested list. Selecting a row shows its detail in the sub view given
 * through InitSubView, and the detail's Hidden event clears the selection again. Which fields are
 * visible is worked out from the repeat maximum, the number of actions and the no-target flag.
 */
#include "vantorel/editor/intelligence/ActionTargetFilterViewsIntelligenceTab.h"

#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/intelligence/DecisionViewsIntelligenceTab.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/ui/views/ElementExtension.h"

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::BindingMode;

ActionListViewIntelligenceTab::ActionListViewIntelligenceTab() {
    LoadStyleSheet(LoomworkResourcePaths::StatusListView);
}

void ActionListViewIntelligenceTab::RegisterColumns(Platform::Toolkit::MultiColumnListControl& listView) {
    RegisterNameColumn(listView);
    RegisterTargetColumn(listView);
    RegisterControlsColumn(listView);
}

std::unique_ptr<ActionListViewIntelligenceTab::NameCell> ActionListViewIntelligenceTab::MakeCellName() {
    return Common::UI::CreateView<ActionNameItemViewIntelligenceTab>();
}

// The cell stays an empty element, because actions are changed in the Decision tab and a row here
// has nothing to operate.
std::unique_ptr<Platform::Toolkit::Element> ActionListViewIntelligenceTab::MakeCellControls() {
    return std::make_unique<Platform::Toolkit::Element>();
}

// The target belongs to the decision and not to the single action, so the rows share the
// decision's context as data source. It is set after the base call, so that it is the source the
// cell is left with. Without a view model the cell keeps what the base gave it.
void ActionListViewIntelligenceTab::BindCellTarget(Platform::Toolkit::Element& element, std::int32_t index) {
    MainTypeTargetScoreListView::BindCellTarget(element, index);
    if (const ActionListViewModelIntelligenceTab* list = GetViewModel()) {
        element.SetDataSource(list->GetDecisionContextViewModel());
    }
}

void ActionListViewIntelligenceTab::OnInitSubView(DecisionSubViewIntelligenceTab* subView) {
    MainTypeTargetScoreListView::OnInitSubView(subView);
    // Both the sub view and its action view may be null; the list then works without following a
    // detail.
    if (auto* detail = subView != nullptr ? subView->GetActionView() : nullptr) {
        // Once the detail is hidden, a row still marked as selected would point to something no
        // longer on screen.
        detailHidden_ = detail->Hidden().Subscribe([this] { ClearSelection(); });
    }
}

void ActionListViewIntelligenceTab::OnSelectionChanged(std::span<Platform::Object* const> /*items*/) {
    // The event's items are ignored in favour of GetSelectedItem, which gives the typed item that
    // the show function takes. The two member pointers are what sets this apart from the target
    // filter list, which uses the same helper.
    ShowSelectedDetail(GetSubView(), GetSelectedItem(), &DecisionSubViewIntelligenceTab::ShowActionEditorView,
                       &DecisionSubViewIntelligenceTab::HideActionEditorView);
}

// The order of the Add calls is the order of the controls in the foldout. The fields are disabled
// as they are created, and the handles stored here are what the later update methods work through.
ActionContainerViewIntelligenceTab::ActionContainerViewIntelligenceTab() {
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Actions"));
    auto& keepRunning =
        foldout.Add(std::make_unique<Platform::Toolkit::Toggle>("Keep Running Until Finished"));
    keepRunning.SetTooltip("Prevent the agent from making a new decision while the action list is running");
    keepRunning.SetEnabled(false);
    keepRunningUntilFinishedToggle_ = &keepRunning;

    auto& maxRepeatCount =
        foldout.Add(std::make_unique<Platform::Toolkit::IntegerField>("Max Repeat Count", 1000));
    maxRepeatCount.SetTooltip(
        "The number of times to repeat the action list. Note: if MaxRepeatCount <= 0 it "
        "will be repeated forever");
    maxRepeatCount.SetEnabled(false);
    maxRepeatCountField_ = &maxRepeatCount;
    // The current count is worth showing only beside a limit, so its visibility is worked out
    // again whenever the limit changes, including when the binding brings in a new one.
    maxRepeatCountChanged_ =
        maxRepeatCount.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<std::int32_t>&) {
            UpdateCurrentRepeatCountFieldDisplay();
        });

    auto& currentRepeatCount =
        foldout.Add(std::make_unique<Platform::Toolkit::IntegerField>("Current Repeat Count", 1000));
    currentRepeatCount.SetEnabled(false);
    currentRepeatCount.SetTooltip("The number of times the action list has been run");
    currentRepeatCountField_ = &currentRepeatCount;

    auto& list = foldout.Add(Common::UI::CreateView<ActionListViewIntelligenceTab>());
    list.GetStyle().marginTop = 5.0f;
    list.GetStyle().marginBottom = 5.0f;
    listView_ = &list;

    auto& executionMode =
        foldout.Add(std::make_unique<Platform::Toolkit::EnumField>(Platform::TypeOf<ActionExecutionMode>()));
    // Gives the enum field a starting value without a change event; the real mode is set in
    // UpdateExecutionModeField once there is a view model.
    executionMode.SetValueWithoutNotify(0);
    executionMode.GetStyle().marginTop = 10.0f;
    executionMode.SetEnabled(false);
    executionModeField_ = &executionMode;
    // Both visibilities are set once here, before any event arrives. With no view model there are
    // no actions to count, so the execution mode field starts hidden.
    UpdateCurrentRepeatCountFieldDisplay();
    UpdateExecutionModeFieldDisplay();
}

void ActionContainerViewIntelligenceTab::InitSubView(DecisionSubViewIntelligenceTab* subView) {
    ActionListViewIntelligenceTab* list = listView_.Get();
    if (list == nullptr) {
        return;
    }
    list->InitSubView(subView);
    // The list view reports its own additions and removals, and both can cross the limit of one
    // action: going from two actions to one hides the execution mode, going back to two shows it.
    listItemAdded_ = list->ItemAdded().Subscribe(
        [this](ActionItemViewModelIntelligenceTab*) { UpdateExecutionModeFieldDisplay(); });
    listItemRemoved_ = list->ItemRemoved().Subscribe(
        [this](ActionItemViewModelIntelligenceTab*) { UpdateExecutionModeFieldDisplay(); });
}

// The view model is dereferenced without a check, so it must not be null here. Its action list may
// be null and is handed to the list view as it is.
void ActionContainerViewIntelligenceTab::OnRefreshView(DecisionItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    if (ActionListViewIntelligenceTab* list = listView_.Get()) {
        list->UpdateView(viewModel->GetActionListViewModel());
    }
    UpdateCurrentRepeatCountField(*viewModel);
    UpdateExecutionModeField(*viewModel);
    if (Platform::Toolkit::Toggle* toggle = keepRunningUntilFinishedToggle_.Get()) {
        ElementExtension::SetDataBinding(*toggle, "value", "KeepRunningUntilFinished", BindingMode::ToTarget);
    }
    if (Platform::Toolkit::IntegerField* field = maxRepeatCountField_.Get()) {
        ElementExtension::SetDataBinding(*field, "value", "MaxRepeatCount", BindingMode::ToTarget);
    }
}

void ActionContainerViewIntelligenceTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (Platform::Toolkit::Toggle* toggle = keepRunningUntilFinishedToggle_.Get()) {
        toggle->ClearBindings();
    }
    if (Platform::Toolkit::IntegerField* field = maxRepeatCountField_.Get()) {
        field->ClearBindings();
    }
}

void ActionContainerViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    // The nested list view is told of the root view by hand, as it is a member view of its own.
    if (ActionListViewIntelligenceTab* list = listView_.Get()) {
        list->SetRootView(rootView);
    }
}

// An action added in the Decision tab joins the mirror without ItemAdded, so the list view hears nothing.
void ActionContainerViewIntelligenceTab::OnRegisterViewModelEvents(
    DecisionItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnRegisterViewModelEvents(viewModel);
    // The subscription belongs to this view model's list, so it is made anew for the next view
    // model and dropped in OnUnregisterViewModelEvents. Otherwise a list no longer shown could
    // still trigger updates here.
    if (ActionListViewModelIntelligenceTab* actions = viewModel->GetActionListViewModel()) {
        actionMirrored_ = actions->ItemMirrored().Subscribe(
            [this](ActionItemViewModelIntelligenceTab*) { UpdateExecutionModeFieldDisplay(); });
    }
}

void ActionContainerViewIntelligenceTab::OnUnregisterViewModelEvents(
    DecisionItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnUnregisterViewModelEvents(viewModel);
    actionMirrored_.Reset();
}

void ActionContainerViewIntelligenceTab::UpdateCurrentRepeatCountField(
    DecisionItemViewModelIntelligenceTab& viewModel) {
    if (Platform::Toolkit::IntegerField* field = currentRepeatCountField_.Get()) {
        // The value is written at once and the binding then carries later changes.
        field->SetValue(viewModel.GetCurrentRepeatCount());
        ElementExtension::SetDataBinding(*field, "value", "CurrentRepeatCount", BindingMode::ToTarget);
    }
    UpdateCurrentRepeatCountFieldDisplay();
}

void ActionContainerViewIntelligenceTab::UpdateExecutionModeField(
    DecisionItemViewModelIntelligenceTab& viewModel) {
    if (Platform::Toolkit::EnumField* field = executionModeField_.Get()) {
        // EnumField holds its value as an integer, hence the cast; the field itself was created
        // for the same enum type.
        field->SetValue(static_cast<std::int64_t>(viewModel.GetActionExecutionMode()));
        ElementExtension::SetDataBinding(*field, "value", "ActionExecutionMode", BindingMode::ToTarget);
    }
    UpdateExecutionModeFieldDisplay();
}

// Reads the maximum from the field and not from the view model, so the result follows what is on
// screen. A maximum of 3 shows the current count; 0 or -1, which repeat for ever, hide it, as does
// a missing maximum field.
void ActionContainerViewIntelligenceTab::UpdateCurrentRepeatCountFieldDisplay() {
    const Platform::Toolkit::IntegerField* maxField = maxRepeatCountField_.Get();
    if (Platform::Toolkit::IntegerField* field = currentRepeatCountField_.Get()) {
        ElementExtension::SetDisplay(*field, maxField != nullptr && maxField->GetValue() > 0);
    }
}

// Counts the view model's items, so mirrored actions are included even though the list view did
// not report them. None or one gives false and hides the field, two give true. A missing view
// model or list hides it too.
void ActionContainerViewIntelligenceTab::UpdateExecutionModeFieldDisplay() {
    const DecisionItemViewModelIntelligenceTab* viewModel = GetViewModel();
    const ActionListViewModelIntelligenceTab* actions =
        viewModel != nullptr ? viewModel->GetActionListViewModel() : nullptr;
    if (Platform::Toolkit::EnumField* field = executionModeField_.Get()) {
        ElementExtension::SetDisplay(*field, actions != nullptr && actions->GetItems().size() > 1);
    }
}

std::unique_ptr<TargetFilterListViewIntelligenceTab::NameCell>
TargetFilterListViewIntelligenceTab::MakeCellName() {
    return Common::UI::CreateView<TargetFilterNameItemViewIntelligenceTab>();
}

std::unique_ptr<Platform::Toolkit::Element> TargetFilterListViewIntelligenceTab::MakeCellControls() {
    return std::make_unique<Platform::Toolkit::Element>();
}

void TargetFilterListViewIntelligenceTab::OnInitSubView(DecisionSubViewIntelligenceTab* subView) {
    MainBasicListView::OnInitSubView(subView);
    if (TargetFilterViewDecisionTab* detail = subView != nullptr ? subView->GetTargetFilterView() : nullptr) {
        // Same rule as in the action list: when the detail goes away, so does the selection.
        detailHidden_ = detail->Hidden().Subscribe([this] { ClearSelection(); });
    }
}

void TargetFilterListViewIntelligenceTab::OnSelectionChanged(std::span<Platform::Object* const> /*items*/) {
    ShowSelectedDetail(GetSubView(), GetSelectedItem(), &DecisionSubViewIntelligenceTab::ShowTargetFilterView,
                       &DecisionSubViewIntelligenceTab::HideTargetFilterView);
}

TargetFilterContainerViewIntelligenceTab::TargetFilterContainerViewIntelligenceTab() {
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Target Filters"));
    auto& toggle = foldout.Add(std::make_unique<Platform::Toolkit::Toggle>("Has No Target"));
    toggle.SetEnabled(false);
    hasNoTargetToggle_ = &toggle;
    // The user cannot operate the disabled toggle; its changes come from the binding made in
    // OnRefreshView. A change to true hides the container, a change to false shows it.
    hasNoTargetChanged_ =
        toggle.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
            if (Platform::Toolkit::Element* container = container_.Get()) {
                ElementExtension::SetDisplay(*container, !change.newValue);
            }
        });
    // The list sits in an element of its own so that it can be hidden while the toggle above it
    // stays visible.
    auto& container = foldout.Add(std::make_unique<Platform::Toolkit::Element>());
    container_ = &container;
    auto& list = container.Add(Common::UI::CreateView<TargetFilterListViewIntelligenceTab>());
    list.GetStyle().marginTop = 5.0f;
    listView_ = &list;
}

void TargetFilterContainerViewIntelligenceTab::InitSubView(DecisionSubViewIntelligenceTab* subView) {
    if (TargetFilterListViewIntelligenceTab* list = listView_.Get()) {
        list->InitSubView(subView);
    }
}

void TargetFilterContainerViewIntelligenceTab::OnUpdateView(DecisionItemViewModel* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    if (TargetFilterListViewIntelligenceTab* list = listView_.Get()) {
        // Done here and not in OnRefreshView because this method also handles a null view model:
        // the list is then given null and lets go of the former decision's filters.
        list->UpdateView(viewModel != nullptr ? &viewModel->GetTargetFilterListViewModel() : nullptr);
    }
}

void TargetFilterContainerViewIntelligenceTab::OnRefreshView(DecisionItemViewModel* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    if (Platform::Toolkit::Toggle* toggle = hasNoTargetToggle_.Get()) {
        ElementExtension::SetDataBinding(*toggle, "value", "HasNoTarget", BindingMode::ToTarget);
    }
}

void TargetFilterContainerViewIntelligenceTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (Platform::Toolkit::Toggle* toggle = hasNoTargetToggle_.Get()) {
        toggle->ClearBindings();
    }
}

void TargetFilterContainerViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (TargetFilterListViewIntelligenceTab* list = listView_.Get()) {
        list->SetRootView(rootView);
    }
}

} // namespace Vantorel::Cognara::UI
