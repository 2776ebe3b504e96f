/*
 * Describes the blackboard classes to the type registry in one guarded pass. The entry point
 * registers the runtime container, then the variables, then the authoring model with its
 * converter, and last the variable references. For a variable class, the helper templates work out
 * the closed base from its ValueType, so a new class needs only one more line in the list. Order
 * matters throughout: a base or member type goes in before the type that names it.
 */
#include "vantorel/common/blackboard/BlackboardTypes.h"

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/BlackboardModel.h"
#include "vantorel/common/blackboard/Variable.h"
#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/common/persistence/ItemContainerConverter.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <string>
#include <string_view>

namespace Vantorel::Common {
namespace {

using Platform::TypeRegistry;

/// Registers a concrete variable class, and its closed base when no other class registered it.
/// `category` is the type's category for the editor's menus ("" for none), not the persisted field.
template <class TVariable>
void RegisterVariable(std::string_view className, std::string_view category, Platform::TypeName baseName) {
    using Base = VariableOf<typename TVariable::ValueType>;
    // The class registration below names Base, so Base must be in the registry by then. A second
    // class with the same ValueType finds it there and leaves it under its first name.
    if (!Platform::TypeOf<Base>().IsRegistered()) {
        Base::RegisterTypes(std::move(baseName));
    }
    // The literal completes the registered name: FloatVariable becomes
    // Vantorel.Common.FloatVariable. Documents store that name, so changing the literal would stop
    // existing ones from finding the class.
    auto builder =
        TypeRegistry::Instance().Class<TVariable, Base>("Vantorel.Common." + std::string(className));
    if (!category.empty()) {
        builder.Category(std::string(category));
    }
}

template <class TVariable>
void RegisterVariable(std::string_view className, std::string_view category) {
    // The base is named after the value type, not the class: FloatVariable gives Variable`1 closed
    // over float. The value type must therefore be registered already.
    RegisterVariable<TVariable>(
        className, category,
        TypeRegistry::Generic<typename TVariable::ValueType>("Vantorel.Common.Variable`1"));
}

void RegisterVariables() {
    // Comes first because each closed base registered below derives from Variable.
    Variable::RegisterTypes();
    RegisterVariable<BoolVariable>("BoolVariable", "Basic");
    RegisterVariable<DoubleVariable>("DoubleVariable", "Basic");
    RegisterVariable<FloatVariable>("FloatVariable", "Basic");
    RegisterVariable<IntVariable>("IntVariable", "Basic");
    RegisterVariable<LongVariable>("LongVariable", "Basic");
    RegisterVariable<StringVariable>("StringVariable", "Basic");
    RegisterVariable<ColorVariable>("ColorVariable", "");
    RegisterVariable<Vector2Variable>("Vector2Variable", "Vector2");
    RegisterVariable<Vector2IntVariable>("Vector2IntVariable", "Vector2");
    RegisterVariable<Vector3Variable>("Vector3Variable", "Vector3");
    RegisterVariable<Vector3IntVariable>("Vector3IntVariable", "Vector3");
    RegisterVariable<SceneObjectVariable>("SceneObjectVariable", "SceneObject");
    // The value is a vector of handles, a different ValueType from the single handle above, so it
    // gets a closed base of its own.
    RegisterVariable<SceneObjectListVariable>("SceneObjectListVariable", "SceneObject");
    RegisterVariable<AssetObjectVariable>("AssetObjectVariable", "AssetObject");
    RegisterVariable<AssetObjectListVariable>("AssetObjectListVariable", "AssetObject");
    RegisterVariable<TransformVariable>("TransformVariable", "Transform");
    RegisterVariable<TransformListVariable>("TransformListVariable", "Transform");
    RegisterVariable<AnimatorVariable>("AnimatorVariable", "");
    RegisterVariable<NavMeshAgentVariable>("NavMeshAgentVariable", "");
}

void RegisterVariableReferences() {
    // Each reference has a ReferenceType member of this enum, so the enum goes in before them.
    TypeRegistry::Instance().Enum<VariableReferenceType>("Vantorel.Common.VariableReferenceType");
    // Registering a variable class does not bring a reference for its value type; each one needs
    // its own line here.
    VariableReference<bool>::RegisterTypes();
    VariableReference<std::int32_t>::RegisterTypes();
    VariableReference<std::int64_t>::RegisterTypes();
    VariableReference<float>::RegisterTypes();
    VariableReference<double>::RegisterTypes();
    VariableReference<Platform::Vector2>::RegisterTypes();
    VariableReference<Platform::Vector3>::RegisterTypes();
    VariableReference<Platform::Vector2Int>::RegisterTypes();
    VariableReference<Platform::Vector3Int>::RegisterTypes();
    VariableReference<std::string>::RegisterTypes();
    // The components and waypoints that actions drive.
    VariableReference<Platform::Handle<Platform::Animator>>::RegisterTypes();
    VariableReference<Platform::Handle<Platform::NavMeshAgent>>::RegisterTypes();
    VariableReference<std::vector<Platform::Handle<Platform::Transform>>>::RegisterTypes();
}

} // namespace

void RegisterBlackboardTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a nested call returns at once instead of registering twice.
    registered = true;
    auto& types = TypeRegistry::Instance();
    types.Class<Blackboard>("Vantorel.Common.Blackboard");
    // Runs after Blackboard is registered, since the variables' item base is closed over it.
    RegisterVariables();
    // Documents hold it as an array of its variables, through the container converter.
    types.Class<BlackboardModel, Model>("Vantorel.Common.BlackboardModel")
        .Converter(std::make_shared<ItemContainerConverter<BlackboardModel, Variable>>());
    RegisterVariableReferences();
}

} // namespace Vantorel::Common
