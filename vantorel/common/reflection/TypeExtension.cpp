/*
 * Answers questions about reflected types by walking their base chain and generic arguments. The
 * functions keep no state and return pointers to existing type and field descriptions; only
 * GetDefaultValue makes something new. Generic bases are recognised by comparing the definition's
 * name as text.
 */
#include "vantorel/common/reflection/TypeExtension.h"

#include "vantorel/platform/reflection/Value.h"

#include <algorithm>

namespace Vantorel::Common::TypeExtension {

std::vector<const Platform::Field*> GetAllFields(const Platform::Type& type,
                                                 std::initializer_list<Platform::FieldRole> roles) {
    std::vector<const Platform::Field*> fields = type.GetAllFields();
    // Erasing keeps the order of the remaining fields, so bases still come first. An empty list of
    // roles leaves no fields.
    std::erase_if(fields, [roles](const Platform::Field* field) {
        return std::find(roles.begin(), roles.end(), field->GetRole()) == roles.end();
    });
    return fields;
}

bool IsSubclassOfGeneric(const Platform::Type& type, std::string_view genericDefinition) {
    // The walk starts at the type itself, unlike GetValueType, which starts at its base.
    for (const Platform::Type* current = &type; current != nullptr; current = current->GetBase()) {
        if (current->IsGeneric() && current->GetGenericDefinition() == genericDefinition) {
            return true;
        }
    }
    return false;
}

const Platform::Type* GetFirstGenericArgument(const Platform::Type& type) {
    const auto arguments = type.GetGenericArguments();
    return arguments.empty() ? nullptr : arguments.front();
}

Platform::Value GetDefaultValue(const Platform::Type& type) {
    // Classes and pointers stand for objects, so their default is an empty value and no instance
    // is built.
    if (type.GetKind() == Platform::TypeKind::Class || type.GetKind() == Platform::TypeKind::Pointer) {
        return {};
    }
    return type.CreateValue();
}

const Platform::Type* GetValueType(const Platform::Type& type, std::string_view genericDefinition) {
    for (const Platform::Type* base = type.GetBase(); base != nullptr; base = base->GetBase()) {
        if (base->IsGeneric() && base->GetGenericDefinition() == genericDefinition) {
            const Platform::Type* argument = GetFirstGenericArgument(*base);
            // A base closed over a list of Int32 gives Int32, not the list. With several arguments
            // only the first is followed, and a generic type without arguments ends the loop with
            // null.
            while (argument != nullptr && argument->IsGeneric()) {
                argument = GetFirstGenericArgument(*argument);
            }
            return argument;
        }
    }
    return nullptr;
}

std::string_view GetName(const Platform::Type& type) {
    switch (type.GetKind()) {
    case Platform::TypeKind::Float:
        return "Float";
    case Platform::TypeKind::Int32:
        return "Int";
    case Platform::TypeKind::Int64:
        return "Long";
    case Platform::TypeKind::Bool:
        return "Bool";
    // Other kinds, text among them, keep the short name from reflection.
    default:
        return type.GetName();
    }
}

} // namespace Vantorel::Common::TypeExtension
