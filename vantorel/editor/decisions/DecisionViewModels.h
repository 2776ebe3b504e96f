#pragma once

#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/common/NamedItemViewModels.h"
#include "vantorel/editor/decisions/ActionViewModels.h"
#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class DecisionListViewModel;

/// One decision of the Decision tab. Each setter makes one undo record that changes the model, which
/// passes the change on to the running decision; none asks the intelligence for a new decision. The
/// item owns the decision's action list and its two reference lists, which follow its root, model
/// and initialisation.
class DecisionItemViewModel final : public ScoringMemberItemViewModel<DecisionModel, DecisionListViewModel> {
public:
    DecisionItemViewModel();
    ~DecisionItemViewModel() override;

    [[nodiscard]] ActionListViewModel& GetActionListViewModel() const { return *actionListViewModel_; }
    [[nodiscard]] TargetFilterListViewModelDecisionTab& GetTargetFilterListViewModel() const {
        return *targetFilterListViewModel_;
    }
    [[nodiscard]] ConsiderationListViewModelDecisionTab& GetConsiderationListViewModel() const {
        return *considerationListViewModel_;
    }

    [[nodiscard]] float GetWeight() const;
    /// Unchanged within 1e-5 of the current weight.
    void SetWeight(float weight);
    /// Not notified: only the action container's toggle edits it, and it binds to the source.
    [[nodiscard]] bool GetKeepRunningUntilFinished() const;
    void SetKeepRunningUntilFinished(bool keep);
    /// 0 or less repeats for ever. Not notified, as above.
    [[nodiscard]] std::int32_t GetMaxRepeatCount() const;
    void SetMaxRepeatCount(std::int32_t count);
    [[nodiscard]] ActionExecutionMode GetActionExecutionMode() const;
    /// A new composite of the decision's actions in `mode`, woken at once on a live agent.
    void SetActionExecutionMode(ActionExecutionMode mode);

protected:
    /// "Weight", "KeepRunningUntilFinished", "MaxRepeatCount" and "ActionExecutionMode".
    [[nodiscard]] ItemPropertyTable GetOwnProperties() const override;
    void OnDeinit() override;
    void OnInit(const ModelPtr& model) override;
    /// The lists follow; a new model's settings are notified, all but "Category".
    void OnModelChanged(const ModelPtr& newModel) override;
    void OnRootViewModelChanged(CognaraViewModel* root) override;
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override;
    /// Blackboard variables removed or renamed reach the decision's actions.
    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override;

private:
    /// The actions' references to the variable `oldName` name `newName` (empty: none).
    void FollowVariable(const std::string& oldName, const std::string& newName);

    std::unique_ptr<ActionListViewModel> actionListViewModel_;
    std::unique_ptr<TargetFilterListViewModelDecisionTab> targetFilterListViewModel_;
    std::unique_ptr<ConsiderationListViewModelDecisionTab> considerationListViewModel_;
    VariableFollower variables_;
};

/// The intelligence's decisions, in the designer's order. Decision makers refer to decisions by
/// name: one removed or renamed here is removed or renamed in every decision maker too.
class DecisionListViewModel final
    : public ContainerViewModel<DecisionContainerModel, DecisionModel, DecisionItemViewModel> {
public:
    bool TryRenameItem(DecisionItemViewModel* item, const std::string& newName) override;
    using ContainerViewModel::TryRenameItem;

protected:
    /// A new decision that resolves its names against the intelligence's considerations and filters.
    [[nodiscard]] ItemModelPtr CreateModel(const Platform::Type* runtimeType) override;
    /// Within the removal's own record, the decision makers let go of it too.
    bool TryRemoveModelWithoutRecord(const ItemModelPtr& model) override;
};

} // namespace Vantorel::Cognara::UI
