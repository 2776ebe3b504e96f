#include "vantorel/editor/intelligence/DecisionMakerViewModels.h"

#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

DecisionMakerItemViewModel::DecisionMakerItemViewModel()
    : contextViewModel_(std::make_unique<DecisionMakerContextViewModel>())
    , decisionListViewModel_(std::make_unique<DecisionListViewModelIntelligenceTab>()) {
}

DecisionMakerItemViewModel::~DecisionMakerItemViewModel() = default;

const std::string& DecisionMakerItemViewModel::GetName() const {
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetName()) : none;
}

void DecisionMakerItemViewModel::SetName(const std::string& name) {
    RecordChange(
        !GetModel() || name == GetModel()->GetName(), "DecisionMakerViewModel Name Changed: " + name,
        [model = GetModel(), name] { model->SetName(name); }, "Name");
}

Status DecisionMakerItemViewModel::GetCurrentStatus() const {
    return GetModel() ? GetModel()->GetRuntime()->GetCurrentStatus() : Status::Start;
}

Platform::Value DecisionMakerItemViewModel::GetProperty(std::string_view name) const {
    if (name == "Name") {
        return Platform::Value::From(GetName());
    }
    return {};
}

bool DecisionMakerItemViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    if (name == "Name" && value.Is<std::string>()) {
        SetName(value.Get<std::string>());
        return true;
    }
    return false;
}

void DecisionMakerItemViewModel::OnInit(const ModelPtr& model) {
    if (contextViewModel_) {
        contextViewModel_->Init(model);
        contextForwarding_ = contextViewModel_->ContextChanged().Subscribe(
            [this](const DecisionMakerContext& context) { contextChanged_.Raise(context); });
    }
    if (decisionListViewModel_) {
        decisionListViewModel_->Init(model, this);
    }
}

void DecisionMakerItemViewModel::OnDeinit() {
    contextForwarding_.Reset();
    if (contextViewModel_) {
        contextViewModel_->Deinit();
        contextViewModel_.reset();
    }
    if (decisionListViewModel_) {
        decisionListViewModel_->Deinit();
        decisionListViewModel_.reset();
    }
}

void DecisionMakerItemViewModel::OnModelChanged(const ModelPtr& newModel) {
    if (contextViewModel_) {
        contextViewModel_->SetModel(newModel);
    }
    if (decisionListViewModel_) {
        decisionListViewModel_->SetModel(newModel);
    }
    if (newModel) {
        Notify("Name");
    }
}

void DecisionMakerItemViewModel::OnRegisterModelEvents(const ModelPtr& model) {
    if (IsRuntime()) {
        runtimeStatusChanged_ = model->GetRuntime()->StatusChanged.Subscribe(
            [this](Status status) { statusChanged_.Raise(status); });
    }
}

void DecisionMakerItemViewModel::OnUnregisterModelEvents(const ModelPtr& /*model*/) {
    runtimeStatusChanged_.Reset();
}

void DecisionMakerItemViewModel::OnRootViewModelChanged(CognaraViewModel* root) {
    if (contextViewModel_) {
        contextViewModel_->SetRootViewModel(root);
    }
    if (decisionListViewModel_) {
        decisionListViewModel_->SetRootViewModel(root);
    }
}

DecisionMakerListViewModel::ItemModelPtr
DecisionMakerListViewModel::CreateModel(const Platform::Type* runtimeType) {
    ItemModelPtr model = ContainerViewModel::CreateModel(runtimeType);
    const CognaraViewModel* root = GetRootViewModel();
    if (model && root != nullptr && root->GetModel()) {
        model->SetDecisionContainer(&root->GetModel()->GetDecisions());
    }
    return model;
}

} // namespace Vantorel::Cognara::UI
