/*
 * Describes the library's classes to the type registry, giving each a name, a base class and,
 * where it has them, a category and fields or settings. One entry point runs five groups in turn
 * and does so once. Classes that documents may still name in an older namespace go through a
 * helper that records it; the others are registered directly. Within a group a base class comes
 * before the classes derived from it, and the fields it declares are registered on the base alone.
 */
#include "vantorel/decision/library/LibraryTypes.h"

#include "vantorel/common/attributes/Attributes.h"
#include "vantorel/decision/library/AgentActions.h"
#include "vantorel/decision/library/AnimatorActions.h"
#include "vantorel/decision/library/DecisionInfo.h"
#include "vantorel/decision/library/LibraryInputs.h"
#include "vantorel/decision/library/MoveAwayFromTarget.h"
#include "vantorel/decision/library/NavMeshActions.h"
#include "vantorel/decision/library/TransformActions.h"
#include "vantorel/decision/library/WaitActions.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <string>

namespace Vantorel::Cognara::Lib {
namespace {

using Platform::TypeBuilder;
using Platform::TypeRegistry;

// Turns "Wait" into "Vantorel.Cognara.Lib.Wait". The name is a string of its own, so renaming the
// C++ class or its namespace does not change it.
std::string LibName(const char* name) {
    return std::string("Vantorel.Cognara.Lib.") + name;
}

/// A library class that documents once named in the namespace "Vantorel.Cognara"; `category` may be
/// null for none.
template <class T, class Base>
TypeBuilder<T> Moved(const char* name, const char* category) {
    TypeBuilder<T> builder = TypeRegistry::Instance().Class<T, Base>(LibName(name));
    // Applied to each class that passes through here, so a class that never lived in the older
    // namespace should be registered directly instead.
    builder.With(Common::Attributes::ClassFormerlySerializedAsAttribute("", "Vantorel.Cognara"));
    // For null the category call is left out altogether, as for `Idle` and `Log`.
    if (category != nullptr) {
        builder.Category(category);
    }
    // The builder is returned so that callers can chain the fields of their own class onto it.
    return builder;
}

void RegisterTimingAndLifetimeActions() {
    // Field names are given as text beside the member pointer. Renaming `waitTime` in C++
    // therefore leaves "WaitTime" as it is, while changing the text changes the name under which
    // the field is registered.
    Moved<Wait, ActionTask>("Wait", "Wait").Field("WaitTime", &Wait::waitTime);
    Moved<RandomWait, ActionTask>("RandomWait", "Wait")
        .Field("WaitTimeMax", &RandomWait::waitTimeMax)
        .Field("WaitTimeMin", &RandomWait::waitTimeMin);
    Moved<Idle, ActionTask>("Idle", nullptr);
    Moved<Log, ActionTask>("Log", nullptr).Field("Message", &Log::message);
    Moved<DestroySelf, ActionTask>("DestroySelf", nullptr);
    Moved<StartCooldown, ActionTask>("StartCooldown", nullptr)
        .Field("CooldownStartTime", &StartCooldown::cooldownStartTime);
}

void RegisterAnimatorActions() {
    auto& types = TypeRegistry::Instance();
    // This base and `SetParam` have no category and no former namespace. "Animator" is registered
    // here once for the parameter setters and the waiting action, which derive from this class.
    types.Class<AnimatorActionTask, ActionTask>(LibName("AnimatorActionTask"))
        .Field("Animator", &AnimatorActionTask::animator);
    types.Class<SetParam, AnimatorActionTask>(LibName("SetParam")).Field("ParamName", &SetParam::paramName);
    // "Value" has the same name in three setters but a different type in each: bool, float and
    // 32-bit integer.
    Moved<SetBool, SetParam>("SetBool", "Animator").Field("Value", &SetBool::value);
    Moved<SetFloat, SetParam>("SetFloat", "Animator").Field("Value", &SetFloat::value);
    Moved<SetInteger, SetParam>("SetInteger", "Animator").Field("Value", &SetInteger::value);
    // A trigger carries no value, so the inherited controller and parameter name are all its data.
    Moved<SetTrigger, SetParam>("SetTrigger", "Animator");
    Moved<WaitUntilAnimationFinished, AnimatorActionTask>("WaitUntilAnimationFinished", "Animator")
        .Field("AnimationName", &WaitUntilAnimationFinished::animationName)
        .Field("FinishedNormalizedTime", &WaitUntilAnimationFinished::finishedNormalizedTime);
}

void RegisterMovementActions() {
    Moved<FaceTarget, ActionTask>("FaceTarget", "3D");
    Moved<FaceTargetForever, ActionTask>("FaceTargetForever", "3D");
    Moved<MoveTowardsTarget, ActionTask>("MoveTowardsTarget", "3D")
        .Field("Speed", &MoveTowardsTarget::speed)
        .Field("StoppingDistance", &MoveTowardsTarget::stoppingDistance);
    // Comes after the transform actions, which derive straight from `ActionTask`, and before the
    // four actions below, which get "NavMeshAgent" from this base.
    TypeRegistry::Instance()
        .Class<NavMeshActionTask, ActionTask>(LibName("NavMeshActionTask"))
        .Field("NavMeshAgent", &NavMeshActionTask::navMeshAgent);
    Moved<ChaseTarget, NavMeshActionTask>("ChaseTarget", "NavMeshAgent").Field("Speed", &ChaseTarget::speed);
    Moved<MoveToTarget, NavMeshActionTask>("MoveToTarget", "NavMeshAgent")
        .Field("Speed", &MoveToTarget::speed);
    Moved<Patrol, NavMeshActionTask>("Patrol", "NavMeshAgent")
        .Field("Speed", &Patrol::speed)
        .Field("Waypoints", &Patrol::waypoints);
    Moved<MoveAwayFromTarget, NavMeshActionTask>("MoveAwayFromTarget", "NavMeshAgent")
        .Field("Speed", &MoveAwayFromTarget::speed)
        .Field("DistanceToNextPoint", &MoveAwayFromTarget::distanceToNextPoint)
        .Field("DebugNextPoint", &MoveAwayFromTarget::debugNextPoint);
}

// Registers a vector input directly, without a former namespace. It adds no fields, since the
// vector classes declare none of their own; `Base` has to be the `BasicInput` of the same vector
// type that `T` derives from.
template <class T, class Base>
void RegisterVectorInput(const char* name) {
    TypeRegistry::Instance().Class<T, Base>(LibName(name)).Category("Basic");
}

void RegisterInputs() {
    RegisterVectorInput<BasicInputVector2, BasicInput<Platform::Vector2>>("BasicInputVector2");
    RegisterVectorInput<BasicInputVector2Int, BasicInput<Platform::Vector2Int>>("BasicInputVector2Int");
    RegisterVectorInput<BasicInputVector3, BasicInput<Platform::Vector3>>("BasicInputVector3");
    RegisterVectorInput<BasicInputVector3Int, BasicInput<Platform::Vector3Int>>("BasicInputVector3Int");
    // The inputs below derive from `InputOf` with the type of value they return, float for a
    // distance and bool for a ray's result, and have no category.
    Moved<DistanceToTargetInput, InputOf<float>>("DistanceToTargetInput", nullptr);
    Moved<RaycastToTargetInput, InputOf<bool>>("RaycastToTargetInput", nullptr)
        .Field("LayerMask", &RaycastToTargetInput::layerMask)
        .Field("StartY", &RaycastToTargetInput::startY)
        .Field("TargetY", &RaycastToTargetInput::targetY)
        .Field("MaxDistance", &RaycastToTargetInput::maxDistance)
        .Field("DebugRaycast", &RaycastToTargetInput::debugRaycast);
}

// These two are scene components and not tasks or inputs, so their members are registered as
// settings, under names that match the C++ members exactly.
void RegisterDecisionDisplay() {
    auto& types = TypeRegistry::Instance();
    types.Class<DecisionInfo, Platform::Component>(LibName("DecisionInfo"))
        .Setting("decisionNameText", &DecisionInfo::decisionNameText);
    types.Class<DecisionInfoManager, Platform::Component>(LibName("DecisionInfoManager"))
        .Setting("showDecisionInfo", &DecisionInfoManager::showDecisionInfo)
        .Setting("decisionInfoTemplate", &DecisionInfoManager::decisionInfoTemplate);
}

} // namespace

void RegisterLibraryTypes() {
    // Lets the function be called again without registering a class twice.
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call made during registration would also return at once.
    registered = true;
    RegisterTimingAndLifetimeActions();
    RegisterAnimatorActions();
    RegisterMovementActions();
    RegisterInputs();
    RegisterDecisionDisplay();
}

} // namespace Vantorel::Cognara::Lib
