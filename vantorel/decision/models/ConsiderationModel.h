#pragma once

#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/common/containers/ItemContainerModel.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/decision/scoring/Consideration.h"
#include "vantorel/decision/scoring/ConsiderationContainer.h"
#include "vantorel/platform/core/Handle.h"

#include <memory>
#include <string>

namespace Vantorel::Cognara {

class ConsiderationContainerModel;

/// The model of a consideration: its settings, the name of its input normalization, and the runtime
/// consideration that every decision naming it shares. Setters write through to that runtime object.
class ConsiderationModel final
    : public Common::ContainerItemModel<ConsiderationContainerModel, Consideration> {
public:
    /// Built once, from the normalization found by name (or none) and the response curve.
    [[nodiscard]] const std::shared_ptr<Consideration>& GetRuntime() override;

    [[nodiscard]] InputNormalizationContainerModel* GetInputNormalizationContainer() const {
        return inputNormalizationContainer_.Get();
    }
    /// Set by the document root after reading.
    void SetInputNormalizationContainer(InputNormalizationContainerModel* container) {
        inputNormalizationContainer_ = container;
    }

    [[nodiscard]] const std::string& GetInputNormalizationName() const { return inputNormalizationName_; }
    /// Stores the name. A name the container holds links that normalization; an empty name unlinks, so
    /// the consideration scores without one; any other name is kept and the linked one stays.
    void SetInputNormalizationName(const std::string& name);
    /// The linked normalization, resolved by name while none is linked; null when none.
    [[nodiscard]] InputNormalizationModel* GetInputNormalization();
    /// Links `normalization` and gives it to the runtime consideration (none for null).
    void SetInputNormalization(InputNormalizationModel* normalization);
    /// The input model of the linked normalization, or null.
    [[nodiscard]] InputModel* GetInput();
    /// The value type that the linked normalization expects, or null while none is linked.
    [[nodiscard]] const Platform::Type* GetInputValueType();

    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    void SetCategory(std::string category);
    [[nodiscard]] bool HasNoTarget() const { return hasNoTarget_; }
    void SetHasNoTarget(bool hasNoTarget);
    [[nodiscard]] bool GetEnableCachePerTarget() const { return enableCachePerTarget_; }
    void SetEnableCachePerTarget(bool enable);
    [[nodiscard]] const Common::InfluenceCurve& GetResponseCurve() const { return responseCurve_; }
    void SetResponseCurve(const Common::InfluenceCurve& curve);

    static void RegisterTypes();

private:
    Platform::Handle<InputNormalizationContainerModel> inputNormalizationContainer_; // not persisted
    std::string inputNormalizationName_;
    Platform::Handle<InputNormalizationModel> inputNormalization_; // not persisted
    std::string category_;
    bool hasNoTarget_ = false;
    bool enableCachePerTarget_ = false;
    Common::InfluenceCurve responseCurve_ = Common::InfluenceCurve::BasicLinear();
    std::shared_ptr<Consideration> runtime_; // not persisted
};

class ConsiderationContainerModel final
    : public Common::RuntimeItemContainerModel<ConsiderationModel, Consideration, ConsiderationContainer> {
public:
    ConsiderationContainerModel() = default;
};

} // namespace Vantorel::Cognara
