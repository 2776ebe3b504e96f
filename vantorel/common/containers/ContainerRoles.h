#pragma once

#include "vantorel/platform/reflection/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantorel::Platform {
class Type;
}

namespace Vantorel::Common {

/// A set of items that are unique by name.
class IItemContainer {
public:
    virtual ~IItemContainer() = default;

    [[nodiscard]] virtual std::int32_t GetCount() const = 0;
    /// Names compare exactly (case-sensitive); an empty name is never held.
    [[nodiscard]] virtual bool Contains(std::string_view name) const = 0;
};

/// An item that knows the container holding it and the name it is held under.
class IContainerItem {
public:
    virtual ~IContainerItem() = default;

    [[nodiscard]] virtual const std::string& GetName() const = 0;
    /// Framework-level. Stores the text and nothing else: a container keeps the item under the key it
    /// was added with.
    virtual void SetName(std::string name) = 0;
    [[nodiscard]] virtual bool IsInContainer() const = 0;
    /// Framework-level: called by the container that has just added the item under `name`.
    virtual void HandleItemAdded(IItemContainer* container, const std::string& name) = 0;
    /// Framework-level: called by the container that has just removed the item. The name stays.
    virtual void HandleItemRemoved() = 0;
};

/// A container item that holds a value of one type.
class IContainerItemValue : public virtual IContainerItem {
public:
    /// A boxed copy of the value.
    [[nodiscard]] virtual Platform::Value GetValueObject() const = 0;
    [[nodiscard]] virtual const Platform::Type& GetValueType() const = 0;
};

/// A container item that holds a `T`.
template <class T>
class IContainerItemValueOf : public virtual IContainerItemValue {
public:
    [[nodiscard]] virtual const T& GetValue() const = 0;
};

} // namespace Vantorel::Common
