/*
 * Reads and writes one reflected field through type-erased operations: the address function finds
 * the storage inside the instance, and the field type's ops act on it. Pointer fields exchange
 * objects, while the other kinds go through boxed values.
 */
#include "vantorel/platform/reflection/Field.h"

#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/Value.h"

#include <stdexcept>

namespace Vantorel::Platform {

Field::Field(std::string name, FieldRole role, const Type& declaringType, const Type& fieldType,
             void* (*address)(void* instance, const void* memberPointer),
             std::shared_ptr<const void> memberPointer)
    : name_(std::move(name))
    , role_(role)
    , declaringType_(&declaringType)
    , fieldType_(&fieldType)
    , address_(address)
    , memberPointer_(std::move(memberPointer)) {
}

Value Field::GetValue(const void* instance) const {
    const void* address = GetAddress(instance);
    const TypeOps& ops = fieldType_->Ops();
    if (fieldType_->GetKind() == TypeKind::Pointer) {
        return Value::FromObject(ops.getPointee(address));
    }
    return Value::Copy(*fieldType_, address);
}

void Field::SetValue(void* instance, const Value& value) const {
    void* address = GetAddress(instance);
    const TypeOps& ops = fieldType_->Ops();
    if (fieldType_->GetKind() == TypeKind::Pointer) {
        // An empty value passes this check and goes on to setPointee; a non-empty one that holds
        // no object is refused before the field is touched.
        if (!value.IsEmpty() && value.GetObject() == nullptr) {
            throw std::invalid_argument("field '" + name_ + "' takes an object");
        }
        ops.setPointee(address, value.GetSharedObject());
        return;
    }
    // Types are compared by identity, with no conversion: an Int32 value does not fit an Int64
    // field. A type without an assign operation refuses every value.
    if (value.GetType() != fieldType_ || ops.assign == nullptr) {
        throw std::invalid_argument("field '" + name_ + "' of type " + fieldType_->GetFullName() +
                                    " cannot take " +
                                    (value.IsEmpty() ? std::string("none") : value.GetType()->GetFullName()));
    }
    ops.assign(address, value.Data());
}

} // namespace Vantorel::Platform
