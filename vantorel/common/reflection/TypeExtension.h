#pragma once

#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/Type.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Vantorel::Platform {
class Value;
}

/// Questions about reflected types that models, menus and the editor ask.
namespace Vantorel::Common::TypeExtension {

/// The fields of the type and its bases whose role is one of `roles`: base classes first, each class
/// in declaration order.
std::vector<const Platform::Field*> GetAllFields(const Platform::Type& type,
                                                 std::initializer_list<Platform::FieldRole> roles);

/// True when the type or one of its bases is a closed form of `genericDefinition` ("Ns.Input`1").
bool IsSubclassOfGeneric(const Platform::Type& type, std::string_view genericDefinition);

/// The first type argument of a closed generic type; null for any other type.
const Platform::Type* GetFirstGenericArgument(const Platform::Type& type);

/// None for a class (object) type; else a new default value (zero for numbers, empty text).
Platform::Value GetDefaultValue(const Platform::Type& type);

/// True when the type or a base carries an attribute of type A.
template <class A>
bool HasAttribute(const Platform::Type& type) {
    return type.GetAttribute<A>(/*inherit=*/true) != nullptr;
}

/// The value type that a class fixes in its nearest base of `genericDefinition` (the type itself
/// excluded): that base's first argument, followed through first arguments while they are generic.
/// Null when no base matches.
const Platform::Type* GetValueType(const Platform::Type& type, std::string_view genericDefinition);

/// A type's display name: "Float", "Int", "Long" and "Bool" for those primitives, else its short name.
std::string_view GetName(const Platform::Type& type);

} // namespace Vantorel::Common::TypeExtension
