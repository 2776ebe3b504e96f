#pragma once

#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Vantorel::Platform {

namespace Detail {
template <class P>
inline constexpr bool IsSharedObjectPointer = false;
template <class P>
requires std::derived_from<P, Object>
inline constexpr bool IsSharedObjectPointer<std::shared_ptr<P>> = true;
} // namespace Detail

/// A boxed value of any reflected type. Copies of a Value share one box, as boxed values do: a change
/// made through one copy is seen by all; `Clone()` makes an independent copy. A box of a class type
/// holds the object itself (shared). An empty Value stands for none.
class Value {
public:
    Value() = default;

    /// Boxes a copy of `value`. A shared_ptr to an object boxes that object (null gives an empty Value).
    template <class T>
    static Value From(T value) {
        using U = std::remove_cvref_t<T>;
        if constexpr (Detail::IsSharedObjectPointer<U>) {
            return FromObject(std::shared_ptr<Object>(std::move(value)));
        } else {
            static_assert(!std::derived_from<U, Object>, "box an object through its shared_ptr");
            Value boxed;
            boxed.type_ = &TypeOf<U>();
            boxed.box_ = std::make_shared<U>(std::move(value));
            return boxed;
        }
    }
    static Value FromObject(const std::shared_ptr<Object>& object);
    /// A boxed copy of the value of `type` stored at `address`.
    static Value Copy(const Type& type, const void* address);

    [[nodiscard]] bool IsEmpty() const { return type_ == nullptr; }
    explicit operator bool() const { return type_ != nullptr; }
    /// The type of the boxed value; for an object, its dynamic type. Null when empty.
    [[nodiscard]] const Type* GetType() const { return type_; }

    /// The boxed value when it is a `T` (for objects: derives from or implements `T`), else null.
    template <class T>
    [[nodiscard]] T* TryGet() const {
        if (type_ == nullptr) {
            return nullptr;
        }
        if (isObject_) {
            if constexpr (std::is_class_v<T> && std::is_polymorphic_v<T>) {
                return dynamic_cast<T*>(GetObject());
            } else {
                return nullptr;
            }
        }
        return type_ == &TypeOf<T>() ? static_cast<T*>(box_.get()) : nullptr;
    }
    template <class T>
    [[nodiscard]] bool Is() const {
        return TryGet<T>() != nullptr;
    }
    /// The boxed value; throws std::invalid_argument when it is not a `T`.
    template <class T>
    [[nodiscard]] T& Get() const {
        if (T* value = TryGet<T>()) {
            return *value;
        }
        throw std::invalid_argument("value is not a " + TypeOf<std::remove_cv_t<T>>().GetFullName());
    }

    /// The boxed object of a class value, else null.
    [[nodiscard]] Object* GetObject() const;
    [[nodiscard]] std::shared_ptr<Object> GetSharedObject() const;

    /// The address of the boxed value (for an object, its `Object*`), null when empty.
    [[nodiscard]] void* Data() const { return box_.get(); }

    /// An independent copy; an object stays shared.
    [[nodiscard]] Value Clone() const;
    /// Same type and equal values (objects: the same object). Empty equals empty.
    [[nodiscard]] bool Equals(const Value& other) const;
    /// The value's default text: numbers in their shortest form, text as is, else the type's name.
    [[nodiscard]] std::string ToString() const;

private:
    const Type* type_ = nullptr;
    std::shared_ptr<void> box_;
    bool isObject_ = false; // the box is the object itself
};

} // namespace Vantorel::Platform
