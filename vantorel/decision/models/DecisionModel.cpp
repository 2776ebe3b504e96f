/*
 * Turns a decision's settings, names and action models into one runtime decision and keeps both
 * sides in step during edits. GetRuntime builds, on first use, a repeater around a composite of
 * the actions' tasks, then adds the considerations and target filters found by name. A task is
 * owned either by its action model or by a composite; TakeTask and ReturnTask move it between
 * them. runtimeActions_ lists the taken tasks without owning them and may be shorter than
 * actions_. Edits that need the runtime build it before they change a list, so a first build sees
 * the old state.
 */
#include "vantorel/decision/models/DecisionModel.h"

#include "vantorel/common/persistence/ItemContainerConverter.h"
#include "vantorel/decision/models/AfterReadConverter.h"
#include "vantorel/decision/tasks/Parallel.h"
#include "vantorel/decision/tasks/Repeater.h"
#include "vantorel/decision/tasks/Sequencer.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vantorel::Cognara {

namespace {

// An enum read from a document can hold a number that no enumerator has, so the range is tested on
// the integer: 2 passes, 3 and -1 do not. A new mode needs this range, MakeComposite and the
// registered enumerators extended together.
bool IsKnownMode(ActionExecutionMode mode) {
    const auto value = static_cast<std::int32_t>(mode);
    return value >= 0 && value <= 2;
}

std::unique_ptr<Composite> MakeComposite(ActionExecutionMode mode) {
    switch (mode) {
    case ActionExecutionMode::Sequence:
        return std::make_unique<Sequencer>();
    case ActionExecutionMode::Parallel:
        return std::make_unique<Parallel>();
    case ActionExecutionMode::ParallelComplete:
        return std::make_unique<ParallelComplete>();
    }
    // Reached for an unknown mode. BuildComposite does not test for null, so OnAfterRead and
    // SetActionsExecutionMode refuse such a mode beforehand.
    return nullptr;
}

/// The runtime list's position for a name-list position: the runtime list may be shorter, as names
/// that resolve to nothing have no entry there.
std::size_t ClampIndex(std::int32_t index, std::size_t count) {
    // With two runtime entries, index 1 stays 1 and index 3 becomes 2, which appends. The index
    // must not be negative: the cast would turn it into a huge number and so into the end of the
    // list. Callers check it first.
    return std::min(static_cast<std::size_t>(index), count);
}

} // namespace

DecisionModel::DecisionModel() = default;
DecisionModel::~DecisionModel() = default;

// ---- Building

std::unique_ptr<Composite> DecisionModel::BuildComposite() {
    // Takes the tasks out of the action models and moves them into a new composite, in the order
    // of actions_. It serves both the first build and a change of mode; in the second case the
    // tasks must be back in their models before the call.
    std::unique_ptr<Composite> composite = MakeComposite(actionExecutionMode_);
    // Emptied first, because a rebuild would otherwise list the same tasks twice.
    runtimeActions_.clear();
    for (const auto& action : actions_) {
        // An action model held by another decision's composite already is left out here.
        std::unique_ptr<ActionTask> task = action->TakeTask();
        if (task != nullptr) {
            // The raw pointer is recorded before the move on the next line empties `task`.
            runtimeActions_.push_back(task.get());
            composite->AddChild(std::move(task));
        }
    }
    return composite;
}

const std::shared_ptr<Decision>& DecisionModel::GetRuntime() {
    if (runtime_) {
        return runtime_;
    }
    // Ownership nests from here: the decision owns the repeater, the repeater the composite, and
    // the composite the tasks.
    auto repeater = std::make_unique<Repeater>(maxRepeatCount_);
    repeater->SetChild(BuildComposite());
    runtime_ = std::make_shared<Decision>(std::move(repeater));
    runtime_->SetCategory(category_);
    runtime_->SetWeight(weight_);
    runtime_->SetKeepRunningUntilFinished(keepRunningUntilFinished_);
    runtime_->SetHasNoTarget(hasNoTarget_);
    runtime_->SetEnableCachePerTarget(enableCachePerTarget_);
    // Considerations and filters are the containers' shared runtime objects, so two decisions that
    // name the same one use one object.
    for (const auto& consideration : GetConsiderations()) {
        runtime_->TryAddConsiderationWithoutCompensation(consideration->GetName(),
                                                         consideration->GetRuntime());
    }
    for (const auto& filter : GetTargetFilters()) {
        runtime_->TryAddTargetFilter(filter->GetName(), filter->GetRuntime());
    }
    // Comes last, so that it runs on a decision that already has its settings, considerations and
    // filters.
    runtime_->Init();
    return runtime_;
}

// Builds the decision if needed. The result is null when the repeater's child is not a composite,
// which is why callers test it.
Composite* DecisionModel::GetComposite() {
    return dynamic_cast<Composite*>(GetRuntime()->GetTask().GetChild());
}

// ---- Settings

void DecisionModel::SetCategory(std::string category) {
    category_ = std::move(category);
    // Reads the field, since the parameter has been moved from.
    GetRuntime()->SetCategory(category_);
}

void DecisionModel::SetWeight(float weight) {
    weight_ = weight;
    GetRuntime()->SetWeight(weight);
}

void DecisionModel::SetHasNoTarget(bool hasNoTarget) {
    hasNoTarget_ = hasNoTarget;
    GetRuntime()->SetHasNoTarget(hasNoTarget);
}

void DecisionModel::SetEnableCachePerTarget(bool enable) {
    enableCachePerTarget_ = enable;
    GetRuntime()->SetEnableCachePerTarget(enable);
}

void DecisionModel::SetKeepRunningUntilFinished(bool keep) {
    keepRunningUntilFinished_ = keep;
    GetRuntime()->SetKeepRunningUntilFinished(keep);
}

void DecisionModel::SetMaxRepeatCount(std::int32_t count) {
    maxRepeatCount_ = count;
    // The repeat limit belongs to the repeater at the root of the task tree, not to the decision
    // itself.
    GetRuntime()->GetTask().SetMaxRepeatCount(count);
}

// Read from the live repeater and not stored in the model, so it has no key in the document.
std::int32_t DecisionModel::GetCurrentRepeatCount() {
    return GetRuntime()->GetTask().GetCurrentRepeatCount();
}

// ---- Target filters

const std::vector<std::shared_ptr<TargetFilterModel>>& DecisionModel::GetTargetFilters() {
    return targetFilters_.Get(targetFilterNames_, targetFilterContainer_.Get());
}

// Answers from the runtime decision, so a listed name that resolved to no filter counts as absent.
bool DecisionModel::HasTargetFilter(std::string_view name) {
    return GetRuntime()->HasTargetFilter(name);
}

bool DecisionModel::TryAddTargetFilter(std::int32_t index, const std::string& name,
                                       std::shared_ptr<TargetFilterModel> filter) {
    // Checked against the name list, which can be longer than the runtime's list; the position is
    // clamped for the runtime separately.
    Common::Detail::CheckInsertIndex(index, targetFilterNames_.size());
    if (filter == nullptr) {
        return false;
    }
    Decision& decision = *GetRuntime();
    if (!decision.TryAddTargetFilter(ClampIndex(index, decision.GetTargetFilters().size()), name,
                                     filter->GetRuntime())) {
        return false;
    }
    Detail::InsertName(targetFilterNames_, index, filter->GetName());
    targetFilters_.Insert(index, std::move(filter));
    return true;
}

// The name selects the runtime entry and the listed name, the pointer selects the resolved model,
// so both have to describe the same filter. If the runtime refuses, nothing else changes.
bool DecisionModel::TryRemoveTargetFilter(const std::string& name, const TargetFilterModel* filter) {
    if (!GetRuntime()->TryRemoveTargetFilter(name)) {
        return false;
    }
    Detail::RemoveName(targetFilterNames_, name);
    targetFilters_.Remove(filter);
    return true;
}

bool DecisionModel::TryChangeTargetFilterName(std::string_view oldName, const std::string& newName) {
    if (!Detail::CanRename(targetFilterNames_, oldName, newName)) {
        return false;
    }
    Decision& decision = *GetRuntime();
    // A name without a runtime entry passes straight on to the name list. For one that has an
    // entry, the runtime rename must succeed first, or the two lists would disagree.
    if (decision.HasTargetFilter(oldName) && !decision.TryRenameTargetFilter(oldName, newName)) {
        return false;
    }
    *Detail::FindName(targetFilterNames_, oldName) = newName;
    return true;
}

void DecisionModel::MoveTargetFilter(std::int32_t sourceIndex, std::int32_t destIndex) {
    Common::Detail::CheckMoveIndices(sourceIndex, destIndex, targetFilterNames_.size());
    Decision& decision = *GetRuntime(); // built first, from the names as they were
    Common::Extensions::ListExtension::Move(targetFilterNames_, static_cast<std::size_t>(sourceIndex),
                                            static_cast<std::size_t>(destIndex));
    targetFilters_.Move(sourceIndex, destIndex);
    // Unresolved names make the runtime list shorter, so the positions are tested again against
    // its own count before the move is repeated there.
    if (Detail::IsMoveInside(sourceIndex, destIndex, decision.GetTargetFilters().size())) {
        decision.MoveTargetFilter(static_cast<std::size_t>(sourceIndex), static_cast<std::size_t>(destIndex));
    }
}

TargetFilterModel* DecisionModel::GetTargetFilterById(std::string_view id) {
    (void)GetTargetFilters();
    // Relies on the call above having resolved the names into models.
    return targetFilters_.FindById(id);
}

// ---- Considerations

const std::vector<std::shared_ptr<ConsiderationModel>>& DecisionModel::GetConsiderations() {
    return considerations_.Get(considerationNames_, considerationContainer_.Get());
}

// As with filters, the runtime decision answers, not the name list.
bool DecisionModel::HasConsideration(std::string_view name) {
    return GetRuntime()->HasConsideration(name);
}

bool DecisionModel::TryAddConsideration(std::int32_t index, const std::string& name,
                                        std::shared_ptr<ConsiderationModel> consideration) {
    Common::Detail::CheckInsertIndex(index, considerationNames_.size());
    if (consideration == nullptr) {
        return false;
    }
    // Built while the new name is still unlisted. In the other order, a first build could resolve
    // and add the consideration itself, and the insert below would then meet its own name.
    Decision& decision = *GetRuntime();
    if (!decision.TryAddConsideration(ClampIndex(index, decision.GetConsiderations().size()), name,
                                      consideration->GetRuntime())) {
        return false;
    }
    // Reached only after the runtime accepted the consideration, so a refused name leaves the
    // names and the resolved models as they were.
    Detail::InsertName(considerationNames_, index, name);
    // The pointer is moved last, because its runtime object is needed for the insert above.
    considerations_.Insert(index, std::move(consideration));
    return true;
}

// Name and pointer have to belong to the same consideration: the first is removed from the runtime
// and the names, the second from the resolved models.
bool DecisionModel::TryRemoveConsideration(const std::string& name, const ConsiderationModel* consideration) {
    if (!GetRuntime()->TryRemoveConsideration(name)) {
        return false;
    }
    Detail::RemoveName(considerationNames_, name);
    considerations_.Remove(consideration);
    return true;
}

bool DecisionModel::TryChangeConsiderationName(std::string_view oldName, const std::string& newName) {
    if (!Detail::CanRename(considerationNames_, oldName, newName)) {
        return false;
    }
    Decision& decision = *GetRuntime();
    // When the old name has no runtime entry, the second test is skipped and just the listed name
    // changes.
    if (decision.HasConsideration(oldName) && !decision.TryRenameConsideration(oldName, newName)) {
        return false;
    }
    *Detail::FindName(considerationNames_, oldName) = newName;
    return true;
}

void DecisionModel::MoveConsideration(std::int32_t sourceIndex, std::int32_t destIndex) {
    Common::Detail::CheckMoveIndices(sourceIndex, destIndex, considerationNames_.size());
    Decision& decision = *GetRuntime(); // built first, from the names as they were
    Common::Extensions::ListExtension::Move(considerationNames_, static_cast<std::size_t>(sourceIndex),
                                            static_cast<std::size_t>(destIndex));
    considerations_.Move(sourceIndex, destIndex);
    // Guards the runtime list by its own count; a move that does not fit there changes the names
    // and resolved models alone.
    if (Detail::IsMoveInside(sourceIndex, destIndex, decision.GetConsiderations().size())) {
        decision.MoveConsideration(static_cast<std::size_t>(sourceIndex),
                                   static_cast<std::size_t>(destIndex));
    }
}

ConsiderationModel* DecisionModel::GetConsiderationById(std::string_view id) {
    (void)GetConsiderations();
    return considerations_.FindById(id);
}

// ---- Actions

std::span<ActionTask* const> DecisionModel::GetRuntimeActions() {
    (void)GetRuntime();
    // The span views the vector directly, so adding or removing an action or changing the mode can
    // invalidate it. It can hold fewer entries than actions_.
    return runtimeActions_;
}

// Swaps the composite while keeping the same task objects, so pointers to the tasks survive the
// change of mode.
void DecisionModel::SetActionsExecutionMode(ActionExecutionMode newMode, bool awakeTask) {
    if (!IsKnownMode(newMode)) {
        throw std::out_of_range("an action execution mode is 0, 1 or 2, not " +
                                std::to_string(static_cast<std::int32_t>(newMode)));
    }
    // Setting the current mode again does nothing at all; awakeTask has no effect then.
    if (newMode == actionExecutionMode_) {
        return;
    }
    // Fetched before the mode changes, so a first build still uses the old mode. The call also
    // ensures that runtime_ exists, which the code below dereferences without a test.
    Composite* old = GetComposite();
    actionExecutionMode_ = newMode;
    // The tasks go back to their models, then into the new composite; the old one is left empty.
    if (old != nullptr) {
        for (const auto& action : actions_) {
            // An action whose task sits in another decision's composite yields null here and is
            // left alone.
            if (std::unique_ptr<Task> task = old->RemoveChild(action->GetRuntime().get())) {
                // BuildComposite and AddAction put only action tasks into the composite, which is
                // what the downcast relies on.
                action->ReturnTask(std::unique_ptr<ActionTask>(static_cast<ActionTask*>(task.release())));
            }
        }
    }
    // Has to follow the loop above: a model whose task is still out has none to give, and its
    // action would be missing from the new composite.
    std::unique_ptr<Composite> composite = BuildComposite();
    // A reference is kept because ownership moves to the repeater on the next line, before the
    // wake-up.
    Composite& added = *composite;
    (void)runtime_->GetTask().SetChild(std::move(composite));
    if (awakeTask) {
        added.Wake();
    }
}

void DecisionModel::AddAction(const std::shared_ptr<ActionModel>& action, bool awakeAction) {
    AddAction(static_cast<std::int32_t>(actions_.size()), action, awakeAction);
}

void DecisionModel::AddAction(std::int32_t index, const std::shared_ptr<ActionModel>& action,
                              bool awakeAction) {
    Common::Detail::CheckInsertIndex(index, actions_.size());
    // A null action throws, whereas the Try methods for filters and considerations return false
    // for a null model.
    if (action == nullptr) {
        throw std::invalid_argument("a decision holds action models, not null");
    }
    // Has to come before the insert. If this call is what builds the decision, a list that already
    // held the new action would let the build take its task, and TakeTask below would return null.
    Composite* composite = GetComposite();
    actions_.insert(actions_.begin() + index, action);
    std::unique_ptr<ActionTask> task = action->TakeTask();
    // The task is already held by a composite. The action stays listed in actions_ without a
    // runtime entry, which is how runtimeActions_ becomes the shorter list.
    if (task == nullptr) {
        return;
    }
    // `task` is moved from below, but its object lives on in the composite or the model, so this
    // reference still works for the wake-up.
    ActionTask& added = *task;
    const std::size_t at = ClampIndex(index, runtimeActions_.size());
    runtimeActions_.insert(runtimeActions_.begin() + static_cast<std::ptrdiff_t>(at), task.get());
    if (composite != nullptr) {
        // Clamped a second time, against the composite's own child count.
        composite->AddChild(std::min(at, composite->GetChildCount()), std::move(task));
    } else {
        // With no composite to own it, the task goes back to its model instead of being destroyed
        // at the end of the method.
        action->ReturnTask(std::move(task));
    }
    if (awakeAction) {
        added.Wake();
    }
}

void DecisionModel::MoveAction(std::int32_t sourceIndex, std::int32_t destIndex) {
    Common::Detail::CheckMoveIndices(sourceIndex, destIndex, actions_.size());
    (void)GetRuntime();
    // The decision has been built in the old order by now, so the same move is applied to the
    // actions, the runtime actions and the composite in turn, the last two only where the
    // positions fit.
    Common::Extensions::ListExtension::Move(actions_, static_cast<std::size_t>(sourceIndex),
                                            static_cast<std::size_t>(destIndex));
    if (Detail::IsMoveInside(sourceIndex, destIndex, runtimeActions_.size())) {
        Common::Extensions::ListExtension::Move(runtimeActions_, static_cast<std::size_t>(sourceIndex),
                                                static_cast<std::size_t>(destIndex));
        Composite* composite = GetComposite();
        if (composite != nullptr &&
            Detail::IsMoveInside(sourceIndex, destIndex, composite->GetChildCount())) {
            composite->MoveChild(static_cast<std::size_t>(sourceIndex), static_cast<std::size_t>(destIndex));
        }
    }
}

bool DecisionModel::RemoveAction(const ActionModel* action) {
    // Matches by address, not by id, so the caller must pass the very model that is held here.
    auto found = std::find_if(actions_.begin(), actions_.end(),
                              [action](const auto& held) { return held.get() == action; });
    if (found == actions_.end()) {
        return false;
    }
    // This copy keeps the model alive after the erase, which may drop the last other reference;
    // the task is still needed below.
    std::shared_ptr<ActionModel> removed = *found;
    actions_.erase(found);
    // Nothing has been built, so there is no composite to update, and a removal does not start a
    // build.
    if (!runtime_) {
        return true;
    }
    ActionTask* task = removed->GetRuntime().get();
    auto listed = std::find(runtimeActions_.begin(), runtimeActions_.end(), task);
    // This decision did not get the action's task, so dropping the model from actions_ was all
    // there was to do.
    if (listed == runtimeActions_.end()) {
        return true;
    }
    // Unlisted before the composite gives the task up, so the list keeps no pointer to a task that
    // is no longer a child.
    runtimeActions_.erase(listed);
    if (Composite* composite = GetComposite()) {
        std::unique_ptr<Task> owned = composite->RemoveChild(task);
        // The model keeps its task, so a removed action can be added again as it was.
        removed->ReturnTask(std::unique_ptr<ActionTask>(static_cast<ActionTask*>(owned.release())));
    }
    return true;
}

// Searches the models directly and so does not build the decision. The pointer is borrowed from
// actions_, and null means that no action has the id.
ActionModel* DecisionModel::GetActionById(std::string_view id) const {
    auto found = std::find_if(actions_.begin(), actions_.end(),
                              [id](const auto& action) { return action->GetId() == id; });
    return found == actions_.end() ? nullptr : found->get();
}

void DecisionModel::SetVariableReference(std::string_view oldVariableName,
                                         const std::string& newVariableName) {
    // Covers the actions held here; filters and considerations are listed by name and belong to
    // containers of their own.
    for (const auto& action : actions_) {
        action->SetVariableReference(oldVariableName, newVariableName);
    }
}

// ---- Persistence

void DecisionModel::OnAfterRead(const Platform::Json::Reader& reader) const {
    // AfterReadConverter runs this once the members are read. The mode has to be checked before
    // the first build, where MakeComposite would return null: a document with 3 fails here, with
    // the decision's name and the number in the message.
    if (!IsKnownMode(actionExecutionMode_)) {
        reader.Fail("Decision \"" + GetName() + "\": \"ActionExecutionMode\" is " +
                    std::to_string(static_cast<std::int32_t>(actionExecutionMode_)) + ", not 0, 1 or 2");
    }
}

// Filters and considerations are written as names, since their containers hold the models, while
// actions are written as whole models because the decision holds them. The runtime decision and
// its task list have no key and are built again on first use. The converter is the one that calls
// OnAfterRead, on which the mode check depends.
void DecisionModel::RegisterTypes() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Enum<ActionExecutionMode>("Vantorel.Cognara.ActionExecutionMode")
        .Enumerator("Sequence", ActionExecutionMode::Sequence)
        .Enumerator("Parallel", ActionExecutionMode::Parallel)
        .Enumerator("ParallelComplete", ActionExecutionMode::ParallelComplete);
    types.Class<DecisionContainerModel, Common::Model>("Vantorel.Cognara.DecisionContainerModel")
        .Converter(std::make_shared<Common::ItemContainerConverter<DecisionContainerModel, DecisionModel>>());
    using Base = Common::ContainerItemModel<DecisionContainerModel, Decision>;
    Base::RegisterTypes();
    // The keys in the order of the project's documents.
    types.Class<DecisionModel, Base>("Vantorel.Cognara.DecisionModel")
        .DataContract()
        .DataMember("Category", &DecisionModel::category_)
        .DataMember("HasNoTarget", &DecisionModel::hasNoTarget_)
        .DataMember("EnableCachePerTarget", &DecisionModel::enableCachePerTarget_)
        .DataMember("Weight", &DecisionModel::weight_)
        .DataMember("KeepRunningUntilFinished", &DecisionModel::keepRunningUntilFinished_)
        .DataMember("MaxRepeatCount", &DecisionModel::maxRepeatCount_)
        .DataMember("TargetFilters", &DecisionModel::targetFilterNames_)
        .DataMember("Actions", &DecisionModel::actions_)
        .DataMember("ActionExecutionMode", &DecisionModel::actionExecutionMode_)
        .DataMember("Considerations", &DecisionModel::considerationNames_)
        .Converter(std::make_shared<AfterReadConverter<DecisionModel>>());
}

} // namespace Vantorel::Cognara
