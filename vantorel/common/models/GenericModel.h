#pragma once

#include "vantorel/common/models/Model.h"
#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/reflection/Value.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common {

/// The model of an object whose class is chosen at run time: bound once to a runtime class, it keeps
/// that class's persisted fields with boxed values, builds the runtime object from them, and writes
/// single fields through to the runtime object when they are edited. Its document is "$type" (the
/// runtime class) and one key per stored field.
class GenericModel : public Model {
public:
    /// One persisted field of the runtime class and its stored value.
    struct StoredField {
        const Platform::Field* field = nullptr;
        Platform::Value value;

        [[nodiscard]] const std::string& GetName() const { return field->GetName(); }
    };

    /// Binds the model to `runtimeType`, a concrete class derived from `GetRuntimeBaseType()`, and
    /// takes the field values of a new instance. False, and nothing changes, when the model is bound
    /// already or the type does not fit.
    bool Init(const Platform::Type* runtimeType);
    /// Collects the fields again from a new instance; names already present keep their values.
    void InitRuntime();

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] const Platform::Type* GetRuntimeType() const { return runtimeType_; }
    /// Every persisted field in collection order: the public fields under their own names and the
    /// data members under their data-member names, base classes first, the first of a name winning.
    [[nodiscard]] std::span<const StoredField> GetFieldValues() const { return fields_; }
    /// The public fields in collection order, the first of a name winning.
    [[nodiscard]] std::span<const Platform::Field* const> GetPublicFieldInfos() const {
        return publicFields_;
    }
    /// The persisted field of that name, or null.
    [[nodiscard]] const Platform::Field* FindField(std::string_view fieldName) const;

    /// Stores the value, then writes it into the runtime object when there is one.
    void SetValue(std::string_view fieldName, const Platform::Value& value);
    /// Replaces the stored value of a known field of a bound model; anything else does nothing.
    void SetValueWithoutRuntime(std::string_view fieldName, Platform::Value value);
    /// The stored value; none while unbound or for an unknown name.
    [[nodiscard]] Platform::Value GetValue(std::string_view fieldName) const;
    /// Writes the value into that field of `target` by the field rule: a layer-mask field takes only a
    /// layer mask (anything else logs an error and leaves it); any other field takes the value as is
    /// and throws std::invalid_argument when its type does not fit. Unknown names and null targets do
    /// nothing.
    void SetValue(std::string_view fieldName, const Platform::Value& value, Platform::Object* target) const;
    /// Reads that field of `target`; none for a null target or an unknown name.
    [[nodiscard]] Platform::Value GetValue(std::string_view fieldName, const Platform::Object* target) const;

    /// The two halves of the field collection: public fields, and non-public fields with a
    /// data-member name, each with its value in `runtimeObject`.
    void AddPublicFields(const Platform::Type& runtimeType, const Platform::Object& runtimeObject);
    void AddNonPublicFields(const Platform::Type& runtimeType, const Platform::Object& runtimeObject);

    /// The class every runtime class must derive from.
    [[nodiscard]] virtual const Platform::Type& GetRuntimeBaseType() const = 0;
    /// The runtime object, built on first use; null while unbound.
    [[nodiscard]] virtual Platform::Object* GetRuntimeObject() = 0;
    /// Writes a field of the existing runtime object only; the stored value stays.
    virtual void SetValueRuntime(std::string_view fieldName, const Platform::Value& value) = 0;
    /// Reads a field of the existing runtime object; none while there is none.
    [[nodiscard]] virtual Platform::Value GetValueRuntime(std::string_view fieldName) = 0;

    static void RegisterTypes();

protected:
    virtual void OnInit() {}
    /// Called once for every field entered in the table, in collection order.
    virtual void OnFieldAdded(const Platform::Field& /*field*/) {}

    /// A new instance of the bound class with every stored value written into it in table order;
    /// null while unbound.
    [[nodiscard]] std::shared_ptr<Platform::Object> CreateRuntimeInstance() const;

private:
    void CollectFields(const Platform::Type& runtimeType, const Platform::Object& runtimeObject,
                       bool publicFields, bool dataMembers);
    void AddField(const Platform::Field& field, const Platform::Object& runtimeObject);
    StoredField* Find(std::string_view fieldName);

    std::vector<StoredField> fields_;
    std::vector<const Platform::Field*> publicFields_;
    const Platform::Type* runtimeType_ = nullptr;
    bool initialized_ = false;
};

/// A generic model whose runtime objects derive from `TRuntime`.
template <class TRuntime>
class GenericModelOf : public GenericModel, public virtual IModelOf<TRuntime> {
public:
    [[nodiscard]] const Platform::Type& GetRuntimeBaseType() const override {
        return Platform::TypeOf<TRuntime>();
    }
    [[nodiscard]] Platform::Object* GetRuntimeObject() override { return GetRuntime().get(); }

    /// The runtime object; built when first asked for, and asked again while the model is unbound.
    [[nodiscard]] const std::shared_ptr<TRuntime>& GetRuntime() override {
        if (!runtime_) {
            runtime_ = CreateRuntimeObject();
        }
        return runtime_;
    }

    /// Whether the runtime object has been built.
    [[nodiscard]] bool HasRuntime() const { return runtime_ != nullptr; }

    void SetValueRuntime(std::string_view fieldName, const Platform::Value& value) override {
        if (IsInitialized()) {
            SetValue(fieldName, value, runtime_.get());
        }
    }
    [[nodiscard]] Platform::Value GetValueRuntime(std::string_view fieldName) override {
        return IsInitialized() ? GetValue(fieldName, runtime_.get()) : Platform::Value{};
    }

protected:
    [[nodiscard]] virtual std::shared_ptr<TRuntime> CreateRuntimeObject() {
        return std::dynamic_pointer_cast<TRuntime>(CreateRuntimeInstance());
    }

private:
    std::shared_ptr<TRuntime> runtime_;
};

} // namespace Vantorel::Common
