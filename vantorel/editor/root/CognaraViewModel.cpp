/*
 * Spreads one intelligence model over a tree of child view models, one for the context, one for
 * the blackboard and one for each list, and exposes the model's own settings as named properties.
 * OnInit, OnModelChanged and OnDeinit pass each change of state on to the children, which receive
 * pointers into the shared model. Setting a property goes through Record and then asks for a fresh
 * decision, so the editor shows the effect at once; at runtime that request does nothing, because
 * the running game decides for itself.
 */
#include "vantorel/editor/root/CognaraViewModel.h"

#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/intelligence/DecisionMakerViewModels.h"
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"

namespace Vantorel::Cognara::UI {

namespace {

// A part of the intelligence's model, kept alive by the whole model.
template <class TPart>
std::shared_ptr<TPart> Share(const std::shared_ptr<CognaraModel>& model, TPart& part) {
    // The aliasing constructor: the result points at the part but shares the model's reference
    // count. The part is a member of the model and must not get an owner of its own, which would
    // delete it separately.
    return std::shared_ptr<TPart>(model, &part);
}

} // namespace

void CognaraContextViewModel::OnRegisterModelEvents(const ModelPtr& model) {
    const std::shared_ptr<Cognara>& runtime = model->GetRuntime();
    context_ = runtime->GetContext();
    // The lambda captures this, so the subscription must not outlive the view model. The current
    // context is read just above because the event only reports later changes.
    runtimeContextChanged_ = runtime->ContextChanged.Subscribe(
        [this](const CognaraContext& context) { OnContextChanged(context); });
}

void CognaraContextViewModel::OnUnregisterModelEvents(const ModelPtr& /*model*/) {
    runtimeContextChanged_ = {};
}

void CognaraContextViewModel::OnModelChanged(const ModelPtr& /*newModel*/) {
    context_ = CognaraContext{};
    UpdateViewHashCode();
}

void CognaraContextViewModel::OnContextChanged(const CognaraContext& context) {
    // Stored before the event is raised, so a handler that reads the context back from this view
    // model finds the new one.
    context_ = context;
    contextChanged_.Raise(context);
    UpdateViewHashCode();
}

// The children exist from construction on, before there is a model, so the root view can take
// references to them even from a view model that was never initialised.
CognaraViewModel::CognaraViewModel()
    : contextViewModel_(std::make_unique<CognaraContextViewModel>())
    , blackboardViewModel_(std::make_unique<BlackboardViewModel>())
    , decisionMakerListViewModel_(std::make_unique<DecisionMakerListViewModel>())
    , decisionListViewModel_(std::make_unique<DecisionListViewModel>())
    , targetFilterListViewModel_(std::make_unique<TargetFilterListViewModel>())
    , considerationListViewModel_(std::make_unique<ConsiderationListViewModel>())
    , inputListViewModel_(std::make_unique<InputListViewModel>())
    , inputNormalizationListViewModel_(std::make_unique<InputNormalizationListViewModel>()) {
}

// Members go first, while this root still answers their last calls.
CognaraViewModel::~CognaraViewModel() {
    // The exact reverse of the order in OnInit: decision makers were initialised last and go
    // first, the context goes last.
    decisionMakerListViewModel_.reset();
    decisionListViewModel_.reset();
    targetFilterListViewModel_.reset();
    considerationListViewModel_.reset();
    inputNormalizationListViewModel_.reset();
    inputListViewModel_.reset();
    blackboardViewModel_.reset();
    contextViewModel_.reset();
}

// The name lives in this view model and not in the model, so it can be set without one and is not
// passed to Record.
void CognaraViewModel::SetName(const std::string& name) {
    if (name != name_) {
        name_ = name;
        Notify("Name");
    }
}

bool CognaraViewModel::GetEnableCompensationFactor() const {
    return GetModel() && GetModel()->GetEnableCompensationFactor();
}

void CognaraViewModel::SetEnableCompensationFactor(bool enable) {
    const ModelPtr& model = GetModel();
    if (!model || enable == model->GetEnableCompensationFactor()) {
        return;
    }
    // The lambda copies the shared pointer, not the reference, so the recorded change keeps its
    // model alive even after this view model has moved to another one.
    Record(
        "CognaraViewModel EnableCompensationFactor Changed: " + Platform::Value::From(enable).ToString(),
        [model, enable] { model->SetEnableCompensationFactor(enable); }, false);
    MakeDecision();
}

float CognaraViewModel::GetMomentumBonus() const {
    return GetModel() ? GetModel()->GetMomentumBonus() : 0.0f;
}

// Unlike the compensation factor, an equal value is not filtered out: setting the same bonus twice
// records twice and decides twice.
void CognaraViewModel::SetMomentumBonus(float bonus) {
    const ModelPtr& model = GetModel();
    if (!model) {
        return;
    }
    Record(
        "CognaraViewModel MomentumBonus Changed: " + Platform::Value::From(bonus).ToString(),
        [model, bonus] { model->SetMomentumBonus(bonus); }, false);
    MakeDecision();
}

void CognaraViewModel::MakeDecision() {
    if (IsRuntime()) {
        return;
    }
    // A local copy: the pass's handlers may close the editor and clear the model.
    if (const ModelPtr model = GetModel()) {
        model->GetRuntime()->MakeDecision(nullptr);
    }
}

Platform::Value CognaraViewModel::GetProperty(std::string_view name) const {
    if (name == "Name") {
        return Platform::Value::From(name_);
    }
    if (name == "EnableCompensationFactor") {
        return Platform::Value::From(GetEnableCompensationFactor());
    }
    if (name == "MomentumBonus") {
        return Platform::Value::From(GetMomentumBonus());
    }
    return {};
}

// The value's type must match exactly: an integer for MomentumBonus is refused with false, not
// converted. True means that the name and type were accepted, not that anything changed; without a
// model the two model settings are dropped and true still comes back.
bool CognaraViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    if (name == "EnableCompensationFactor" && value.Is<bool>()) {
        SetEnableCompensationFactor(value.Get<bool>());
        return true;
    }
    if (name == "MomentumBonus" && value.Is<float>()) {
        SetMomentumBonus(value.Get<float>());
        return true;
    }
    if (name == "Name" && value.Is<std::string>()) {
        SetName(value.Get<std::string>());
        return true;
    }
    return false;
}

// Dereferences the model without a check, so it must not be null here. Each child gets its root
// before its Init, so that it can already reach the root while it initialises.
void CognaraViewModel::OnInit(const ModelPtr& model) {
    contextViewModel_->SetRootViewModel(this);
    contextViewModel_->Init(model);
    blackboardViewModel_->SetRootViewModel(this);
    blackboardViewModel_->Init(Share(model, model->GetBlackboard()));
    inputListViewModel_->SetRootViewModel(this);
    inputListViewModel_->Init(Share(model, model->GetInputs()));
    inputNormalizationListViewModel_->SetRootViewModel(this);
    inputNormalizationListViewModel_->Init(Share(model, model->GetInputNormalizations()));
    considerationListViewModel_->SetRootViewModel(this);
    considerationListViewModel_->Init(Share(model, model->GetConsiderations()));
    targetFilterListViewModel_->SetRootViewModel(this);
    targetFilterListViewModel_->Init(Share(model, model->GetTargetFilters()));
    decisionListViewModel_->SetRootViewModel(this);
    decisionListViewModel_->Init(Share(model, model->GetDecisions()));
    decisionMakerListViewModel_->SetRootViewModel(this);
    decisionMakerListViewModel_->Init(Share(model, model->GetDecisionMakers()));
}

void CognaraViewModel::OnDeinit() {
    contextViewModel_->Deinit();
    blackboardViewModel_->Deinit();
    inputListViewModel_->Deinit();
    inputNormalizationListViewModel_->Deinit();
    considerationListViewModel_->Deinit();
    targetFilterListViewModel_->Deinit();
    decisionListViewModel_->Deinit();
    decisionMakerListViewModel_->Deinit();
}

// Unlike OnInit this accepts null: every child is then given a null model, and the method stops
// before the notifications and the decision.
void CognaraViewModel::OnModelChanged(const ModelPtr& newModel) {
    CognaraModel* model = newModel.get();
    contextViewModel_->SetModel(newModel);
    blackboardViewModel_->SetModel(model ? Share(newModel, model->GetBlackboard()) : nullptr);
    inputListViewModel_->SetModel(model ? Share(newModel, model->GetInputs()) : nullptr);
    inputNormalizationListViewModel_->SetModel(model ? Share(newModel, model->GetInputNormalizations())
                                                     : nullptr);
    considerationListViewModel_->SetModel(model ? Share(newModel, model->GetConsiderations()) : nullptr);
    targetFilterListViewModel_->SetModel(model ? Share(newModel, model->GetTargetFilters()) : nullptr);
    decisionListViewModel_->SetModel(model ? Share(newModel, model->GetDecisions()) : nullptr);
    decisionMakerListViewModel_->SetModel(model ? Share(newModel, model->GetDecisionMakers()) : nullptr);
    if (!model) {
        return;
    }
    // The two settings are read straight from the model, so replacing it changes their values
    // without any setter running; bound fields learn of it only through these calls.
    Notify("Name");
    Notify("EnableCompensationFactor");
    Notify("MomentumBonus");
    // Runs after all children have moved to the new model, so whatever the decision reports meets
    // view models of that same model.
    MakeDecision();
}

} // namespace Vantorel::Cognara::UI
