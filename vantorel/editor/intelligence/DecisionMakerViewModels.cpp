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

void DecisionMakerItemViewModel::SetName(const std::string& name) {
    RecordChange(
        !GetModel() || name == GetModel()->GetName(), "DecisionMakerViewModel Name Changed: " + name,
        [model = GetModel(), name] { model->SetName(name); }, "Name");
}

Status DecisionMakerItemViewModel::GetCurrentStatus() const {
    return GetModel() ? GetModel()->GetRuntime()->GetCurrentStatus() : Status::Start;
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
            [this](Status status) { RaiseStatusChanged(status); });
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
