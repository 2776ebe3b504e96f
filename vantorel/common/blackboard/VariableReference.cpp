/*
 * Recovers the untyped role of a reference through the access function kept in its type's
 * attribute.
 */
#include "vantorel/common/blackboard/VariableReference.h"

#include "vantorel/platform/reflection/Type.h"

namespace Vantorel::Common {

bool IsVariableReferenceType(const Platform::Type& type) {
    return type.IsValueType() && type.GetAttribute<VariableReferenceAttribute>() != nullptr;
}

IVariableReference* AsVariableReference(const Platform::Type& type, void* address) {
    if (address == nullptr || !type.IsValueType()) {
        return nullptr;
    }
    const auto* attribute = type.GetAttribute<VariableReferenceAttribute>();
    // That function casts the raw address straight to the concrete reference, so the address must
    // hold an object of exactly this type.
    return attribute == nullptr ? nullptr : attribute->access(address);
}

IVariableReference* AsVariableReference(const Platform::Value& value) {
    // An empty value is turned away before its type pointer is dereferenced.
    return value.IsEmpty() ? nullptr : AsVariableReference(*value.GetType(), value.Data());
}

} // namespace Vantorel::Common
