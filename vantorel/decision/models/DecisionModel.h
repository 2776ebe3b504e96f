#pragma once

#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/common/containers/ItemContainerModel.h"
#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/decision/models/ConsiderationModel.h"
#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/decision/models/ModelReferences.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/json/Serializer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Cognara {

class Composite;
class DecisionContainerModel;

/// How a decision runs its actions. Documents store the number.
enum class ActionExecutionMode : std::int32_t {
    Sequence = 0,         // one after another, in a Sequencer
    Parallel = 1,         // together, in a Parallel
    ParallelComplete = 2, // together, in a ParallelComplete
};

/// The model of a decision: its settings, its actions, and the names of its target filters and
/// considerations. It builds the runtime decision once, on first use, and forwards every later edit to
/// it, so a change reaches a running agent at once.
class DecisionModel final : public Common::ContainerItemModel<DecisionContainerModel, Decision> {
public:
    DecisionModel();
    ~DecisionModel() override;

    [[nodiscard]] const std::shared_ptr<Decision>& GetRuntime() override;

    // Settings: each is stored, then written into the runtime decision.
    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    void SetCategory(std::string category);
    [[nodiscard]] float GetWeight() const { return weight_; }
    void SetWeight(float weight);
    [[nodiscard]] bool HasNoTarget() const { return hasNoTarget_; }
    void SetHasNoTarget(bool hasNoTarget);
    [[nodiscard]] bool GetEnableCachePerTarget() const { return enableCachePerTarget_; }
    void SetEnableCachePerTarget(bool enable);
    [[nodiscard]] bool GetKeepRunningUntilFinished() const { return keepRunningUntilFinished_; }
    void SetKeepRunningUntilFinished(bool keep);
    /// The root repeater's maximum: 0 or less repeats for ever. Its current count is left as it is.
    [[nodiscard]] std::int32_t GetMaxRepeatCount() const { return maxRepeatCount_; }
    void SetMaxRepeatCount(std::int32_t count);
    /// The root repeater's current count.
    [[nodiscard]] std::int32_t GetCurrentRepeatCount();

    // Target filters by name, set by the document root.
    [[nodiscard]] TargetFilterContainerModel* GetTargetFilterContainer() const {
        return targetFilterContainer_.Get();
    }
    void SetTargetFilterContainer(TargetFilterContainerModel* container) {
        targetFilterContainer_ = container;
    }
    [[nodiscard]] const std::vector<std::string>& GetTargetFilterNames() const { return targetFilterNames_; }
    /// The models named, in order, resolved once.
    [[nodiscard]] const std::vector<std::shared_ptr<TargetFilterModel>>& GetTargetFilters();
    [[nodiscard]] bool HasTargetFilter(std::string_view name);
    /// Inserts the filter under `name` in the runtime decision and its model's name at `index`.
    bool TryAddTargetFilter(std::int32_t index, const std::string& name,
                            std::shared_ptr<TargetFilterModel> filter);
    bool TryRemoveTargetFilter(const std::string& name, const TargetFilterModel* filter);
    /// Renames the reference in the names and in the runtime decision, which keeps its order.
    bool TryChangeTargetFilterName(std::string_view oldName, const std::string& newName);
    void MoveTargetFilter(std::int32_t sourceIndex, std::int32_t destIndex);
    [[nodiscard]] TargetFilterModel* GetTargetFilterById(std::string_view id);

    // Considerations by name, set by the document root.
    [[nodiscard]] ConsiderationContainerModel* GetConsiderationContainer() const {
        return considerationContainer_.Get();
    }
    void SetConsiderationContainer(ConsiderationContainerModel* container) {
        considerationContainer_ = container;
    }
    [[nodiscard]] const std::vector<std::string>& GetConsiderationNames() const {
        return considerationNames_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<ConsiderationModel>>& GetConsiderations();
    [[nodiscard]] bool HasConsideration(std::string_view name);
    /// Inserts under `name`, updating the runtime decision's compensation factor.
    bool TryAddConsideration(std::int32_t index, const std::string& name,
                             std::shared_ptr<ConsiderationModel> consideration);
    bool TryRemoveConsideration(const std::string& name, const ConsiderationModel* consideration);
    bool TryChangeConsiderationName(std::string_view oldName, const std::string& newName);
    void MoveConsideration(std::int32_t sourceIndex, std::int32_t destIndex);
    [[nodiscard]] ConsiderationModel* GetConsiderationById(std::string_view id);

    // Actions.
    [[nodiscard]] std::span<const std::shared_ptr<ActionModel>> GetActions() const { return actions_; }
    /// The same actions, as the list that holds them (for views that share the list itself).
    [[nodiscard]] const std::vector<std::shared_ptr<ActionModel>>& GetActionList() const { return actions_; }
    /// The action tasks of the current composite, in order.
    [[nodiscard]] std::span<ActionTask* const> GetRuntimeActions();
    [[nodiscard]] ActionExecutionMode GetActionExecutionMode() const { return actionExecutionMode_; }
    /// Runs the actions in a new composite of `newMode` from the repeater's next update; the old
    /// composite is detached, not ended. `awakeTask` wakes the new one. std::out_of_range for a mode
    /// that is not one of the three.
    void SetActionsExecutionMode(ActionExecutionMode newMode, bool awakeTask);
    void AddAction(const std::shared_ptr<ActionModel>& action, bool awakeAction);
    /// std::out_of_range for an index outside 0..the number of actions.
    void AddAction(std::int32_t index, const std::shared_ptr<ActionModel>& action, bool awakeAction);
    void MoveAction(std::int32_t sourceIndex, std::int32_t destIndex);
    /// Removes the action and its task, which is detached but not aborted; false when it is not here.
    bool RemoveAction(const ActionModel* action);
    [[nodiscard]] ActionModel* GetActionById(std::string_view id) const;
    /// Gives every action's variable references named `oldVariableName` the new name.
    void SetVariableReference(std::string_view oldVariableName, const std::string& newVariableName);

    /// Fails the read of a stored mode that is not one of the three.
    void OnAfterRead(const Platform::Json::Reader& reader) const;

    static void RegisterTypes();

private:
    [[nodiscard]] Composite* GetComposite();
    /// A composite of the current mode holding the actions' tasks; fills the runtime actions.
    [[nodiscard]] std::unique_ptr<Composite> BuildComposite();

    std::string category_;
    float weight_ = 1.0f;
    bool hasNoTarget_ = false;
    bool enableCachePerTarget_ = false;
    bool keepRunningUntilFinished_ = false;
    std::int32_t maxRepeatCount_ = 0;
    Platform::Handle<TargetFilterContainerModel> targetFilterContainer_; // not persisted
    std::vector<std::string> targetFilterNames_;
    ResolvedModels<TargetFilterModel> targetFilters_; // not persisted
    std::vector<std::shared_ptr<ActionModel>> actions_;
    ActionExecutionMode actionExecutionMode_ = ActionExecutionMode::Sequence;
    Platform::Handle<ConsiderationContainerModel> considerationContainer_; // not persisted
    std::vector<std::string> considerationNames_;
    ResolvedModels<ConsiderationModel> considerations_; // not persisted
    std::vector<ActionTask*> runtimeActions_;           // owned by the current composite
    std::shared_ptr<Decision> runtime_;                 // not persisted
};

class DecisionContainerModel final
    : public Common::RuntimeItemContainerModel<DecisionModel, Decision, DecisionContainer> {
public:
    DecisionContainerModel() = default;
};

} // namespace Vantorel::Cognara
