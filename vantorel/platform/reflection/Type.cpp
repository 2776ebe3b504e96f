/*
 * Answers questions about a reflected type and creates instances of it. Most queries walk the
 * base_ chain from the type upwards, while creation goes through the function pointers in ops_,
 * which may be null.
 */
#include "vantorel/platform/reflection/Type.h"

#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/reflection/Value.h"

#include <algorithm>

namespace Vantorel::Platform {

Attribute::~Attribute() = default;

Type::Type(std::type_index cppType)
    : cppType_(cppType) {
}

Type::~Type() = default;

const std::string& Type::GetFullName() const {
    // The name of a list or reference is built on first use and cached. Until the element is
    // registered the result stays empty and nothing is cached, so a later call tries again.
    // Definition "G" with element "A.B" gives "G[A.B]".
    if (fullName_.empty() && element_ != nullptr && element_->IsRegistered()) {
        if (kind_ == TypeKind::List) {
            fullName_ = genericDefinition_ + "[" + element_->GetFullName() + "]";
        } else if (kind_ == TypeKind::Reference) {
            fullName_ = element_->GetFullName(); // a link is named by what it links to
        }
    }
    return fullName_;
}

// The view points into the stored full name, so it must not outlive the type.
std::string_view Type::GetName() const {
    std::string_view name = GetFullName();
    // The namespace ends at the last dot before any generic arguments.
    const auto arguments = name.find('[');
    // For "N.List[A.B]" the bracket is at 6 and the dot at 1, which leaves "List"; a search of the
    // whole name would have found the dot inside the brackets.
    const auto dot = name.substr(0, arguments).rfind('.');
    return dot == std::string_view::npos ? name.substr(0, arguments)
                                         : name.substr(dot + 1, arguments - dot - 1);
}

std::string_view Type::GetNamespace() const {
    std::string_view name = GetFullName();
    const auto dot = name.substr(0, name.find('[')).rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(0, dot);
}

bool Type::IsPrimitive() const {
    switch (kind_) {
    case TypeKind::Bool:
    case TypeKind::Int32:
    case TypeKind::Int64:
    case TypeKind::UInt8:
    case TypeKind::UInt32:
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::String:
        return true;
    default:
        return false;
    }
}

bool Type::IsValueType() const {
    // Pointers and lists count as value types here, not only primitives and structs.
    return kind_ != TypeKind::Class && kind_ != TypeKind::Unregistered;
}

bool Type::IsDataContract() const {
    // One marked base is enough, so subclasses of a data contract are data contracts too.
    for (const Type* type = this; type != nullptr; type = type->base_) {
        if (type->isDataContract_) {
            return true;
        }
    }
    return false;
}

// A type is assignable to itself and to its bases, compared by address.
bool Type::IsAssignableTo(const Type& other) const {
    for (const Type* type = this; type != nullptr; type = type->base_) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

std::vector<const Field*> Type::GetAllFields() const {
    std::vector<const Type*> chain;
    for (const Type* type = this; type != nullptr; type = type->base_) {
        chain.push_back(type);
    }
    std::vector<const Field*> fields;
    // The chain was gathered from the most derived type up, so walking it backwards puts base
    // fields first, each type's own in stored order.
    for (auto type = chain.rbegin(); type != chain.rend(); ++type) {
        for (const auto& field : (*type)->fields_) {
            fields.push_back(field.get());
        }
    }
    return fields;
}

// When a base and a subclass share a field name, the base's field is found, because bases come
// first.
const Field* Type::FindField(std::string_view name) const {
    for (const Field* field : GetAllFields()) {
        if (field->GetName() == name) {
            return field;
        }
    }
    return nullptr;
}

// Goes from the most derived type to its bases, the reverse of GetAllFields. The pointers refer to
// entries owned by the types.
std::vector<const SerializationCallback*> Type::GetSerializationCallbacks() const {
    std::vector<const SerializationCallback*> callbacks;
    for (const Type* type = this; type != nullptr; type = type->base_) {
        for (const auto& callback : type->callbacks_) {
            callbacks.push_back(&callback);
        }
    }
    return callbacks;
}

// Null for a kind other than Class and for a class without a create operation, so callers must
// check.
std::shared_ptr<Object> Type::CreateObject() const {
    return kind_ == TypeKind::Class && ops_.create != nullptr ? ops_.create() : nullptr;
}

std::unique_ptr<Object> Type::CreateOwnedObject() const {
    return kind_ == TypeKind::Class && ops_.createOwned != nullptr ? ops_.createOwned() : nullptr;
}

Value Type::CreateValue() const {
    if (kind_ == TypeKind::Class) {
        return Value::FromObject(CreateObject());
    }
    // Nothing can be built without a newBox operation or for an unregistered type, so the result
    // is a default-constructed Value.
    if (ops_.newBox == nullptr || kind_ == TypeKind::Unregistered) {
        return {};
    }
    auto box = ops_.newBox();
    return Value::Copy(*this, box.get());
}

} // namespace Vantorel::Platform
