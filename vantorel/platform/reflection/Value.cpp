/*
 * Implements boxed values, together with the number formatting and registry access that the type
 * templates rely on. A value is either empty, a shared reference to an object, or a private copy
 * of a plain value, and the methods branch on those three cases. Objects are stored by their
 * `Object*` address and plain values by their own.
 */
#include "vantorel/platform/reflection/Value.h"

#include "vantorel/platform/reflection/TypeRegistry.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Vantorel::Platform {

namespace Detail {

namespace {
template <class F>
std::string FormatShortest(F value) {
    // NaN and infinity are handled first because `std::to_chars` would spell them "nan" and "inf".
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error; // 64 characters hold every shortest form
    // `std::to_chars` writes no terminator, so the string is built from the range it filled.
    return {buffer.data(), end};
}
} // namespace

std::string FormatNumber(double value) {
    return FormatShortest(value);
}
// Kept apart from the double version because the shortest form depends on the type: 0.1f prints as
// "0.1", but widened to double it would need many more digits.
std::string FormatNumber(float value) {
    return FormatShortest(value);
}

const Type& GetOrCreateType(std::type_index cppType, void (*describe)(Type&)) {
    return TypeRegistry::Instance().GetOrCreate(cppType, describe);
}

} // namespace Detail

Value Value::FromObject(const std::shared_ptr<Object>& object) {
    Value boxed;
    if (object) {
        const Object& target = *object;
        // `typeid` on the reference gives the object's run-time class, not the static one. That
        // class is unknown at compile time, so there is no describe function to pass.
        boxed.type_ = &TypeRegistry::Instance().GetOrCreate(typeid(target), nullptr);
        // Shares ownership with the caller's pointer while storing exactly an `Object*`, the type
        // `GetObject` casts back to.
        boxed.box_ = std::shared_ptr<void>(object, static_cast<void*>(object.get()));
        boxed.isObject_ = true;
    }
    return boxed;
}

Value Value::Copy(const Type& type, const void* address) {
    // A pointer is unwrapped instead of boxed: the result refers to the same object under its
    // run-time class, and a null pointer gives an empty value.
    if (type.GetKind() == TypeKind::Pointer) {
        return FromObject(type.Ops().getPointee(address));
    }
    if (type.Ops().copyBox == nullptr) {
        return {};
    }
    Value boxed;
    boxed.type_ = &type;
    boxed.box_ = type.Ops().copyBox(address);
    return boxed;
}

Object* Value::GetObject() const {
    return isObject_ ? static_cast<Object*>(box_.get()) : nullptr;
}

std::shared_ptr<Object> Value::GetSharedObject() const {
    Object* object = GetObject();
    return object == nullptr ? nullptr : std::shared_ptr<Object>(box_, object);
}

Value Value::Clone() const {
    // Cloning an object value yields a second reference to the same object; plain values alone are
    // duplicated.
    if (type_ == nullptr || isObject_) {
        return *this;
    }
    return Copy(*type_, box_.get());
}

bool Value::Equals(const Value& other) const {
    if (type_ != other.type_) {
        return false;
    }
    // Two empty values are equal, and so are two that share a box, even one holding NaN. NaN in
    // separate boxes compares unequal.
    if (type_ == nullptr || box_ == other.box_) {
        return true;
    }
    // Objects compare by identity, which the box test above has already settled.
    if (isObject_ || type_->Ops().equals == nullptr) {
        return false;
    }
    return type_->Ops().equals(box_.get(), other.box_.get());
}

std::string Value::ToString() const {
    if (type_ == nullptr) {
        return {};
    }
    if (!isObject_ && type_->Ops().toString != nullptr) {
        return type_->Ops().toString(box_.get());
    }
    return type_->GetFullName();
}

} // namespace Vantorel::Platform
