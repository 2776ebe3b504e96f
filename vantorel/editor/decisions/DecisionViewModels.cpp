#include "vantorel/editor/decisions/DecisionViewModels.h"

#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/ui/lists/ModelFactory.h"

#include <cmath>

namespace Vantorel::Cognara::UI {

namespace {

constexpr float WeightTolerance = 1e-5f;

DecisionMakerContainerModel* DecisionMakersOf(const CognaraViewModel* root) {
    const auto& model = root != nullptr ? root->GetModel() : nullptr;
    return model ? &model->GetDecisionMakers() : nullptr;
}

} // namespace

DecisionItemViewModel::DecisionItemViewModel()
    : actionListViewModel_(std::make_unique<ActionListViewModel>())
    , targetFilterListViewModel_(std::make_unique<TargetFilterListViewModelDecisionTab>())
    , considerationListViewModel_(std::make_unique<ConsiderationListViewModelDecisionTab>()) {
}

DecisionItemViewModel::~DecisionItemViewModel() = default;

// ---- Properties

const std::string& DecisionItemViewModel::GetName() const {
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetName()) : none;
}

void DecisionItemViewModel::SetName(const std::string& name) {
    const ModelPtr& model = GetModel();
    RecordChange(
        !model || name == model->GetName(), "DecisionViewModel Name Changed: " + name,
        [model, name] { model->SetName(name); }, "Name");
}

const std::string& DecisionItemViewModel::GetCategory() const {
    static const std::string none;
    return GetModel() ? GetModel()->GetCategory() : none;
}

void DecisionItemViewModel::SetCategory(const std::string& category) {
    const ModelPtr& model = GetModel();
    RecordChange(
        !model || category == model->GetCategory(), "DecisionItemViewModel Category Changed: " + category,
        [model, category] { model->SetCategory(category); }, "Category");
}

float DecisionItemViewModel::GetWeight() const {
    return GetModel() ? GetModel()->GetWeight() : 0.0f;
}

void DecisionItemViewModel::SetWeight(float weight) {
    const ModelPtr& model = GetModel();
    RecordChange(
        !model || std::abs(weight - model->GetWeight()) < WeightTolerance,
        "DecisionItemViewModel Weight Changed: " + RecordText(weight),
        [model, weight] { model->SetWeight(weight); }, "Weight");
}

bool DecisionItemViewModel::HasNoTarget() const {
    return GetModel() && GetModel()->HasNoTarget();
}

void DecisionItemViewModel::SetHasNoTarget(bool hasNoTarget) {
    const ModelPtr& model = GetModel();
    RecordChange(
        !model || hasNoTarget == model->HasNoTarget(),
        "DecisionViewModel HasNoTarget Changed: " + RecordText(hasNoTarget),
        [model, hasNoTarget] { model->SetHasNoTarget(hasNoTarget); }, "HasNoTarget");
}

bool DecisionItemViewModel::GetEnableCachePerTarget() const {
    return GetModel() && GetModel()->GetEnableCachePerTarget();
}

void DecisionItemViewModel::SetEnableCachePerTarget(bool enable) {
    const ModelPtr& model = GetModel();
    RecordChange(
        !model || enable == model->GetEnableCachePerTarget(),
        "DecisionViewModel EnableCachePerTarget Changed: " + RecordText(enable),
        [model, enable] { model->SetEnableCachePerTarget(enable); }, "EnableCachePerTarget");
}

bool DecisionItemViewModel::GetKeepRunningUntilFinished() const {
    return GetModel() && GetModel()->GetKeepRunningUntilFinished();
}

void DecisionItemViewModel::SetKeepRunningUntilFinished(bool keep) {
    const ModelPtr& model = GetModel();
    RecordChange(!model || keep == model->GetKeepRunningUntilFinished(),
                 "DecisionViewModel KeepRunningUntilFinished Changed: " + RecordText(keep),
                 [model, keep] { model->SetKeepRunningUntilFinished(keep); }, {});
}

std::int32_t DecisionItemViewModel::GetMaxRepeatCount() const {
    return GetModel() ? GetModel()->GetMaxRepeatCount() : 0;
}

void DecisionItemViewModel::SetMaxRepeatCount(std::int32_t count) {
    const ModelPtr& model = GetModel();
    RecordChange(!model || count == model->GetMaxRepeatCount(),
                 "DecisionViewModel MaxRepeatCount Changed: " + RecordText(count),
                 [model, count] { model->SetMaxRepeatCount(count); }, {});
}

ActionExecutionMode DecisionItemViewModel::GetActionExecutionMode() const {
    return GetModel() ? GetModel()->GetActionExecutionMode() : ActionExecutionMode::Sequence;
}

void DecisionItemViewModel::SetActionExecutionMode(ActionExecutionMode mode) {
    const ModelPtr& model = GetModel();
    const bool awake = IsRuntime();
    RecordChange(
        !model || mode == model->GetActionExecutionMode(),
        "DecisionViewModel ActionsExecutionMode Changed: " + RecordText(mode),
        [model, mode, awake] { model->SetActionsExecutionMode(mode, awake); }, "ActionExecutionMode");
}

Platform::Value DecisionItemViewModel::GetProperty(std::string_view name) const {
    using Platform::Value;
    if (name == "Name") {
        return Value::From(GetName());
    }
    if (name == "Category") {
        return Value::From(GetCategory());
    }
    if (name == "Weight") {
        return Value::From(GetWeight());
    }
    if (name == "HasNoTarget") {
        return Value::From(HasNoTarget());
    }
    if (name == "EnableCachePerTarget") {
        return Value::From(GetEnableCachePerTarget());
    }
    if (name == "KeepRunningUntilFinished") {
        return Value::From(GetKeepRunningUntilFinished());
    }
    if (name == "MaxRepeatCount") {
        return Value::From(GetMaxRepeatCount());
    }
    if (name == "ActionExecutionMode") {
        return Value::From(GetActionExecutionMode());
    }
    return {};
}

bool DecisionItemViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    if (const auto* text = value.TryGet<std::string>()) {
        if (name == "Name") {
            SetName(*text);
            return true;
        }
        if (name == "Category") {
            SetCategory(*text);
            return true;
        }
    }
    if (const auto* flag = value.TryGet<bool>()) {
        if (name == "HasNoTarget") {
            SetHasNoTarget(*flag);
            return true;
        }
        if (name == "EnableCachePerTarget") {
            SetEnableCachePerTarget(*flag);
            return true;
        }
        if (name == "KeepRunningUntilFinished") {
            SetKeepRunningUntilFinished(*flag);
            return true;
        }
    }
    if (const auto* weight = value.TryGet<float>(); weight != nullptr && name == "Weight") {
        SetWeight(*weight);
        return true;
    }
    if (const auto* count = value.TryGet<std::int32_t>(); count != nullptr && name == "MaxRepeatCount") {
        SetMaxRepeatCount(*count);
        return true;
    }
    if (const auto* mode = value.TryGet<ActionExecutionMode>();
        mode != nullptr && name == "ActionExecutionMode") {
        SetActionExecutionMode(*mode);
        return true;
    }
    return false;
}

// ---- The owned lists

void DecisionItemViewModel::OnDeinit() {
    actionListViewModel_->Deinit();
    targetFilterListViewModel_->Deinit();
    considerationListViewModel_->Deinit();
}

void DecisionItemViewModel::OnInit(const ModelPtr& model) {
    actionListViewModel_->Init(model);
    targetFilterListViewModel_->Init(model);
    considerationListViewModel_->Init(model);
}

void DecisionItemViewModel::OnModelChanged(const ModelPtr& newModel) {
    actionListViewModel_->SetModel(newModel);
    targetFilterListViewModel_->SetModel(newModel);
    considerationListViewModel_->SetModel(newModel);
    if (!newModel) {
        return;
    }
    for (const char* property : {"Name", "Weight", "ActionExecutionMode", "HasNoTarget",
                                 "EnableCachePerTarget", "KeepRunningUntilFinished", "MaxRepeatCount"}) {
        Notify(property);
    }
}

void DecisionItemViewModel::OnRootViewModelChanged(CognaraViewModel* root) {
    actionListViewModel_->SetRootViewModel(root);
    targetFilterListViewModel_->SetRootViewModel(root);
    considerationListViewModel_->SetRootViewModel(root);
}

void DecisionItemViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    variableRemoved_.Reset();
    variableNameChanged_.Reset();
}

// The actions' references follow under a record of their own, so that the stored document does.
void DecisionItemViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    BlackboardViewModel& blackboard = root->GetBlackboardViewModel();
    variableRemoved_ = blackboard.ItemRemoved().Subscribe([this](VariableViewModel* variable) {
        if (variable != nullptr) {
            FollowVariable(variable->GetName(), std::string());
        }
    });
    variableNameChanged_ = blackboard.ItemNameChanged().Subscribe(
        [this](VariableViewModel* /*variable*/, const std::string& oldName, const std::string& newName) {
            FollowVariable(oldName, newName);
        });
}

void DecisionItemViewModel::FollowVariable(const std::string& oldName, const std::string& newName) {
    if (const ModelPtr model = GetModel()) {
        Record("DecisionViewModel VariableReference Changed: " + newName,
               [&] { model->SetVariableReference(oldName, newName); });
    }
}

// ---- The list

DecisionListViewModel::ItemModelPtr DecisionListViewModel::CreateModel(const Platform::Type* runtimeType) {
    ItemModelPtr model = ContainerViewModel::CreateModel(runtimeType);
    const CognaraViewModel* root = GetRootViewModel();
    if (model && root != nullptr && root->GetModel()) {
        model->SetConsiderationContainer(&root->GetModel()->GetConsiderations());
        model->SetTargetFilterContainer(&root->GetModel()->GetTargetFilters());
    }
    return model;
}

bool DecisionListViewModel::TryRemoveModelWithoutRecord(const ItemModelPtr& model) {
    const std::string name = model ? model->GetName() : std::string();
    if (!ContainerViewModel::TryRemoveModelWithoutRecord(model)) {
        return false;
    }
    if (DecisionMakerContainerModel* makers = DecisionMakersOf(GetRootViewModel())) {
        for (const auto& maker : makers->GetItems()) {
            maker->TryRemoveDecision(name, model.get());
        }
    }
    return true;
}

bool DecisionListViewModel::TryRenameItem(DecisionItemViewModel* item, const std::string& newName) {
    const std::string oldName = item != nullptr ? item->GetName() : std::string();
    if (!ContainerViewModel::TryRenameItem(item, newName)) {
        return false;
    }
    DecisionMakerContainerModel* makers = DecisionMakersOf(GetRootViewModel());
    if (makers != nullptr) {
        Record("Rename Item: DecisionModel", [&] {
            for (const auto& maker : makers->GetItems()) {
                maker->TryChangeDecisionName(oldName, newName);
            }
        });
    }
    return true;
}

} // namespace Vantorel::Cognara::UI
