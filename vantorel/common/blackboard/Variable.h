#pragma once

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/common/containers/ContainerRoles.h"
#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/reflection/Value.h"

#include <string>
#include <utility>

namespace Vantorel::Common {

/// A named blackboard entry of one value type, persisted as "Id", "Name", "Category" and "Value".
/// Inputs, normalizations and actions read and write it through variable references.
class Variable : public ContainerItem<Blackboard>, public IRuntimeObject, public virtual IContainerItemValue {
public:
    /// Free text for the designer; only loading a document sets it.
    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    /// Framework-level.
    void SetCategory(std::string category) { category_ = std::move(category); }

    /// The variable's own class (`FloatVariable`), where `GetValueType()` gives its value's (float).
    [[nodiscard]] const Platform::Type& GetVariableType() const;

    /// Stores the boxed value when it is exactly of the value type; anything else, and an empty value,
    /// is ignored.
    virtual void SetValueObject(const Platform::Value& value) = 0;

    /// Registers "Vantorel.Common.Variable" and its container-item base.
    static void RegisterTypes();

protected:
    Variable() = default;

    std::string category_;
};

/// A variable holding a `T`: the default `T` in a new variable.
template <class T>
class VariableOf : public Variable, public virtual IContainerItemValueOf<T> {
public:
    using ValueType = T;

    VariableOf() = default;
    explicit VariableOf(T value)
        : value_(std::move(value)) {}

    // Final, so that a reference bound to a VariableOf<T> reads without a virtual call.
    [[nodiscard]] const T& GetValue() const final { return value_; }
    /// A plain store: no notification, no test.
    void SetValue(T value) { value_ = std::move(value); }

    [[nodiscard]] Platform::Value GetValueObject() const final { return Platform::Value::From(value_); }
    void SetValueObject(const Platform::Value& value) final {
        if (const T* typed = value.TryGet<T>()) {
            value_ = *typed;
        }
    }
    [[nodiscard]] const Platform::Type& GetValueType() const final { return Platform::TypeOf<T>(); }

    /// Registers the closed base under `name` ("Vantorel.Common.Variable`1[System.Single]").
    static void RegisterTypes(Platform::TypeName name) {
        Platform::TypeRegistry::Instance()
            .Class<VariableOf, Variable>(std::move(name))
            .DataMember("Value", &VariableOf::value_);
    }

protected:
    T value_{};
};

} // namespace Vantorel::Common
