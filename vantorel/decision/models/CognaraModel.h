#pragma once

#include "vantorel/common/blackboard/BlackboardModel.h"
#include "vantorel/common/models/Model.h"
#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/models/ConsiderationModel.h"
#include "vantorel/decision/models/DecisionMakerModel.h"
#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/platform/json/Serializer.h"

#include <cstdint>
#include <memory>

namespace Vantorel::Cognara {

/// The document of one intelligence: the blackboard and the six containers of its members, and its
/// two scoring settings. After reading it connects its models to one another; on first use it builds
/// the running intelligence, whose whole member graph is built with it.
class CognaraModel final : public Common::ModelOf<Cognara>, public virtual Common::IRootModelOf<Cognara> {
public:
    CognaraModel();
    ~CognaraModel() override;

    /// Built once from the containers, then kept.
    [[nodiscard]] const std::shared_ptr<Cognara>& GetRuntime() override;

    [[nodiscard]] Common::BlackboardModel& GetBlackboard() const { return *blackboard_; }
    [[nodiscard]] DecisionMakerContainerModel& GetDecisionMakers() const { return *decisionMakers_; }
    [[nodiscard]] DecisionContainerModel& GetDecisions() const { return *decisions_; }
    [[nodiscard]] TargetFilterContainerModel& GetTargetFilters() const { return *targetFilters_; }
    [[nodiscard]] ConsiderationContainerModel& GetConsiderations() const { return *considerations_; }
    [[nodiscard]] InputContainerModel& GetInputs() const { return *inputs_; }
    [[nodiscard]] InputNormalizationContainerModel& GetInputNormalizations() const {
        return *inputNormalizations_;
    }

    [[nodiscard]] bool GetEnableCompensationFactor() const { return enableCompensationFactor_; }
    void SetEnableCompensationFactor(bool enable);
    [[nodiscard]] float GetMomentumBonus() const { return momentumBonus_; }
    void SetMomentumBonus(float bonus);

    [[nodiscard]] std::int32_t GetDataVersion() const override { return dataVersion_; }
    void SetDataVersion(std::int32_t version) override { dataVersion_ = version; }

    // Forwarded to the runtime intelligence, which each of them builds on demand.
    [[nodiscard]] bool IsRuntimeEditorOpening() const override;
    void SetIsRuntimeEditorOpening(bool opening) override;
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const override;
    void SetEditorOpeningCount(std::int32_t count) override;
    [[nodiscard]] bool IsEditorOpening() const override;
    [[nodiscard]] bool IsRuntime() const override;
    void SetIsRuntime(bool isRuntime) override;

    /// Connects the models after reading: binds the variable references of filters, inputs, actions
    /// and normalizations to the blackboard, and gives each model the containers it looks names up in.
    /// Models created outside the reader need it too before the intelligence is built.
    void Init();

    /// Runs `Init()` once the whole document has been read.
    void OnAfterRead(const Platform::Json::Reader& reader);

    static void RegisterTypes();

private:
    [[nodiscard]] Cognara& Runtime() const;

    std::int32_t dataVersion_ = 0;
    std::shared_ptr<Common::BlackboardModel> blackboard_;
    std::shared_ptr<DecisionMakerContainerModel> decisionMakers_;
    std::shared_ptr<DecisionContainerModel> decisions_;
    std::shared_ptr<TargetFilterContainerModel> targetFilters_;
    std::shared_ptr<ConsiderationContainerModel> considerations_;
    bool enableCompensationFactor_ = true;
    float momentumBonus_ = 1.1f;
    std::shared_ptr<InputContainerModel> inputs_;
    std::shared_ptr<InputNormalizationContainerModel> inputNormalizations_;
    std::shared_ptr<Cognara> runtime_; // not persisted
};

} // namespace Vantorel::Cognara
