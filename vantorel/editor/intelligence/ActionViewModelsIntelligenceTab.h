#pragma once

#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/intelligence/MirrorListViewModel.h"
#include "vantorel/editor/intelligence/StatusRowViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

class ActionItemViewModel;
class ActionListViewModel;
class ActionListViewModelIntelligenceTab;
class DecisionContextViewModel;
class DecisionItemViewModelIntelligenceTab;

/// An action of a decision as a decision maker's row shows it: a mirror of the Decision tab's action
/// over the same model (its property changes are passed on), with the task's live status while the
/// decision runs as that maker's state.
class ActionItemViewModelIntelligenceTab final
    : public StatusRowViewModel<ActionModel, ActionListViewModelIntelligenceTab>,
      public virtual Common::UI::ITypeNameViewModel {
public:
    /// The name of the action's runtime class; "None" without a model or type.
    [[nodiscard]] std::string GetTypeName() const override;
    /// The task's status while the decision runs as this row's maker's state, else Start.
    /// StatusChanged follows it in runtime mode only, with Start while the decision runs for another
    /// maker.
    [[nodiscard]] Status GetCurrentStatus() const override;

    /// The Decision tab's item over the same model; null out of a list.
    [[nodiscard]] ActionItemViewModel* GetActionViewModel() const { return actionViewModel_.Get(); }
    [[nodiscard]] DecisionContextViewModel* GetDecisionContextViewModel() const {
        return decisionContextViewModel_.Get();
    }

protected:
    /// The read-only "TypeName".
    [[nodiscard]] ItemPropertyTable GetOwnProperties() const override;
    void OnItemAdded() override;
    void OnItemRemoved() override;
    void OnRegisterModelEvents(const ModelPtr& model) override;
    void OnUnregisterModelEvents(const ModelPtr& model) override;

private:
    [[nodiscard]] bool IsMatchContext() const;

    Platform::Handle<DecisionContextViewModel> decisionContextViewModel_;
    Platform::Handle<ActionItemViewModel> actionViewModel_;
    Platform::Subscription actionPropertyChanged_;
    Platform::Subscription runtimeStatusChanged_;
};

/// A decision's actions as a decision maker's row shows them: a mirror of the Decision tab's action
/// list of the same decision.
class ActionListViewModelIntelligenceTab final
    : public MirrorListViewModel<
          BaseListViewModel<DecisionModel, ActionModel, ActionItemViewModelIntelligenceTab>,
          ActionItemViewModelIntelligenceTab, ActionListViewModel, ActionItemViewModel> {
public:
    /// The list mirrored; none stops following. The owning row sets it before Init.
    void SetListViewModel(ActionListViewModel* source) { SetSource(source); }
    [[nodiscard]] ActionListViewModel* GetListViewModel() const { return GetSource(); }
    /// The owning row's pass result: every action shows the decision's target.
    [[nodiscard]] DecisionContextViewModel* GetDecisionContextViewModel() const;

    /// Raised after an action added to the source joined the mirror, which raises no ItemAdded for
    /// it: what shows only for a number of actions follows here.
    [[nodiscard]] ItemEvent& ItemMirrored() { return itemMirrored_; }

    [[nodiscard]] const std::vector<ItemModelPtr>& GetItemModels() const override;

protected:
    void OnSourceItemAdded(ActionItemViewModel* item) override;
    void OnSourceItemRemoved(ActionItemViewModel* item) override;

private:
    ItemEvent itemMirrored_;
};

} // namespace Vantorel::Cognara::UI
