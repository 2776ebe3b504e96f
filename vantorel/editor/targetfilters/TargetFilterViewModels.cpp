/*
 * Supplies a target filter's class name to its view, keeps its variables in step with the
 * blackboard, and creates the models of new filters. The variable follower runs from the
 * registration of a root view model until its removal. The list binds a new model to the
 * blackboard of its container's runtime and returns null if the model was not initialized.
 */
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"

#include "vantorel/editor/objecteditor/GenericModelFactory.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

namespace {

constexpr SettingRecordNames targetFilterRecords{
    "TargetFilterItemViewModel Name Changed: ",
    "TargetFilterItemViewModel Category Changed: ",
};

} // namespace

TargetFilterItemViewModel::TargetFilterItemViewModel()
    : NamedItemViewModel(targetFilterRecords) {
}

std::string TargetFilterItemViewModel::GetTypeName() const {
    // Two cases end in "None": no model at all, and a model whose runtime type is null.
    const Platform::Type* type = GetModel() ? GetModel()->GetRuntimeType() : nullptr;
    return type != nullptr ? std::string(type->GetName()) : std::string("None");
}

void TargetFilterItemViewModel::OnModelChanged(const ModelPtr& /*newModel*/) {
    Notify("Name");
}

void TargetFilterItemViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    variables_.Stop();
}

void TargetFilterItemViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    variables_.StartForModelOf(root->GetBlackboardViewModel(), *this);
}

ItemPropertyTable TargetFilterItemViewModel::GetOwnProperties() const {
    // Static storage keeps the array valid after the return, which matters if the table refers to
    // it instead of copying it.
    static constexpr ItemProperty properties[] = {
        ServeProperty<&TargetFilterItemViewModel::GetTypeName>("TypeName"),
    };
    return properties;
}

TargetFilterListViewModel::ItemModelPtr
TargetFilterListViewModel::CreateModel(const Platform::Type* runtimeType) {
    const ModelPtr& container = GetModel();
    // Without a container the model is still created, but with a null blackboard.
    Common::Blackboard* blackboard = container ? container->GetRuntime()->GetBlackboard() : nullptr;
    ItemModelPtr model = GenericModelFactory::CreateWithId<TargetFilterModel>(runtimeType, blackboard);
    // A class that is no target filter leaves the model unbound: nothing is added then.
    return model->IsInitialized() ? model : nullptr;
}

} // namespace Vantorel::Cognara::UI
