#pragma once

#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/common/containers/ItemContainerModel.h"
#include "vantorel/decision/decisions/DecisionMaker.h"
#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/decision/models/ModelReferences.h"
#include "vantorel/platform/core/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Cognara {

class DecisionMakerContainerModel;

/// The model of a decision maker: the names of its decisions, in order. A decision that several
/// makers name is one runtime decision, shared.
class DecisionMakerModel final
    : public Common::ContainerItemModel<DecisionMakerContainerModel, DecisionMaker> {
public:
    /// Built once: a new maker holding the runtime decisions of the named models, in order.
    [[nodiscard]] const std::shared_ptr<DecisionMaker>& GetRuntime() override;

    [[nodiscard]] DecisionContainerModel* GetDecisionContainer() const { return decisionContainer_.Get(); }
    /// Set by the document root after reading.
    void SetDecisionContainer(DecisionContainerModel* container) { decisionContainer_ = container; }
    [[nodiscard]] const std::vector<std::string>& GetDecisionNames() const { return decisionNames_; }
    [[nodiscard]] const std::vector<std::shared_ptr<DecisionModel>>& GetDecisions();

    [[nodiscard]] bool HasDecision(std::string_view name);
    bool TryAddDecision(std::int32_t index, const std::string& name, std::shared_ptr<DecisionModel> decision);
    bool TryRemoveDecision(const std::string& name, const DecisionModel* decision);
    /// Renames the reference in the names and in the runtime maker, which keeps its order.
    bool TryChangeDecisionName(std::string_view oldName, const std::string& newName);
    void MoveDecision(std::int32_t sourceIndex, std::int32_t destIndex);
    [[nodiscard]] DecisionModel* GetDecisionById(std::string_view id);

    static void RegisterTypes();

private:
    Platform::Handle<DecisionContainerModel> decisionContainer_; // not persisted
    std::vector<std::string> decisionNames_;
    ResolvedModels<DecisionModel> decisions_; // not persisted
    std::shared_ptr<DecisionMaker> runtime_;  // not persisted
};

class DecisionMakerContainerModel final
    : public Common::RuntimeItemContainerModel<DecisionMakerModel, DecisionMaker, DecisionMakerContainer> {
public:
    DecisionMakerContainerModel() = default;
};

} // namespace Vantorel::Cognara
