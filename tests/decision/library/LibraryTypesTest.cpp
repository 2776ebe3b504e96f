// The names by which documents and the editor know the library's classes and their stored fields.
#include "vantorel/common/attributes/Attributes.h"
#include "vantorel/common/reflection/TypeUtils.h"
#include "vantorel/decision/Registration.h"
#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/Type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Vantorel::Cognara::Lib {
namespace {

// Compares a table of expected names, categories, former namespaces and stored fields with what
// reflection reports once the decision types are registered. Each row is looked up by its full
// name, then its attributes and the tail of its field list are checked. Fields are listed bases
// first, so the number of names in a row decides how much of the type is pinned. Renaming or
// reordering a listed field makes its row fail.
struct Registered {
    const char* name;     // after "Vantorel.Cognara.Lib."
    const char* category; // empty for none
    // True demands the formerly-serialized attribute with the old namespace; false demands that
    // the type has no such attribute at all.
    bool movedFromCognara;
    /// The last stored fields, in order: an action's all of them (its "Id" first), an input's its
    /// own after the settings every input has, a component's its settings.
    std::vector<std::string> lastFields;
};

/// The names of the last `count` fields of `type`, bases first.
std::vector<std::string> LastFields(const Platform::Type& type, std::size_t count) {
    const std::vector<const Platform::Field*> fields = type.GetAllFields();
    std::vector<std::string> names;
    // The index is unsigned, so the count is capped to keep the subtraction from wrapping. With 6
    // fields and a count of 2 the loop starts at 4; with 1 field and a count of 3 it starts at 0
    // and returns a single name.
    for (std::size_t i = fields.size() - std::min(count, fields.size()); i < fields.size(); ++i) {
        names.push_back(fields[i]->GetName());
    }
    return names;
}

TEST(LibraryTypes, AreRegisteredUnderTheirDocumentNames) {
    RegisterDecisionTypes();
    // Order matters within `lastFields`, as in RandomWait with its maximum before its minimum. A
    // field added after WaitTime would turn Wait's tail into WaitTime and the new name and fail
    // the row, while one added ahead of "Id" would go unnoticed.
    const std::vector<Registered> table{
        {"Wait", "Wait", true, {"Id", "WaitTime"}},
        {"RandomWait", "Wait", true, {"Id", "WaitTimeMax", "WaitTimeMin"}},
        {"Idle", "", true, {"Id"}},
        {"Log", "", true, {"Id", "Message"}},
        {"DestroySelf", "", true, {"Id"}},
        {"StartCooldown", "", true, {"Id", "CooldownStartTime"}},
        {"SetBool", "Animator", true, {"Id", "Animator", "ParamName", "Value"}},
        {"SetFloat", "Animator", true, {"Id", "Animator", "ParamName", "Value"}},
        {"SetInteger", "Animator", true, {"Id", "Animator", "ParamName", "Value"}},
        {"SetTrigger", "Animator", true, {"Id", "Animator", "ParamName"}},
        {"WaitUntilAnimationFinished",
         "Animator",
         true,
         {"Id", "Animator", "AnimationName", "FinishedNormalizedTime"}},
        {"FaceTarget", "3D", true, {"Id"}},
        {"FaceTargetForever", "3D", true, {"Id"}},
        {"MoveTowardsTarget", "3D", true, {"Id", "Speed", "StoppingDistance"}},
        {"ChaseTarget", "NavMeshAgent", true, {"Id", "NavMeshAgent", "Speed"}},
        {"MoveToTarget", "NavMeshAgent", true, {"Id", "NavMeshAgent", "Speed"}},
        {"Patrol", "NavMeshAgent", true, {"Id", "NavMeshAgent", "Speed", "Waypoints"}},
        {"MoveAwayFromTarget",
         "NavMeshAgent",
         true,
         {"Id", "NavMeshAgent", "Speed", "DistanceToNextPoint", "DebugNextPoint"}},
        {"BasicInputVector2", "Basic", false, {"InputValue"}},
        {"BasicInputVector2Int", "Basic", false, {"InputValue"}},
        {"BasicInputVector3", "Basic", false, {"InputValue"}},
        {"BasicInputVector3Int", "Basic", false, {"InputValue"}},
        {"DistanceToTargetInput", "", true, {"EnableCachePerTarget"}}, // nothing of its own
        {"RaycastToTargetInput", "", true, {"LayerMask", "StartY", "TargetY", "MaxDistance", "DebugRaycast"}},
        {"DecisionInfo", "", false, {"decisionNameText"}},
        {"DecisionInfoManager", "", false, {"showDecisionInfo", "decisionInfoTemplate"}},
    };
    for (const Registered& entry : table) {
        SCOPED_TRACE(entry.name);
        const Platform::Type* type =
            Common::TypeUtils::GetType(std::string("Vantorel.Cognara.Lib.") + entry.name);
        // The pointer is used below, so a missing type ends the whole test here and later rows are
        // not checked. The other checks only record a failure and go on.
        ASSERT_NE(type, nullptr);
        const auto* category = type->GetAttribute<Platform::CategoryAttribute>();
        // A type without the attribute counts as having an empty category.
        EXPECT_EQ(category == nullptr ? "" : category->category, entry.category);
        const auto* moved = type->GetAttribute<Common::Attributes::ClassFormerlySerializedAsAttribute>();
        EXPECT_EQ(moved != nullptr, entry.movedFromCognara);
        // Rows marked false normally arrive here with null, and a failed expectation above does
        // not stop the loop, so the guard is needed before reading the attribute.
        if (moved != nullptr) {
            EXPECT_EQ(moved->oldClassName, "");
            EXPECT_EQ(moved->oldNamespace, "Vantorel.Cognara");
        }
        // The row's own length is the count asked for. A type with fewer fields gives a shorter
        // list, which fails the comparison.
        EXPECT_EQ(LastFields(*type, entry.lastFields.size()), entry.lastFields);
    }
}

} // namespace
} // namespace Vantorel::Cognara::Lib
