#pragma once

#include "vantorel/platform/reflection/Attribute.h"
#include "vantorel/platform/reflection/SerializationContext.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vantorel::Platform {

class Field;
class Object;
class TypeRegistry;
class Value;

namespace Json {
class Converter;
}
namespace Detail {
class TypeDescriber;
}

enum class TypeKind : std::uint8_t {
    Unregistered, // named by a field or pointer but not registered yet
    Bool,
    Int32,
    Int64,
    UInt8,
    UInt32,
    Float,
    Double,
    String,
    Enum,      // written as its integer value
    Struct,    // a value type with fields
    Class,     // a reference type derived from Object, held by shared_ptr
    Pointer,   // std::shared_ptr<T> of a Class type; element type is T
    List,      // std::vector<T>
    Reference, // a non-owning link to an engine object (Handle<T>); stored documents write it as null
};

/// One serialization callback of a type: a member function called with the context.
struct SerializationCallback {
    SerializationEvent event;
    std::string name;
    const class Type* declaringType = nullptr;
    std::function<void(void* instance, const SerializationContext&)> invoke;
};

/// The operations a C++ type gives its reflected description; filled in by the registry's templates.
/// `address` always points at a value of the described C++ type.
struct TypeOps {
    std::shared_ptr<void> (*newBox)() = nullptr;                     // a default value, boxed
    std::shared_ptr<void> (*copyBox)(const void* address) = nullptr; // a boxed copy
    void (*assign)(void* target, const void* source) = nullptr;      // target = source, same type
    bool (*equals)(const void* a, const void* b) = nullptr;          // null when not comparable
    std::string (*toString)(const void* address) = nullptr;          // null: the type's name

    // Enum
    std::int64_t (*toInteger)(const void* address) = nullptr;
    /// False, with nothing written, when the value does not fit the enumeration's underlying type.
    bool (*fromInteger)(void* address, std::int64_t value) = nullptr;

    // Class: a new instance, null for abstract or not default-constructible classes
    std::shared_ptr<Object> (*create)() = nullptr;
    std::unique_ptr<Object> (*createOwned)() = nullptr; // the same, for a single owner

    // Pointer
    std::shared_ptr<Object> (*getPointee)(const void* address) = nullptr;
    void (*setPointee)(void* address, std::shared_ptr<Object> object) = nullptr;

    // List
    std::size_t (*size)(const void* address) = nullptr;
    void* (*at)(void* address, std::size_t index) = nullptr;
    void (*clear)(void* address) = nullptr;
    void* (*emplaceBack)(void* address) = nullptr; // appends a default element, gives its address

    // Reference
    Object* (*getReferenced)(const void* address) = nullptr;
    void (*setReferenced)(void* address, Object* object) = nullptr; // null or an object of the element type
};

/// The run-time description of a C++ type: name, kind, base class, fields, attributes and the
/// operations that reading, writing and the editor perform on its values.
class Type {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;
    ~Type();

    /// The full name documents use: namespace, a dot and the name; a closed generic type adds its
    /// arguments' full names in square brackets ("Vantorel.Common.VariableReference`1[System.Single]").
    [[nodiscard]] const std::string& GetFullName() const;
    /// The name without namespace ("FloatVariable", "VariableReference`1").
    [[nodiscard]] std::string_view GetName() const;
    [[nodiscard]] std::string_view GetNamespace() const;

    [[nodiscard]] TypeKind GetKind() const { return kind_; }
    [[nodiscard]] bool IsRegistered() const { return kind_ != TypeKind::Unregistered; }
    [[nodiscard]] bool IsPrimitive() const;
    [[nodiscard]] bool IsClass() const { return kind_ == TypeKind::Class; }
    [[nodiscard]] bool IsValueType() const;
    [[nodiscard]] bool IsAbstract() const { return isAbstract_; }
    [[nodiscard]] bool IsDataContract() const;
    [[nodiscard]] std::type_index GetCppType() const { return cppType_; }

    /// The base class, or null.
    [[nodiscard]] const Type* GetBase() const { return base_; }
    /// True for this type and every type derived from it.
    [[nodiscard]] bool IsAssignableTo(const Type& other) const;
    /// Every registered type that derives from this one, directly or not, in registration order.
    [[nodiscard]] std::span<const Type* const> GetDerivedTypes() const { return derived_; }

    /// A closed generic type's definition ("Vantorel.Common.VariableReference`1") and arguments.
    [[nodiscard]] bool IsGeneric() const { return !genericDefinition_.empty(); }
    [[nodiscard]] const std::string& GetGenericDefinition() const { return genericDefinition_; }
    [[nodiscard]] std::span<const Type* const> GetGenericArguments() const { return genericArguments_; }

    /// The element of a list, pointer or reference type.
    [[nodiscard]] const Type* GetElementType() const { return element_; }

    /// Fields declared by this type itself, in declaration order.
    [[nodiscard]] std::span<const std::unique_ptr<Field>> GetDeclaredFields() const { return fields_; }
    /// Fields of the base classes first, then this type's, each class in declaration order.
    [[nodiscard]] std::vector<const Field*> GetAllFields() const;
    /// The first field of that name along the chain (base classes first), or null.
    [[nodiscard]] const Field* FindField(std::string_view name) const;

    /// An attribute of type A on this type, or, with `inherit`, on the nearest base that has one.
    template <class A>
    [[nodiscard]] const A* GetAttribute(bool inherit = false) const {
        for (const Type* type = this; type != nullptr; type = inherit ? type->base_ : nullptr) {
            for (const auto& attribute : type->attributes_) {
                if (const auto* found = dynamic_cast<const A*>(attribute.get())) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::span<const std::shared_ptr<const Attribute>> GetAttributes() const {
        return attributes_;
    }

    /// Callbacks declared by this type and its bases, the type's own first.
    [[nodiscard]] std::vector<const SerializationCallback*> GetSerializationCallbacks() const;

    /// The converter that reads and writes this type's values, or null for the default rules.
    [[nodiscard]] const Json::Converter* GetConverter() const { return converter_.get(); }

    [[nodiscard]] const TypeOps& Ops() const { return ops_; }

    /// A new instance of a concrete class, or null.
    [[nodiscard]] std::shared_ptr<Object> CreateObject() const;
    /// The same, for a single owner (a scene object owns its components).
    [[nodiscard]] std::unique_ptr<Object> CreateOwnedObject() const;
    /// A default value of this type: a new instance for a class, the zero value for anything else.
    [[nodiscard]] Value CreateValue() const;

    /// A named value of an enumeration, as the editor lists it.
    struct Enumerator {
        std::string name;
        std::int64_t value = 0;
    };
    /// The named values of an enumeration in the order they were registered; empty when none were.
    [[nodiscard]] std::span<const Enumerator> GetEnumerators() const { return enumerators_; }

private:
    friend class TypeRegistry;
    friend class Detail::TypeDescriber;
    template <class T>
    friend class TypeBuilder;

    explicit Type(std::type_index cppType);

    std::type_index cppType_;
    TypeKind kind_ = TypeKind::Unregistered;
    bool isAbstract_ = false;
    bool isDataContract_ = false;
    mutable std::string fullName_; // lists are named once their element is known
    std::string genericDefinition_;
    std::vector<const Type*> genericArguments_;
    const Type* base_ = nullptr;
    const Type* element_ = nullptr;
    std::vector<const Type*> derived_;
    std::vector<Enumerator> enumerators_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::shared_ptr<const Attribute>> attributes_;
    std::vector<SerializationCallback> callbacks_;
    std::shared_ptr<const Json::Converter> converter_;
    TypeOps ops_;
};

} // namespace Vantorel::Platform
