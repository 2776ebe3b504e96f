#pragma once

#include "vantorel/platform/core/Object.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace Vantorel::Platform {

/// A reference that is kept past the current call and owns nothing: it reads as null once the object
/// is gone. `T` may be an `Object` class or an interface that such a class implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {} // NOLINT(google-explicit-constructor): a null handle reads like nullptr

    /// Watches `object`, whose dynamic type must derive from `Object` (an interface pointer is
    /// cross-cast); anything else gives a null handle.
    Handle(T* object) { // NOLINT(google-explicit-constructor): handles stand in for plain pointers
        if (object == nullptr) {
            return;
        }
        const Object* root = nullptr;
        if constexpr (std::derived_from<T, Object>) {
            root = object;
        } else {
            root = dynamic_cast<const Object*>(object);
        }
        if (root != nullptr) {
            block_ = root->GetHandleBlock();
            object_ = object;
        }
    }

    template <class U>
    requires(std::convertible_to<U*, T*> && !std::same_as<U, T>)
        Handle(const Handle<U>& other) // NOLINT(google-explicit-constructor): converts like a pointer
        : block_(other.block_)
        , object_(other.object_) {}

    /// The object, or null once it has been destroyed.
    // The stale pointer is never dereferenced: it is only handed out while the block says alive.
    [[nodiscard]] T* Get() const {
        return block_ && block_->alive ? object_ : nullptr; // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        block_.reset();
        object_ = nullptr;
    }

    /// Same object, whether or not it is still alive.
    friend bool operator==(const Handle& a, const Handle& b) { return a.object_ == b.object_; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Handle;

    std::shared_ptr<Detail::HandleBlock> block_;
    T* object_ = nullptr;
};

} // namespace Vantorel::Platform
