#pragma once

#include "vantorel/platform/reflection/Attribute.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantorel::Platform {

class Type;
class Value;

/// How a field takes part in documents and in the engine's storage.
enum class FieldRole : unsigned char {
    Public,     // a public field, written under its own name by types that are not data contracts
    DataMember, // a field with a data-member name, written by data-contract types whatever its access
    Setting,    // a stored setting of a component or asset, kept by the engine, never in documents
};

/// A reflected field: its name, declared type, role and attributes, and access to it on an instance.
/// An instance pointer is the address of a value of the declaring type; for a class it is the
/// `Object*` of the instance.
class Field {
public:
    Field(std::string name, FieldRole role, const Type& declaringType, const Type& fieldType,
          void* (*address)(void* instance, const void* memberPointer),
          std::shared_ptr<const void> memberPointer);

    [[nodiscard]] const std::string& GetName() const { return name_; }
    [[nodiscard]] FieldRole GetRole() const { return role_; }
    [[nodiscard]] bool IsPublic() const { return role_ == FieldRole::Public; }
    [[nodiscard]] const Type& GetDeclaringType() const { return *declaringType_; }
    [[nodiscard]] const Type& GetFieldType() const { return *fieldType_; }

    template <class A>
    [[nodiscard]] const A* GetAttribute() const {
        for (const auto& attribute : attributes_) {
            if (const auto* found = dynamic_cast<const A*>(attribute.get())) {
                return found;
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::span<const std::shared_ptr<const Attribute>> GetAttributes() const {
        return attributes_;
    }
    void AddAttribute(std::shared_ptr<const Attribute> attribute) {
        attributes_.push_back(std::move(attribute));
    }

    /// The field's storage inside `instance`.
    [[nodiscard]] void* GetAddress(void* instance) const { return address_(instance, memberPointer_.get()); }
    [[nodiscard]] const void* GetAddress(const void* instance) const {
        return address_(const_cast<void*>(instance), memberPointer_.get()); // NOLINT: read-only use
    }

    /// A boxed copy of the field's value (a class field gives its object itself).
    [[nodiscard]] Value GetValue(const void* instance) const;
    /// Writes `value` into the field. Throws std::invalid_argument when the value's type does not fit.
    void SetValue(void* instance, const Value& value) const;

private:
    std::string name_;
    FieldRole role_;
    const Type* declaringType_;
    const Type* fieldType_;
    void* (*address_)(void* instance, const void* memberPointer);
    std::shared_ptr<const void> memberPointer_;
    std::vector<std::shared_ptr<const Attribute>> attributes_;
};

} // namespace Vantorel::Platform
