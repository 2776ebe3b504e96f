/*
 * Keeps a consideration's settings beside the runtime consideration built from them, and links it
 * to an input normalization by name. The document stores the name alone; the link is looked up in
 * the container when needed. GetRuntime repeats that lookup while nothing is linked, so a
 * normalization that appears late still reaches a consideration already built. Setters store a
 * value first and then pass it to the runtime object, building it if necessary.
 */
#include "vantorel/decision/models/ConsiderationModel.h"

#include "vantorel/common/persistence/ItemContainerConverter.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Cognara {

namespace {
// Passes null through, so "no normalization" reaches the consideration as a null pointer. The
// pointer handed out is borrowed and shares no ownership.
InputNormalization* RuntimeOf(InputNormalizationModel* model) {
    return model == nullptr ? nullptr : model->GetRuntime().get();
}
} // namespace

const std::shared_ptr<Consideration>& ConsiderationModel::GetRuntime() {
    // Resolved outside the test below on purpose: for an existing consideration, this call is what
    // attaches a normalization found late.
    InputNormalizationModel* normalization = GetInputNormalization();
    if (!runtime_) {
        runtime_ = std::make_shared<Consideration>(RuntimeOf(normalization), responseCurve_);
        runtime_->SetCategory(category_);
        runtime_->SetHasNoTarget(hasNoTarget_);
        runtime_->SetEnableCachePerTarget(enableCachePerTarget_);
    }
    return runtime_;
}

void ConsiderationModel::SetInputNormalizationName(const std::string& name) {
    if (name == inputNormalizationName_) {
        return;
    }
    // The name changes before the link does. GetRuntime looks up the stored name while nothing is
    // linked, so with the old name still in place, unlinking would find the old normalization
    // again.
    inputNormalizationName_ = name;
    if (name.empty()) {
        SetInputNormalization(nullptr);
        return;
    }
    // With A linked and an unknown name B set, GetInputNormalization goes on returning A, because
    // it looks names up only while the handle is null.
    InputNormalizationContainerModel* container = inputNormalizationContainer_.Get();
    if (InputNormalizationModel* found = container == nullptr ? nullptr : container->GetItemByName(name)) {
        SetInputNormalization(found);
    }
}

// Tests runtime_ directly instead of calling GetRuntime, which calls this method first; the two
// would otherwise recurse without end.
InputNormalizationModel* ConsiderationModel::GetInputNormalization() {
    if (inputNormalization_.Get() == nullptr && !inputNormalizationName_.empty()) {
        if (InputNormalizationContainerModel* container = inputNormalizationContainer_.Get()) {
            if (InputNormalizationModel* found = container->GetItemByName(inputNormalizationName_)) {
                inputNormalization_ = found;
                // Found after the consideration was built: it scores with it from now on.
                if (runtime_) {
                    runtime_->SetInputNormalization(RuntimeOf(found));
                }
            }
        }
    }
    return inputNormalization_.Get();
}

void ConsiderationModel::SetInputNormalization(InputNormalizationModel* normalization) {
    // Null is kept out of this shortcut, so an unlink reaches the runtime consideration even when
    // the handle already reads null.
    if (normalization != nullptr && normalization == inputNormalization_.Get()) {
        return;
    }
    // Set before GetRuntime, so a consideration first built by the next line starts with the new
    // normalization.
    inputNormalization_ = normalization;
    GetRuntime()->SetInputNormalization(RuntimeOf(normalization));
}

// Uses the getter and not the handle, so asking for the input can itself resolve the name.
InputModel* ConsiderationModel::GetInput() {
    InputNormalizationModel* normalization = GetInputNormalization();
    return normalization == nullptr ? nullptr : normalization->GetInput();
}

const Platform::Type* ConsiderationModel::GetInputValueType() {
    InputNormalizationModel* normalization = GetInputNormalization();
    return normalization == nullptr ? nullptr : normalization->GetInputValueType();
}

void ConsiderationModel::SetCategory(std::string category) {
    category_ = std::move(category);
    // Reads the field, since the parameter has been moved from.
    GetRuntime()->SetCategory(category_);
}

void ConsiderationModel::SetHasNoTarget(bool hasNoTarget) {
    hasNoTarget_ = hasNoTarget;
    GetRuntime()->SetHasNoTarget(hasNoTarget);
}

void ConsiderationModel::SetEnableCachePerTarget(bool enable) {
    enableCachePerTarget_ = enable;
    GetRuntime()->SetEnableCachePerTarget(enable);
}

// A build started here already takes the new curve through its constructor; the second hand-over
// is for a consideration built earlier.
void ConsiderationModel::SetResponseCurve(const Common::InfluenceCurve& curve) {
    responseCurve_ = curve;
    GetRuntime()->SetResponseCurve(curve);
}

// The "InputNormalization" key holds the name. The two handles and the runtime object have no key,
// so after a read the root has to supply the container again.
void ConsiderationModel::RegisterTypes() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Class<ConsiderationContainerModel, Common::Model>("Vantorel.Cognara.ConsiderationContainerModel")
        .Converter(std::make_shared<
                   Common::ItemContainerConverter<ConsiderationContainerModel, ConsiderationModel>>());
    using Base = Common::ContainerItemModel<ConsiderationContainerModel, Consideration>;
    Base::RegisterTypes();
    // The keys in the order of the project's documents.
    types.Class<ConsiderationModel, Base>("Vantorel.Cognara.ConsiderationModel")
        .DataContract()
        .DataMember("Category", &ConsiderationModel::category_)
        .DataMember("HasNoTarget", &ConsiderationModel::hasNoTarget_)
        .DataMember("EnableCachePerTarget", &ConsiderationModel::enableCachePerTarget_)
        .DataMember("InputNormalization", &ConsiderationModel::inputNormalizationName_)
        .DataMember("ResponseCurve", &ConsiderationModel::responseCurve_);
}

} // namespace Vantorel::Cognara
