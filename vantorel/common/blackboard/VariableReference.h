#pragma once

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variable.h"
#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/common/persistence/IDataAsset.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Attribute.h"
#include "vantorel/platform/reflection/SerializationContext.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/reflection/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Vantorel::Common {

/// Where a variable reference takes its value from. Documents store the number.
enum class VariableReferenceType : std::int32_t {
    None = 0,       // the constant
    Blackboard = 1, // the blackboard variable named by the reference, while one can be found
};

/// The untyped view of a `VariableReference<TValue>`, for the editor and the generic models.
class IVariableReference {
public:
    virtual ~IVariableReference() = default;

    [[nodiscard]] virtual const std::string& GetName() const = 0;
    /// Framework-level. On a change of the text, looks the variable up again.
    virtual void SetName(std::string name) = 0;
    [[nodiscard]] virtual bool IsBlackboardReference() const = 0;
    /// Framework-level. True selects `Blackboard`, false `None`; a change looks the variable up again.
    virtual void SetIsBlackboardReference(bool isBlackboardReference) = 0;
    [[nodiscard]] virtual VariableReferenceType GetReferenceType() const = 0;
    /// The constant, boxed (never the variable's value).
    [[nodiscard]] virtual Platform::Value GetValueObject() const = 0;
    /// Stores the boxed value as the constant when it is exactly of the value type; else ignored.
    virtual void SetValueObject(const Platform::Value& value) = 0;
    [[nodiscard]] virtual Blackboard* GetBlackboard() const = 0;
    /// Framework-level. On a change to another blackboard, looks the variable up again.
    virtual void SetBlackboard(Blackboard* blackboard) = 0;
    [[nodiscard]] virtual const Platform::Type& GetValueType() const = 0;
    /// A boxed copy of the whole reference, the bound variable included.
    [[nodiscard]] virtual Platform::Value Clone() const = 0;

protected:
    IVariableReference() = default;
    IVariableReference(const IVariableReference&) = default;
    IVariableReference& operator=(const IVariableReference&) = default;
};

/// Marks the reflected type of every `VariableReference<TValue>` and reaches the role of a value of it.
class VariableReferenceAttribute final : public Platform::Attribute {
public:
    using Access = IVariableReference* (*)(void* address);
    explicit VariableReferenceAttribute(Access accessRole)
        : access(accessRole) {}
    Access access;
};

/// Whether `type` is a registered `VariableReference<TValue>`.
[[nodiscard]] bool IsVariableReferenceType(const Platform::Type& type);
/// The role of the reference of reflected type `type` at `address`; null when `type` is not one.
[[nodiscard]] IVariableReference* AsVariableReference(const Platform::Type& type, void* address);
/// The role of a boxed reference, or null. Boxes are shared: a change made through it is seen by every
/// copy of `value`.
[[nodiscard]] IVariableReference* AsVariableReference(const Platform::Value& value);

/// A parameter that holds a constant `TValue` or names a blackboard variable of exactly that value
/// type (a `VariableOf<TValue>`: a float reference never binds an `IntVariable`). It falls back to the
/// constant while no such variable can be found, silently.
///
/// Once found, the variable object is kept (and kept alive) until the name, the reference type or the
/// blackboard really changes: removing or renaming the variable does not unbind it. Reading a bound
/// reference costs one test; an unbound blackboard reference looks the name up on every read.
///
/// A value type: a copy carries everything, the bound variable included, and then binds on its own.
template <class TValue>
class VariableReference final : public IVariableReference, public IModel {
public:
    VariableReference() = default;
    /// A constant reference.
    VariableReference(TValue value) // NOLINT(google-explicit-constructor): parameters read as their constant
        : value_(std::move(value)) {}

    /// The bound variable's value, else the constant.
    [[nodiscard]] const TValue& GetValue() const {
        if (variable_ != nullptr) {
            return variable_->GetValue();
        }
        if (referenceType_ != VariableReferenceType::Blackboard) {
            return value_;
        }
        return LookUpValue();
    }
    /// Writes the bound variable's value, else the constant.
    void SetValue(TValue value) {
        if (const auto& variable = GetVariable()) {
            variable->SetValue(std::move(value));
        } else {
            value_ = std::move(value);
        }
    }
    operator const TValue&() const { return GetValue(); } // NOLINT(google-explicit-constructor)

    /// The variable bound before, else the one found now (a miss is not remembered), else null.
    [[nodiscard]] const std::shared_ptr<VariableOf<TValue>>& GetVariable() const {
        if (variable_ == nullptr && referenceType_ == VariableReferenceType::Blackboard) {
            variable_ = Find();
        }
        return variable_;
    }

    [[nodiscard]] const std::string& GetName() const override { return name_; }
    void SetName(std::string name) override {
        if (name != name_) {
            name_ = std::move(name);
            variable_ = Find();
        }
    }

    [[nodiscard]] VariableReferenceType GetReferenceType() const override { return referenceType_; }
    [[nodiscard]] bool IsBlackboardReference() const override {
        return referenceType_ == VariableReferenceType::Blackboard;
    }
    void SetIsBlackboardReference(bool isBlackboardReference) override {
        const auto type =
            isBlackboardReference ? VariableReferenceType::Blackboard : VariableReferenceType::None;
        if (type != referenceType_) {
            referenceType_ = type;
            variable_ = Find();
        }
    }

    [[nodiscard]] Blackboard* GetBlackboard() const override { return blackboard_.Get(); }
    void SetBlackboard(Blackboard* blackboard) override {
        if (blackboard != blackboard_.Get()) {
            blackboard_ = blackboard;
            variable_ = Find();
        }
    }

    [[nodiscard]] Platform::Value GetValueObject() const override { return Platform::Value::From(value_); }
    void SetValueObject(const Platform::Value& value) override {
        if (const TValue* typed = value.TryGet<TValue>()) {
            value_ = *typed;
        }
    }
    [[nodiscard]] const Platform::Type& GetValueType() const override { return Platform::TypeOf<TValue>(); }
    [[nodiscard]] Platform::Value Clone() const override { return Platform::Value::From(*this); }

    /// The data asset the reference was read from, or null.
    [[nodiscard]] IDataAsset* GetAsset() const override { return asset_.Get(); }

    /// After-reading callback: a reference read on behalf of a data asset learns its asset.
    void OnDeserialized(const Platform::SerializationContext& context) {
        if (auto* asset = dynamic_cast<IDataAsset*>(context.additional)) {
            asset_ = asset;
        }
    }

    /// Registers "Vantorel.Common.VariableReference`1[<TValue>]"; `TValue` must be registered first.
    static void RegisterTypes() {
        Platform::TypeRegistry::Instance()
            .Struct<VariableReference>(
                Platform::TypeRegistry::Generic<TValue>("Vantorel.Common.VariableReference`1"))
            .DataContract()
            .DataMember("Name", &VariableReference::name_)
            .DataMember("ReferenceType", &VariableReference::referenceType_)
            .DataMember("Value", &VariableReference::value_)
            .With(VariableReferenceAttribute([](void* address) -> IVariableReference* {
                return static_cast<VariableReference*>(address);
            }))
            .Callback(Platform::SerializationEvent::Deserialized, "OnDeserialized",
                      &VariableReference::OnDeserialized);
    }

private:
    // Kept out of line: a bound reference and a constant are read on every evaluation, and the lookup
    // inlined into each reader would cost them their frame.
    [[gnu::noinline]] const TValue& LookUpValue() const {
        const auto& variable = GetVariable();
        return variable != nullptr ? variable->GetValue() : value_;
    }

    std::shared_ptr<VariableOf<TValue>> Find() const {
        std::shared_ptr<VariableOf<TValue>> found;
        Blackboard* blackboard = blackboard_.Get();
        if (referenceType_ == VariableReferenceType::Blackboard && !name_.empty() && blackboard != nullptr) {
            blackboard->TryGetVariable(name_, found);
        }
        return found;
    }

    std::string name_;
    VariableReferenceType referenceType_ = VariableReferenceType::None;
    TValue value_{};
    Platform::Handle<Blackboard> blackboard_;              // not persisted; not owned
    mutable std::shared_ptr<VariableOf<TValue>> variable_; // not persisted; the cache of the lookup
    Platform::Handle<IDataAsset> asset_;                   // not persisted
};

} // namespace Vantorel::Common
