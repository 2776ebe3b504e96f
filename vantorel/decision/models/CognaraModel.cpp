/*
 * Holds one document's blackboard and member containers and turns them into a running
 * intelligence. A read fills the members through the registered keys, then OnAfterRead calls Init,
 * which replaces null containers and connects the models. GetRuntime later builds the intelligence
 * once and keeps it. The setters and flag methods go through Runtime(), so the first one called
 * builds the whole graph; Init has to come before them, or names would be looked up without a
 * container.
 */
#include "vantorel/decision/models/CognaraModel.h"

#include "vantorel/decision/models/AfterReadConverter.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Cognara {

namespace {
// A container that exists is left alone, so running Init again replaces nothing.
template <class T>
void EnsureCreated(std::shared_ptr<T>& container) {
    if (!container) {
        container = std::make_shared<T>();
    }
}
} // namespace

// The getters dereference these pointers without a test, so a model made in code starts with a
// container behind each one. A read can still put null in their place, which Init repairs.
CognaraModel::CognaraModel()
    : blackboard_(std::make_shared<Common::BlackboardModel>())
    , decisionMakers_(std::make_shared<DecisionMakerContainerModel>())
    , decisions_(std::make_shared<DecisionContainerModel>())
    , targetFilters_(std::make_shared<TargetFilterContainerModel>())
    , considerations_(std::make_shared<ConsiderationContainerModel>())
    , inputs_(std::make_shared<InputContainerModel>())
    , inputNormalizations_(std::make_shared<InputNormalizationContainerModel>()) {
}

// Members are destroyed in reverse order of declaration, so this model's hold on the intelligence
// is released before its containers.
CognaraModel::~CognaraModel() = default;

const std::shared_ptr<Cognara>& CognaraModel::GetRuntime() {
    if (!runtime_) {
        // Decision makers first: each builds the decisions it names and what they refer to; the
        // later containers reuse those objects.
        Cognara::Members members;
        members.decisionMakers = decisionMakers_->GetRuntime();
        members.decisions = decisions_->GetRuntime();
        members.targetFilters = targetFilters_->GetRuntime();
        members.considerations = considerations_->GetRuntime();
        members.inputs = inputs_->GetRuntime();
        members.inputNormalizations = inputNormalizations_->GetRuntime();
        members.blackboard = blackboard_->GetRuntime();
        // runtime_ is assigned only once the containers have been built; if one of them throws, it
        // stays null and the next call starts the build again.
        runtime_ = std::make_shared<Cognara>(std::move(members));
        // A read writes the two settings straight into the fields, past the setters, so they have
        // to be handed over here.
        runtime_->SetEnableCompensationFactor(enableCompensationFactor_);
        runtime_->SetMomentumBonus(momentumBonus_);
    }
    return runtime_;
}

// Const queries such as IsRuntime come through here too, so even they can trigger the first build
// and set runtime_.
Cognara& CognaraModel::Runtime() const {
    return *const_cast<CognaraModel*>(this)->GetRuntime(); // NOLINT: built on demand
}

// Stored first, so a build started by the next line already uses the new value; the explicit call
// serves an intelligence that existed before.
void CognaraModel::SetEnableCompensationFactor(bool enable) {
    enableCompensationFactor_ = enable;
    Runtime().SetEnableCompensationFactor(enable);
}

void CognaraModel::SetMomentumBonus(float bonus) {
    momentumBonus_ = bonus;
    Runtime().SetMomentumBonus(bonus);
}

// This flag and those below have no key in RegisterTypes: they live in the intelligence and are
// not written with the document.
bool CognaraModel::IsRuntimeEditorOpening() const {
    return Runtime().IsRuntimeEditorOpening();
}
void CognaraModel::SetIsRuntimeEditorOpening(bool opening) {
    Runtime().SetIsRuntimeEditorOpening(opening);
}
std::int32_t CognaraModel::GetEditorOpeningCount() const {
    return Runtime().GetEditorOpeningCount();
}
void CognaraModel::SetEditorOpeningCount(std::int32_t count) {
    Runtime().SetEditorOpeningCount(count);
}
bool CognaraModel::IsEditorOpening() const {
    return Runtime().IsEditorOpening();
}
bool CognaraModel::IsRuntime() const {
    return Runtime().IsRuntime();
}
void CognaraModel::SetIsRuntime(bool isRuntime) {
    Runtime().SetIsRuntime(isRuntime);
}

void CognaraModel::Init() {
    // A document may hold null for a container.
    EnsureCreated(blackboard_);
    EnsureCreated(decisionMakers_);
    EnsureCreated(decisions_);
    EnsureCreated(targetFilters_);
    EnsureCreated(considerations_);
    EnsureCreated(inputs_);
    EnsureCreated(inputNormalizations_);

    // Only the blackboard's runtime is requested here. This model's intelligence is left unbuilt,
    // so its members can resolve their names after the links below are in place.
    Common::Blackboard* blackboard = blackboard_->GetRuntime().get();
    for (const auto& filter : targetFilters_->GetItems()) {
        filter->SetVariableReference(blackboard);
    }
    for (const auto& input : inputs_->GetItems()) {
        input->SetVariableReference(blackboard);
    }
    // SetDecisionContainer just stores the pointer. A maker looks its names up on first use, so
    // the decisions need not be connected yet.
    for (const auto& maker : decisionMakers_->GetItems()) {
        maker->SetDecisionContainer(decisions_.get());
    }
    // Actions are held by their decision and sit in no container of the document, so they are
    // reached through it.
    for (const auto& decision : decisions_->GetItems()) {
        for (const auto& action : decision->GetActions()) {
            action->SetVariableReference(blackboard);
        }
        decision->SetTargetFilterContainer(targetFilters_.get());
        decision->SetConsiderationContainer(considerations_.get());
    }
    for (const auto& consideration : considerations_->GetItems()) {
        consideration->SetInputNormalizationContainer(inputNormalizations_.get());
    }
    for (const auto& normalization : inputNormalizations_->GetItems()) {
        normalization->SetVariableReference(blackboard);
        normalization->SetInputContainer(inputs_.get());
    }
}

void CognaraModel::OnAfterRead(const Platform::Json::Reader& /*reader*/) {
    Init();
}

// runtime_ has no key, so a document carries settings and containers and the intelligence is built
// anew from them. AfterReadConverter is what calls OnAfterRead; with a converter that does not,
// Init would not follow a read.
void CognaraModel::RegisterTypes() {
    Platform::TypeRegistry::Instance()
        .Class<CognaraModel, Common::Model>("Vantorel.Cognara.CognaraModel")
        .DataContract()
        .DataMember("DataVersion", &CognaraModel::dataVersion_)
        .DataMember("Blackboard", &CognaraModel::blackboard_)
        .DataMember("DecisionMakers", &CognaraModel::decisionMakers_)
        .DataMember("Decisions", &CognaraModel::decisions_)
        .DataMember("TargetFilters", &CognaraModel::targetFilters_)
        .DataMember("Considerations", &CognaraModel::considerations_)
        .DataMember("EnableCompensationFactor", &CognaraModel::enableCompensationFactor_)
        .DataMember("MomentumBonus", &CognaraModel::momentumBonus_)
        .DataMember("Inputs", &CognaraModel::inputs_)
        .DataMember("InputNormalizations", &CognaraModel::inputNormalizations_)
        .Converter(std::make_shared<AfterReadConverter<CognaraModel>>());
}

} // namespace Vantorel::Cognara
