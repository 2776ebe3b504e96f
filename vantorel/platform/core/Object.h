#pragma once

#include <memory>

namespace Vantorel::Platform {

namespace Detail {
/// Shared between an object and every handle to it; outlives the object.
struct HandleBlock {
    bool alive = true;
};
} // namespace Detail

/// Root of every engine-side and reflected object. It can be watched by `Handle<T>`, which reads as
/// null once the object is gone. Copying an object copies none of its watchers.
class Object {
public:
    Object() = default;
    Object(const Object&) noexcept {}
    // Assignment keeps this object's own watchers, whatever is assigned.
    Object& operator=(const Object&) noexcept { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

private:
    template <class T>
    friend class Handle;

    const std::shared_ptr<Detail::HandleBlock>& GetHandleBlock() const;

    // Created on the first handle, so objects nobody watches cost one pointer.
    mutable std::shared_ptr<Detail::HandleBlock> handleBlock_;
};

} // namespace Vantorel::Platform
