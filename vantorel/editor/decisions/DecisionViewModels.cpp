/*
 * Turns edits of a decision into undo records and keeps its dependents in step. A setter hands
 * RecordChange three things: whether the edit changes nothing, a description, and a closure that
 * writes the model. The item passes its model, root and initialisation on to its three lists, and
 * renamed or removed blackboard variables reach its model through FollowVariable. The list side
 * works by name: after the base class has removed or renamed a decision, the change is repeated in
 * each decision maker.
 */
#include "vantorel/editor/decisions/DecisionViewModels.h"

#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/ui/lists/ModelFactory.h"

#include <cmath>

namespace Vantorel::Cognara::UI {

namespace {

constexpr float WeightTolerance = 1e-5f;

// Two owners on purpose: the category's record is named after the item, the others after the
// decision.
constexpr SettingRecordNames decisionRecords{
    "DecisionViewModel Name Changed: ",
    "DecisionItemViewModel Category Changed: ",
    "DecisionViewModel HasNoTarget Changed: ",
    "DecisionViewModel EnableCachePerTarget Changed: ",
};

// Null when there is no root or the root has no model, so callers must test the result. The
// pointer is borrowed from the root's model and must not be kept.
DecisionMakerContainerModel* DecisionMakersOf(const CognaraViewModel* root) {
    const auto& model = root != nullptr ? root->GetModel() : nullptr;
    return model ? &model->GetDecisionMakers() : nullptr;
}

} // namespace

DecisionItemViewModel::DecisionItemViewModel()
    : ScoringMemberItemViewModel(decisionRecords)
    , actionListViewModel_(std::make_unique<ActionListViewModel>())
    , targetFilterListViewModel_(std::make_unique<TargetFilterListViewModelDecisionTab>())
    , considerationListViewModel_(std::make_unique<ConsiderationListViewModelDecisionTab>()) {
}

DecisionItemViewModel::~DecisionItemViewModel() = default;

// ---- Properties

float DecisionItemViewModel::GetWeight() const {
    return GetModel() ? GetModel()->GetWeight() : 0.0f;
}

void DecisionItemViewModel::SetWeight(float weight) {
    // The closure below copies this pointer, although it is a reference here, so it still targets
    // the same model if the item is given another one later.
    const ModelPtr& model = GetModel();
    // True in the first argument means nothing to record. The null test must come first, because
    // the comparison dereferences the model.
    RecordChange(
        !model || std::abs(weight - model->GetWeight()) < WeightTolerance,
        "DecisionItemViewModel Weight Changed: " + RecordText(weight),
        [model, weight] { model->SetWeight(weight); }, "Weight");
}

bool DecisionItemViewModel::GetKeepRunningUntilFinished() const {
    return GetModel() && GetModel()->GetKeepRunningUntilFinished();
}

void DecisionItemViewModel::SetKeepRunningUntilFinished(bool keep) {
    const ModelPtr& model = GetModel();
    RecordChange(!model || keep == model->GetKeepRunningUntilFinished(),
                 "DecisionViewModel KeepRunningUntilFinished Changed: " + RecordText(keep),
                 [model, keep] { model->SetKeepRunningUntilFinished(keep); }, {});
}

std::int32_t DecisionItemViewModel::GetMaxRepeatCount() const {
    return GetModel() ? GetModel()->GetMaxRepeatCount() : 0;
}

void DecisionItemViewModel::SetMaxRepeatCount(std::int32_t count) {
    const ModelPtr& model = GetModel();
    RecordChange(!model || count == model->GetMaxRepeatCount(),
                 "DecisionViewModel MaxRepeatCount Changed: " + RecordText(count),
                 [model, count] { model->SetMaxRepeatCount(count); }, {});
}

ActionExecutionMode DecisionItemViewModel::GetActionExecutionMode() const {
    return GetModel() ? GetModel()->GetActionExecutionMode() : ActionExecutionMode::Sequence;
}

void DecisionItemViewModel::SetActionExecutionMode(ActionExecutionMode mode) {
    const ModelPtr& model = GetModel();
    // Read once, outside the closure, which carries the result along with the mode instead of
    // asking the item again.
    const bool awake = IsRuntime();
    RecordChange(
        !model || mode == model->GetActionExecutionMode(),
        "DecisionViewModel ActionsExecutionMode Changed: " + RecordText(mode),
        [model, mode, awake] { model->SetActionsExecutionMode(mode, awake); }, "ActionExecutionMode");
}

ItemPropertyTable DecisionItemViewModel::GetOwnProperties() const {
    using Self = DecisionItemViewModel;
    // Static, so that a table referring to these elements stays valid after the return. The names
    // must match the strings passed to RecordChange and Notify.
    static constexpr ItemProperty properties[] = {
        ServeProperty<&Self::GetWeight, &Self::SetWeight>("Weight"),
        ServeProperty<&Self::GetKeepRunningUntilFinished, &Self::SetKeepRunningUntilFinished>(
            "KeepRunningUntilFinished"),
        ServeProperty<&Self::GetMaxRepeatCount, &Self::SetMaxRepeatCount>("MaxRepeatCount"),
        ServeProperty<&Self::GetActionExecutionMode, &Self::SetActionExecutionMode>("ActionExecutionMode"),
    };
    return properties;
}

// ---- The owned lists

void DecisionItemViewModel::OnDeinit() {
    actionListViewModel_->Deinit();
    targetFilterListViewModel_->Deinit();
    considerationListViewModel_->Deinit();
}

void DecisionItemViewModel::OnInit(const ModelPtr& model) {
    // All three lists take the decision itself as their model, not a container inside it.
    actionListViewModel_->Init(model);
    targetFilterListViewModel_->Init(model);
    considerationListViewModel_->Init(model);
}

void DecisionItemViewModel::OnModelChanged(const ModelPtr& newModel) {
    // The lists switch first, and for a null model too, so none of them keeps the old decision.
    // Only the notifications are skipped for null.
    actionListViewModel_->SetModel(newModel);
    targetFilterListViewModel_->SetModel(newModel);
    considerationListViewModel_->SetModel(newModel);
    if (!newModel) {
        return;
    }
    // Sent without comparing old and new values. KeepRunningUntilFinished and MaxRepeatCount are
    // included here, although their setters pass no property name.
    for (const char* property : {"Name", "Weight", "ActionExecutionMode", "HasNoTarget",
                                 "EnableCachePerTarget", "KeepRunningUntilFinished", "MaxRepeatCount"}) {
        Notify(property);
    }
}

void DecisionItemViewModel::OnRootViewModelChanged(CognaraViewModel* root) {
    actionListViewModel_->SetRootViewModel(root);
    targetFilterListViewModel_->SetRootViewModel(root);
    considerationListViewModel_->SetRootViewModel(root);
}

void DecisionItemViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    variables_.Stop();
}

// The actions' references follow under a record of their own, so that the stored document does.
void DecisionItemViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    // The callback holds a bare this, so it must not outlive the item. The root is dereferenced
    // unchecked and must not be null.
    variables_.Start(
        root->GetBlackboardViewModel(),
        [this](const std::string& oldName, const std::string& newName) { FollowVariable(oldName, newName); });
}

// A rename from "Health" to "Hp" is recorded as "DecisionViewModel VariableReference Changed: Hp";
// for a removal, nothing follows the colon. The record is requested whether or not an action uses
// the variable.
void DecisionItemViewModel::FollowVariable(const std::string& oldName, const std::string& newName) {
    if (const ModelPtr model = GetModel()) {
        Record("DecisionViewModel VariableReference Changed: " + newName,
               [&] { model->SetVariableReference(oldName, newName); });
    }
}

// ---- The list

DecisionListViewModel::ItemModelPtr DecisionListViewModel::CreateModel(const Platform::Type* runtimeType) {
    ItemModelPtr model = ContainerViewModel::CreateModel(runtimeType);
    const CognaraViewModel* root = GetRootViewModel();
    // Without a root model the new decision is still returned, but with neither container set. The
    // containers are passed by address and belong to the root's model.
    if (model && root != nullptr && root->GetModel()) {
        model->SetConsiderationContainer(&root->GetModel()->GetConsiderations());
        model->SetTargetFilterContainer(&root->GetModel()->GetTargetFilters());
    }
    return model;
}

bool DecisionListViewModel::TryRemoveModelWithoutRecord(const ItemModelPtr& model) {
    // Copied before the removal, because the decision makers are searched only afterwards and need
    // the name as well as the model's address.
    const std::string name = model ? model->GetName() : std::string();
    // A refused removal returns here, before any decision maker is touched.
    if (!ContainerViewModel::TryRemoveModelWithoutRecord(model)) {
        return false;
    }
    if (DecisionMakerContainerModel* makers = DecisionMakersOf(GetRootViewModel())) {
        for (const auto& maker : makers->GetItems()) {
            maker->TryRemoveDecision(name, model.get());
        }
    }
    return true;
}

bool DecisionListViewModel::TryRenameItem(DecisionItemViewModel* item, const std::string& newName) {
    // Must be read before the base class renames the item; afterwards GetName would give the new
    // name and the decision makers could not be matched.
    const std::string oldName = item != nullptr ? item->GetName() : std::string();
    if (!ContainerViewModel::TryRenameItem(item, newName)) {
        return false;
    }
    DecisionMakerContainerModel* makers = DecisionMakersOf(GetRootViewModel());
    if (makers != nullptr) {
        // Renaming "Attack" to "Strike" calls TryChangeDecisionName("Attack", "Strike") on each
        // maker. The results are ignored, so a maker that does not use the decision cannot make
        // the rename fail.
        Record("Rename Item: DecisionModel", [&] {
            for (const auto& maker : makers->GetItems()) {
                maker->TryChangeDecisionName(oldName, newName);
            }
        });
    }
    return true;
}

} // namespace Vantorel::Cognara::UI
