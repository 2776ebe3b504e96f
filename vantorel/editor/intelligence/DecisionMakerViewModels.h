#pragma once

#include "vantorel/decision/models/DecisionMakerModel.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/intelligence/StatusRowViewModels.h"
#include "vantorel/platform/core/Event.h"

#include <memory>
#include <string>

namespace Vantorel::Cognara::UI {

class DecisionMakerContextViewModel;
class DecisionMakerListViewModel;
class DecisionListViewModelIntelligenceTab;

/// One decision maker of the Intelligence tab: its name, its live status (runtime mode), its last
/// pass result and the decisions it references.
class DecisionMakerItemViewModel final
    : public NamedStatusRowViewModel<DecisionMakerModel, DecisionMakerListViewModel> {
public:
    DecisionMakerItemViewModel();
    ~DecisionMakerItemViewModel() override;

    /// Recorded as "DecisionMakerViewModel Name Changed: <name>"; the container entry is the list's.
    void SetName(const std::string& name) override;

    /// The runtime decision maker's status, read now; Start without a model. StatusChanged follows
    /// its changes in runtime mode only.
    [[nodiscard]] Status GetCurrentStatus() const override;
    /// Raised after this maker's pass record changed, with it.
    [[nodiscard]] Platform::Event<const DecisionMakerContext&>& ContextChanged() { return contextChanged_; }

    /// Null after Deinit.
    [[nodiscard]] DecisionMakerContextViewModel* GetContextViewModel() const {
        return contextViewModel_.get();
    }
    [[nodiscard]] DecisionListViewModelIntelligenceTab* GetDecisionListViewModel() const {
        return decisionListViewModel_.get();
    }

protected:
    void OnInit(const ModelPtr& model) override;
    void OnDeinit() override;
    void OnModelChanged(const ModelPtr& newModel) override;
    void OnRegisterModelEvents(const ModelPtr& model) override;
    void OnUnregisterModelEvents(const ModelPtr& model) override;
    void OnRootViewModelChanged(CognaraViewModel* root) override;

private:
    std::unique_ptr<DecisionMakerContextViewModel> contextViewModel_;
    std::unique_ptr<DecisionListViewModelIntelligenceTab> decisionListViewModel_;
    Platform::Event<const DecisionMakerContext&> contextChanged_;
    Platform::Subscription contextForwarding_;
    Platform::Subscription runtimeStatusChanged_;
};

/// The intelligence's decision makers, in the designer's order.
class DecisionMakerListViewModel final
    : public ContainerViewModel<DecisionMakerContainerModel, DecisionMakerModel, DecisionMakerItemViewModel> {
protected:
    /// A new maker resolves its decision names in the root model's decisions.
    [[nodiscard]] ItemModelPtr CreateModel(const Platform::Type* runtimeType) override;
};

} // namespace Vantorel::Cognara::UI
