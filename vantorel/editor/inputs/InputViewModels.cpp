#include "vantorel/editor/inputs/InputViewModels.h"

#include "vantorel/editor/objecteditor/GenericModelFactory.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

namespace {

constexpr SettingRecordNames inputRecords{
    "InputItemViewModel Name Changed: ",
    "InputItemViewModel Category Changed: ",
    "InputItemViewModel HasNoTarget Changed: ",
    "InputItemViewModel EnableCachePerTarget Changed: ",
};

} // namespace

InputItemViewModel::InputItemViewModel()
    : ValueItemViewModel(inputRecords) {
}

Platform::Value InputItemViewModel::GetValueObject() const {
    return GetModel() ? GetModel()->GetValueObject() : Platform::Value{};
}

// Every write counts, the same value included: the running input hands out a fresh box at every
// read, so no written value can be the very one it holds.
void InputItemViewModel::SetValueObject(const Platform::Value& value) {
    // A local copy: the handlers of ValueChanged may replace the model.
    const ModelPtr model = GetModel();
    if (!model) {
        return;
    }
    if (const auto& runtime = model->GetRuntime()) {
        runtime->SetValueObject(value);
    }
    valueObject_ = value;
    Notify("ValueObject");
    ValueChanged().Raise();
}

const Platform::Type* InputItemViewModel::GetValueType() const {
    const ModelPtr& model = GetModel();
    return model && model->GetRuntime() ? &model->GetValueType() : nullptr;
}

std::string InputItemViewModel::GetTypeName() const {
    const Platform::Type* type = GetModel() ? GetModel()->GetRuntimeType() : nullptr;
    return type != nullptr ? std::string(type->GetName()) : std::string("None");
}

void InputItemViewModel::OnModelChanged(const ModelPtr& newModel) {
    if (!newModel) {
        return;
    }
    Notify("Name");
    Notify("HasNoTarget");
    Notify("EnableCachePerTarget");
    const CognaraViewModel* root = GetRootViewModel();
    const CognaraAsset* asset = root != nullptr ? root->GetAsset() : nullptr;
    if (asset != nullptr && asset->IsInUndoRedo()) {
        SetValueObject(valueObject_);
        Notify("ValueObject");
    }
}

void InputItemViewModel::OnRegisterModelEvents(const ModelPtr& model) {
    if (const auto& runtime = model->GetRuntime()) {
        runtimeValueChanged_ = runtime->ValueChanged().Subscribe([this] { Notify("ValueObject"); });
    }
}

void InputItemViewModel::OnUnregisterModelEvents(const ModelPtr& /*model*/) {
    runtimeValueChanged_.Reset();
}

void InputItemViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    variables_.StartForModelOf(root->GetBlackboardViewModel(), *this);
}

void InputItemViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    variables_.Stop();
}

InputListViewModel::ItemModelPtr InputListViewModel::CreateModel(const Platform::Type* runtimeType) {
    const CognaraViewModel* root = GetRootViewModel();
    if (root == nullptr || !root->GetModel()) {
        return nullptr;
    }
    // A class that is no input leaves the model unbound: no item is made for it.
    auto model = GenericModelFactory::CreateWithId<InputModel>(
        runtimeType, root->GetModel()->GetRuntime()->GetBlackboard());
    if (!model->IsInitialized()) {
        return nullptr;
    }
    return model;
}

} // namespace Vantorel::Cognara::UI
