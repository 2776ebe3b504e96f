#pragma once

#include "vantorel/decision/models/DecisionMakerModel.h"
#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/intelligence/StatusRowViewModels.h"
#include "vantorel/platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantorel::Cognara::UI {

class ActionListViewModelIntelligenceTab;
class ConsiderationListViewModelIntelligenceTab;
class DecisionContextViewModel;
class DecisionItemViewModel;
class DecisionListViewModel;
class DecisionListViewModelIntelligenceTab;
class DecisionMakerItemViewModel;
class TargetFilterListViewModelDecisionTab;

/// A decision as one decision maker of the Intelligence tab lists it: a mirror of the Decision tab's
/// item of the same name (its property changes are passed on), with the live data that belongs to
/// this maker. Live status and repeat count show only while the decision runs as this maker's state.
class DecisionItemViewModelIntelligenceTab final
    : public NamedStatusRowViewModel<DecisionModel, DecisionListViewModelIntelligenceTab> {
public:
    DecisionItemViewModelIntelligenceTab();
    ~DecisionItemViewModelIntelligenceTab() override;

    /// Writes the model's field only: nothing is recorded or notified (no view here renames).
    void SetName(const std::string& name) override;
    /// 0 without a model.
    [[nodiscard]] float GetWeight() const;
    /// The model's weight, which the running decision takes; nothing is recorded or notified.
    void SetWeight(float weight);
    [[nodiscard]] bool HasNoTarget() const;
    [[nodiscard]] bool GetKeepRunningUntilFinished() const;
    [[nodiscard]] std::int32_t GetMaxRepeatCount() const;
    [[nodiscard]] ActionExecutionMode GetActionExecutionMode() const;
    /// The root repeater's count while the decision runs as this maker's state, else 0.
    [[nodiscard]] std::int32_t GetCurrentRepeatCount() const;

    /// The running decision's status while it runs as this maker's state, else Start. StatusChanged
    /// follows it in runtime mode only, with Start while the decision runs for another maker.
    [[nodiscard]] Status GetCurrentStatus() const override;
    [[nodiscard]] Platform::Event<const DecisionContext&>& ContextChanged() { return contextChanged_; }

    [[nodiscard]] DecisionContextViewModel* GetContextViewModel() const { return contextViewModel_.get(); }
    /// The maker whose list holds this row; null out of a list.
    [[nodiscard]] DecisionMakerItemViewModel* GetDecisionMakerViewModel() const {
        return decisionMakerViewModel_.Get();
    }
    /// The Decision tab's item of the same name; null between Deinit and Init.
    [[nodiscard]] DecisionItemViewModel* GetDecisionViewModel() const { return decisionViewModel_.Get(); }
    /// The mirror of the decision's actions.
    [[nodiscard]] ActionListViewModelIntelligenceTab* GetActionListViewModel() const {
        return actionListViewModel_.get();
    }
    /// The mirror of the decision's considerations.
    [[nodiscard]] ConsiderationListViewModelIntelligenceTab* GetConsiderationListViewModel() const {
        return considerationListViewModel_.get();
    }
    /// The Decision tab item's own target-filter references; null without that item.
    [[nodiscard]] TargetFilterListViewModelDecisionTab* GetTargetFilterListViewModel() const;

protected:
    /// "Weight" (also written), then the read-only "HasNoTarget", "KeepRunningUntilFinished",
    /// "MaxRepeatCount", "ActionExecutionMode" and "CurrentRepeatCount".
    [[nodiscard]] ItemPropertyTable GetOwnProperties() const override;
    void OnInit(const ModelPtr& model) override;
    void OnDeinit() override;
    void OnModelChanged(const ModelPtr& newModel) override;
    void OnRegisterModelEvents(const ModelPtr& model) override;
    void OnUnregisterModelEvents(const ModelPtr& model) override;
    void OnRootViewModelChanged(CognaraViewModel* root) override;
    void OnItemAdded() override;
    void OnItemRemoved() override;

private:
    [[nodiscard]] bool IsMatchContext() const;
    void OnStatusChanged(Status status);

    std::unique_ptr<DecisionContextViewModel> contextViewModel_;
    std::unique_ptr<ActionListViewModelIntelligenceTab> actionListViewModel_;
    std::unique_ptr<ConsiderationListViewModelIntelligenceTab> considerationListViewModel_;
    Platform::Handle<DecisionMakerItemViewModel> decisionMakerViewModel_;
    Platform::Handle<DecisionItemViewModel> decisionViewModel_;
    Platform::Event<const DecisionContext&> contextChanged_;
    Platform::Subscription contextForwarding_;
    Platform::Subscription decisionPropertyChanged_;
    Platform::Subscription runtimeStatusChanged_;
    Platform::Subscription runtimeRepeatCountChanged_;
};

/// The decisions one decision maker references, by name, in its order. Follows the Decision tab: a
/// decision removed there leaves the maker under an undo record, a renamed one keeps its row.
class DecisionListViewModelIntelligenceTab final
    : public NameListViewModel<DecisionMakerModel, DecisionModel, DecisionItemViewModelIntelligenceTab> {
public:
    using DecisionEvent = Platform::Event<DecisionItemViewModel*>;
    using DecisionNameEvent = Platform::Event<DecisionItemViewModel*, const std::string&, const std::string&>;

    /// Keeps the owning maker's item, then initialises with its model.
    void Init(std::shared_ptr<DecisionMakerModel> model, DecisionMakerItemViewModel* decisionMaker);
    using NameListViewModel::Init;

    [[nodiscard]] DecisionMakerItemViewModel* GetDecisionMakerViewModel() const {
        return decisionMakerViewModel_.Get();
    }
    /// The root's list of every decision; null without a root.
    [[nodiscard]] DecisionListViewModel* GetDecisionListViewModel() const;

    [[nodiscard]] const std::vector<ItemModelPtr>& GetItemModels() const override;
    [[nodiscard]] bool Contains(const std::string& name) const override;

    /// A decision joined the Decision tab.
    [[nodiscard]] DecisionEvent& DecisionAdded() { return decisionAdded_; }
    /// A decision is leaving the Decision tab (after this maker let go of it).
    [[nodiscard]] DecisionEvent& DecisionRemoved() { return decisionRemoved_; }
    /// True while a row goes because its decision left the Decision tab. Every maker lets go of it
    /// before the Decision tab's own pass, which then covers them all: no pass runs in between.
    [[nodiscard]] bool IsFollowingDecisionRemoval() const { return followingDecisionRemoval_; }
    /// A decision of the Decision tab took a new name (after this maker's names took it).
    [[nodiscard]] DecisionNameEvent& DecisionNameChanged() { return decisionNameChanged_; }

protected:
    void OnDeinit() override;
    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override;
    bool TryAddModelWithoutRecord(const ItemModelPtr& model, std::int32_t index) override;
    bool TryRemoveModelWithoutRecord(const ItemModelPtr& model) override;
    bool TryRemoveModelWithoutRecord(const std::string& name, const ItemModelPtr& model) override;
    void OnItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) override;

private:
    void OnDecisionRemoved(DecisionItemViewModel* decision);
    void OnDecisionNameChanged(DecisionItemViewModel* decision, const std::string& oldName,
                               const std::string& newName);

    Platform::Handle<DecisionMakerItemViewModel> decisionMakerViewModel_;
    DecisionEvent decisionAdded_;
    DecisionEvent decisionRemoved_;
    DecisionNameEvent decisionNameChanged_;
    bool followingDecisionRemoval_ = false;
    Platform::Subscription rootItemAdded_;
    Platform::Subscription rootItemRemoving_;
    Platform::Subscription rootItemNameChanged_;
};

} // namespace Vantorel::Cognara::UI
