#pragma once

#include "vantorel/decision/models/ConsiderationModel.h"
#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/intelligence/MirrorListViewModel.h"
#include "vantorel/editor/intelligence/StatusRowViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Cognara::UI {

class ConsiderationContextViewModel;
class ConsiderationItemViewModel;
class ConsiderationItemViewModelDecisionTab;
class ConsiderationListViewModel;
class ConsiderationListViewModelDecisionTab;
class ConsiderationListViewModelIntelligenceTab;
class DecisionItemViewModelIntelligenceTab;
class InputItemViewModel;
class InputNormalizationItemViewModel;

/// A consideration of a decision as one decision maker's row shows it: a mirror of the Consideration
/// tab's item of the same name (its properties and events are passed on), with its record of the last
/// pass for this row, whose status colours the name cell.
class ConsiderationItemViewModelIntelligenceTab final
    : public NamedStatusRowViewModel<ConsiderationModel, ConsiderationListViewModelIntelligenceTab> {
public:
    ConsiderationItemViewModelIntelligenceTab();
    ~ConsiderationItemViewModelIntelligenceTab() override;

    /// The Consideration tab item's name, else the model's; "None" without either.
    [[nodiscard]] const std::string& GetName() const override;
    /// Renames the Consideration tab's item, with its own undo record.
    void SetName(const std::string& name) override;
    /// "None" without the Consideration tab's item or its link.
    [[nodiscard]] std::string GetInputName() const;
    [[nodiscard]] std::string GetInputNormalizationName() const;
    /// Null without a model or a normalization.
    [[nodiscard]] const Platform::Type* GetInputValueType() const;
    /// The Consideration tab item's linked normalization, and that normalization's input; null when none.
    [[nodiscard]] InputNormalizationItemViewModel* GetInputNormalizationViewModel() const;
    [[nodiscard]] InputNormalizationItemViewModel* GetInputNormalization() const {
        return GetInputNormalizationViewModel();
    }
    [[nodiscard]] InputItemViewModel* GetInput() const;

    /// The record's status as a task status of the same number: Start, Success (scored) or Aborted
    /// (discarded, also for the empty record). StatusChanged is raised after every refresh of the
    /// record.
    [[nodiscard]] Status GetCurrentStatus() const override;
    /// The Consideration tab item's events, passed on with the same payload.
    [[nodiscard]] Platform::Event<InputItemViewModel*>& InputChanged() { return inputChanged_; }
    [[nodiscard]] Platform::Event<InputNormalizationItemViewModel*>& InputNormalizationChanged() {
        return inputNormalizationChanged_;
    }

    [[nodiscard]] ConsiderationContextViewModel* GetContextViewModel() const {
        return contextViewModel_.get();
    }
    /// The owning decision row; null out of a list.
    [[nodiscard]] DecisionItemViewModelIntelligenceTab* GetDecisionViewModel() const {
        return decisionViewModel_.Get();
    }
    /// The Consideration tab's item of the same name; null between Deinit and Init, or when none.
    [[nodiscard]] ConsiderationItemViewModel* GetConsiderationViewModel() const {
        return considerationViewModel_.Get();
    }

    /// "Name", "InputName" and "InputNormalizationName"; what else the Consideration tab's item
    /// notifies is read from it. Only "Name" is written.
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;

protected:
    [[nodiscard]] ItemPropertyTable GetOwnProperties() const override;
    void OnInit(const ModelPtr& model) override;
    void OnDeinit() override;
    void OnModelChanged(const ModelPtr& newModel) override;
    void OnRootViewModelChanged(CognaraViewModel* root) override;
    void OnItemAdded() override;
    void OnItemRemoved() override;

private:
    std::unique_ptr<ConsiderationContextViewModel> contextViewModel_;
    Platform::Handle<DecisionItemViewModelIntelligenceTab> decisionViewModel_;
    Platform::Handle<ConsiderationItemViewModel> considerationViewModel_;
    Platform::Event<InputItemViewModel*> inputChanged_;
    Platform::Event<InputNormalizationItemViewModel*> inputNormalizationChanged_;
    Platform::Subscription considerationInputChanged_;
    Platform::Subscription considerationNormalizationChanged_;
    Platform::Subscription considerationPropertyChanged_;
    Platform::Subscription contextPropertyChanged_;
};

/// A decision's considerations as a decision maker's row shows them: a mirror of the Decision tab's
/// consideration references of the same decision, in scoring order.
class ConsiderationListViewModelIntelligenceTab final
    : public MirrorListViewModel<
          NameListViewModel<DecisionModel, ConsiderationModel, ConsiderationItemViewModelIntelligenceTab>,
          ConsiderationItemViewModelIntelligenceTab, ConsiderationListViewModelDecisionTab,
          ConsiderationItemViewModelDecisionTab> {
public:
    /// The list mirrored; none stops following. The owning row sets it before Init.
    void SetListViewModelDecisionTab(ConsiderationListViewModelDecisionTab* source) { SetSource(source); }
    [[nodiscard]] ConsiderationListViewModelDecisionTab* GetListViewModelDecisionTab() const {
        return GetSource();
    }
    /// The root's consideration list; null without a root.
    [[nodiscard]] ConsiderationListViewModel* GetListViewModel() const;

    [[nodiscard]] const std::vector<ItemModelPtr>& GetItemModels() const override;
    [[nodiscard]] bool Contains(const std::string& name) const override;

protected:
    using MirrorListViewModel::TryRemoveModelWithoutRecord;
    bool TryRemoveModelWithoutRecord(const std::string& name, const ItemModelPtr& model) override;
    void OnSourceItemAdded(ConsiderationItemViewModelDecisionTab* item) override;
    void OnSourceItemRemoved(ConsiderationItemViewModelDecisionTab* item) override;
};

} // namespace Vantorel::Cognara::UI
