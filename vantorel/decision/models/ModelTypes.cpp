/*
 * Fills the type registry with the model classes, giving each one registered here a fixed name and
 * a converter. RegisterModelTypes goes from the runtime classes to the single item models, then to
 * the containers of those items, and ends with the classes that bring their own RegisterTypes
 * function. A check at its start makes the whole sequence run once.
 */
#include "vantorel/decision/models/ModelTypes.h"

#include "vantorel/common/persistence/GenericModelConverter.h"
#include "vantorel/common/persistence/ItemContainerConverter.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/decision/models/CognaraModel.h"
#include "vantorel/decision/models/ConsiderationModel.h"
#include "vantorel/decision/models/DecisionMakerModel.h"
#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <memory>

namespace Vantorel::Cognara {
namespace {

using Platform::TypeRegistry;

/// The runtime classes that the models' generic names mention.
void RegisterRuntimeClasses() {
    auto& types = TypeRegistry::Instance();
    // The only runtime class here that is registered along with its base; none of them gets a
    // converter.
    types.Class<Consideration, CognaraMemberItem<ConsiderationContainer>>("Vantorel.Cognara.Consideration");
    types.Class<DecisionContainer>("Vantorel.Cognara.DecisionContainer");
    types.Class<Decision>("Vantorel.Cognara.Decision");
    types.Class<DecisionMakerContainer>("Vantorel.Cognara.DecisionMakerContainer");
    types.Class<DecisionMaker>("Vantorel.Cognara.DecisionMaker");
    types.Class<Cognara>("Vantorel.Cognara.Cognara");
}

template <class TModel>
void RegisterGenericModel(const char* name) {
    // The converter is typed by the model class, so each model gets its own instance, shared with
    // the registry.
    TypeRegistry::Instance().Class<TModel, Common::GenericModel>(name).Converter(
        std::make_shared<Common::GenericModelConverter<TModel>>());
}

template <class TContainerModel, class TItemModel>
void RegisterContainerModel(const char* name) {
    // The converter needs both types, and the item type must be the one that the container model
    // is declared with, as InputModel is for InputContainerModel.
    TypeRegistry::Instance().Class<TContainerModel, Common::Model>(name).Converter(
        std::make_shared<Common::ItemContainerConverter<TContainerModel, TItemModel>>());
}

} // namespace

void RegisterModelTypes() {
    // CognaraModel stands for the whole set. If it were registered elsewhere beforehand,
    // everything below would be skipped.
    if (Platform::TypeOf<CognaraModel>().IsRegistered()) {
        return;
    }
    RegisterRuntimeClasses();
    RegisterGenericModel<ActionModel>("Vantorel.Cognara.ActionModel");
    RegisterGenericModel<InputModel>("Vantorel.Cognara.InputModel");
    RegisterGenericModel<InputNormalizationModel>("Vantorel.Cognara.InputNormalizationModel");
    RegisterGenericModel<TargetFilterModel>("Vantorel.Cognara.TargetFilterModel");
    RegisterContainerModel<InputContainerModel, InputModel>("Vantorel.Cognara.InputContainerModel");
    RegisterContainerModel<InputNormalizationContainerModel, InputNormalizationModel>(
        "Vantorel.Cognara.InputNormalizationContainerModel");
    RegisterContainerModel<TargetFilterContainerModel, TargetFilterModel>(
        "Vantorel.Cognara.TargetFilterContainerModel");
    ConsiderationModel::RegisterTypes();
    DecisionModel::RegisterTypes();
    DecisionMakerModel::RegisterTypes();
    // Must stay in this sequence, since the check at the top looks for this class.
    CognaraModel::RegisterTypes();
    CognaraAsset::RegisterTypes();
}

} // namespace Vantorel::Cognara
