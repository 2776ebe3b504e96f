/*
 * Turns a C++ type into its shared run-time description, made on first mention. `TypeOf` strips
 * references and const, looks in a per-type slot and otherwise asks the registry, which calls back
 * into `Describe` to record what the compiler knows: kind, element type and a table of functions
 * that work on untyped addresses. Primitives, lists, pointers and handles leave here with their
 * kind set, while classes, structs and enumerations get theirs at registration. Describing a
 * container calls `TypeOf` for its element, so the two functions recurse through the registry.
 */
#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/Type.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vantorel::Platform {

namespace Detail {

// One slot per C++ type. It stays null until `TypeOf` first gets a description; later calls then
// skip the registry's map lookup.
template <class T>
struct TypeSlot {
    static inline const Type* type = nullptr;
};

// The primary template answers no; the specialization matches a vector with the default allocator
// and exposes its element. The two trait pairs below follow the same pattern.
template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

template <class T>
struct IsSharedPointer : std::false_type {};
template <class E>
struct IsSharedPointer<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};

template <class T>
struct IsHandle : std::false_type {};
template <class E>
struct IsHandle<Handle<E>> : std::true_type {
    using Element = E;
};

/// The instance pointer convention: a class instance is addressed through its `Object*`.
template <class T>
T* InstanceCast(void* instance) {
    // The void pointer holds the address of the `Object` part, which may lie at an offset inside
    // `T` under multiple inheritance. Going through `Object*` lets the compiler correct that
    // offset; a direct cast to `T*` would not.
    if constexpr (std::derived_from<T, Object>) {
        return static_cast<T*>(static_cast<Object*>(instance));
    } else {
        return static_cast<T*>(instance);
    }
}

std::string FormatNumber(double value);
std::string FormatNumber(float value);

template <class T>
std::string DefaultText(const void* address) {
    const T& value = *static_cast<const T*>(address);
    // bool is tested first because `std::integral` accepts it too and would print 1 or 0.
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value);
    } else if constexpr (std::integral<T>) {
        // `std::to_string` promotes small integers, so a `std::uint8_t` of 65 gives "65" rather
        // than the letter A.
        return std::to_string(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::int64_t>(value));
    } else {
        return value.ToString();
    }
}

// Mirrors the branches of `DefaultText`, so a type that passes can be formatted there. For one
// that fails, `toString` stays null and `Value::ToString` falls back on the type's name.
template <class T>
concept HasText = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
    requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// Fills in what the C++ type itself tells: kind, element and operations. Names, fields and bases
/// come from registration.
class TypeDescriber {
public:
    template <class T>
    static void Describe(Type& type);

private:
    template <class T>
    static void DescribeValueOps(Type& type);
};

// Declared as a free function because TypeRegistry.h includes this header, which therefore can't
// use the registry class directly.
const Type& GetOrCreateType(std::type_index cppType, void (*describe)(Type&));

} // namespace Detail

/// The reflected description of `T`. Types that registration has not named yet read as
/// `TypeKind::Unregistered`; registration later completes the same object.
template <class T>
const Type& TypeOf() {
    using U = std::remove_cvref_t<T>;
    // A reference to the slot, so the assignment below fills it. That happens after describing
    // ends; a nested mention of the same type meanwhile finds the entry already in the registry.
    const Type*& cached = Detail::TypeSlot<U>::type;
    if (cached == nullptr) {
        cached = &Detail::GetOrCreateType(typeid(U), &Detail::TypeDescriber::Describe<U>);
    }
    return *cached;
}

namespace Detail {

template <class T>
void TypeDescriber::DescribeValueOps(Type& type) {
    TypeOps& ops = type.ops_;
    // An operation the type can't support is left null instead of failing to compile, so callers
    // test the pointer before they use it.
    if constexpr (std::is_default_constructible_v<T>) {
        ops.newBox = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    if constexpr (std::is_copy_constructible_v<T>) {
        ops.copyBox = [](const void* address) {
            return std::shared_ptr<void>(std::make_shared<T>(*static_cast<const T*>(address)));
        };
        ops.assign = [](void* target, const void* source) {
            *static_cast<T*>(target) = *static_cast<const T*>(source);
        };
    }
    if constexpr (std::equality_comparable<T>) {
        ops.equals = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    }
    if constexpr (HasText<T>) {
        ops.toString = &DefaultText<T>;
    }
}

template <class T>
void TypeDescriber::Describe(Type& type) {
    TypeOps& ops = type.ops_;
    // A class gets no value operations: with `copyBox` null, `Value::Copy` yields an empty value
    // for it. The early return also leaves the kind Unregistered until `TypeRegistry::Class` sets
    // it.
    if constexpr (std::derived_from<T, Object>) {
        // Classes live in shared boxes: the box is the object.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            ops.create = [] { return std::shared_ptr<Object>(std::make_shared<T>()); };
            ops.createOwned = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        }
        type.isAbstract_ = std::is_abstract_v<T>;
        return;
    } else {
        DescribeValueOps<T>(type);
    }

    // The matches are exact. A `std::int16_t`, for example, fits no branch and stays Unregistered,
    // though it has its value operations. A plain struct falls through in the same way until it is
    // registered.
    if constexpr (std::same_as<T, bool>) {
        type.kind_ = TypeKind::Bool;
        type.fullName_ = "System.Boolean";
    } else if constexpr (std::same_as<T, std::int32_t>) {
        type.kind_ = TypeKind::Int32;
        type.fullName_ = "System.Int32";
    } else if constexpr (std::same_as<T, std::int64_t>) {
        type.kind_ = TypeKind::Int64;
        type.fullName_ = "System.Int64";
    } else if constexpr (std::same_as<T, std::uint8_t>) {
        type.kind_ = TypeKind::UInt8;
        type.fullName_ = "System.Byte";
    } else if constexpr (std::same_as<T, std::uint32_t>) {
        type.kind_ = TypeKind::UInt32;
        type.fullName_ = "System.UInt32";
    } else if constexpr (std::same_as<T, float>) {
        type.kind_ = TypeKind::Float;
        type.fullName_ = "System.Single";
    } else if constexpr (std::same_as<T, double>) {
        type.kind_ = TypeKind::Double;
        type.fullName_ = "System.Double";
    } else if constexpr (std::same_as<T, std::string>) {
        type.kind_ = TypeKind::String;
        type.fullName_ = "System.String";
    } else if constexpr (std::is_enum_v<T>) {
        ops.toInteger = [](const void* address) {
            return static_cast<std::int64_t>(*static_cast<const T*>(address));
        };
        ops.fromInteger = [](void* address, std::int64_t value) {
            using Underlying = std::underlying_type_t<T>;
            // The range check comes before the cast, which would otherwise wrap: with an
            // underlying `std::uint8_t`, 300 would become 44. Here 300 and -1 both return false
            // and leave the target as it was.
            if (!std::in_range<Underlying>(value)) {
                return false;
            }
            *static_cast<T*>(address) = static_cast<T>(static_cast<Underlying>(value));
            return true;
        };
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        static_assert(!std::same_as<E, bool>,
                      "use std::vector<std::uint8_t> or a struct: vector<bool> has no addresses");
        type.kind_ = TypeKind::List;
        // The element may still be Unregistered at this point. Keeping its address is enough,
        // since registration completes that same object.
        type.element_ = &TypeOf<E>();
        type.genericDefinition_ = "System.Collections.Generic.List`1";
        type.genericArguments_ = {type.element_};
        ops.size = [](const void* address) { return static_cast<const T*>(address)->size(); };
        // There is no bounds check: the index must be below what `size` returns.
        ops.at = [](void* address, std::size_t index) -> void* {
            return &(*static_cast<T*>(address))[index];
        };
        ops.clear = [](void* address) { static_cast<T*>(address)->clear(); };
        if constexpr (std::is_default_constructible_v<E>) {
            // Appending may reallocate the vector, so addresses obtained earlier from `at` or
            // `emplaceBack` must not be kept across this call.
            ops.emplaceBack = [](void* address) -> void* {
                return &static_cast<T*>(address)->emplace_back();
            };
        }
    } else if constexpr (IsSharedPointer<T>::value) {
        using E = typename IsSharedPointer<T>::Element;
        // Both accessors below convert to and from `Object`, which needs this inheritance.
        static_assert(std::derived_from<E, Object>, "reflected pointers point at Object classes");
        type.kind_ = TypeKind::Pointer;
        type.element_ = &TypeOf<E>();
        // The result shares ownership with the stored pointer and is null when that is empty.
        ops.getPointee = [](const void* address) {
            return std::static_pointer_cast<Object>(*static_cast<const T*>(address));
        };
        ops.setPointee = [](void* address, std::shared_ptr<Object> object) {
            // A failed cast and a null input both give a null `typed`, so the test below tells
            // them apart: null clears the pointer, while an object of the wrong class throws
            // before the target is touched.
            auto typed = std::dynamic_pointer_cast<E>(object);
            if (object && !typed) {
                throw std::invalid_argument("object does not fit the pointer");
            }
            *static_cast<T*>(address) = std::move(typed);
        };
    } else if constexpr (IsHandle<T>::value) {
        using E = typename IsHandle<T>::Element;
        type.kind_ = TypeKind::Reference;
        type.element_ = &TypeOf<E>();
        ops.getReferenced = [](const void* address) -> Object* {
            E* target = static_cast<const T*>(address)->Get();
            if constexpr (std::derived_from<E, Object>) {
                return target;
            } else {
                // When `E` is not itself an `Object`, the object behind it is found at run time
                // through its dynamic type. The result is null for an empty handle or a target
                // that has no `Object` base.
                return dynamic_cast<Object*>(target);
            }
        };
        ops.setReferenced = [](void* address, Object* object) {
            // Follows the same rule as `setPointee`: null empties the handle, and a mismatch
            // throws with the old link still in place.
            E* typed = object == nullptr ? nullptr : dynamic_cast<E*>(object);
            if (object != nullptr && typed == nullptr) {
                throw std::invalid_argument("object does not fit the reference");
            }
            *static_cast<T*>(address) = Handle<E>(typed);
        };
    }
}

} // namespace Detail
} // namespace Vantorel::Platform
