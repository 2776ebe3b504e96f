#pragma once

#include "vantorel/common/containers/ContainerRoles.h"
#include "vantorel/common/models/GenericModel.h"
#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/Value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common {
class Blackboard;
} // namespace Vantorel::Common

namespace Vantorel::Cognara {

/// The role of the decision engine's generic models (actions, inputs, normalizations, target filters),
/// through which the editor's object editors and the document root reach their fields.
class IGenericModel {
public:
    virtual ~IGenericModel() = default;

    [[nodiscard]] virtual Platform::Value GetValue(std::string_view fieldName) const = 0;
    /// Stores the value, then writes it into the runtime object's field when that exists.
    virtual void SetValue(std::string_view fieldName, const Platform::Value& value) = 0;
    /// Every stored variable reference naming `oldVariableName` names `newVariableName` instead (empty
    /// when the variable was removed), in the stored value and in the existing runtime object.
    virtual void SetVariableReference(std::string_view oldVariableName,
                                      const std::string& newVariableName) = 0;
    /// Binds every stored variable reference to `blackboard`; a runtime object built later takes the
    /// bound references, one built earlier keeps its own.
    virtual void SetVariableReference(Common::Blackboard* blackboard) = 0;
};

namespace Detail {
/// The non-template halves of GenericModel<TRuntime>: `fields` are the remembered variable-reference
/// fields of `model`, in table order.
void RenameVariableReferences(Common::GenericModel& model, std::span<const Platform::Field* const> fields,
                              std::string_view oldVariableName, const std::string& newVariableName);
void BindVariableReferences(const Common::GenericModel& model, std::span<const Platform::Field* const> fields,
                            Common::Blackboard* blackboard);
[[nodiscard]] bool IsVariableReferenceField(const Platform::Field& field);
/// The stored text under `fieldName`, or empty when the stored value is not text.
[[nodiscard]] const std::string& GetStoredText(const Common::GenericModel& model, std::string_view fieldName);
[[nodiscard]] bool GetStoredBool(const Common::GenericModel& model, std::string_view fieldName);
} // namespace Detail

/// A generic model of the decision engine: it also remembers which fields of its runtime class are
/// blackboard variable references, so that renames and bindings reach them.
template <class TRuntime>
class GenericModel : public Common::GenericModelOf<TRuntime>, public virtual IGenericModel {
public:
    [[nodiscard]] Platform::Value GetValue(std::string_view fieldName) const override {
        return Common::GenericModel::GetValue(fieldName);
    }
    void SetValue(std::string_view fieldName, const Platform::Value& value) override {
        Common::GenericModel::SetValue(fieldName, value);
    }
    void SetVariableReference(std::string_view oldVariableName, const std::string& newVariableName) override {
        Detail::RenameVariableReferences(*this, variableReferenceFields_, oldVariableName, newVariableName);
    }
    void SetVariableReference(Common::Blackboard* blackboard) override {
        Detail::BindVariableReferences(*this, variableReferenceFields_, blackboard);
    }

    /// The fields of the runtime class that are blackboard variable references, in table order.
    [[nodiscard]] std::span<const Platform::Field* const> GetVariableReferenceFields() const {
        return variableReferenceFields_;
    }

protected:
    void OnFieldAdded(const Platform::Field& field) override {
        if (Detail::IsVariableReferenceField(field)) {
            variableReferenceFields_.push_back(&field);
        }
    }

private:
    std::vector<const Platform::Field*> variableReferenceFields_;
};

/// A generic model whose identifier is its stored "Id" field.
template <class TRuntime>
class GenericModelWithId : public GenericModel<TRuntime>, public virtual Common::IModelWithId {
public:
    /// The stored "Id", or empty while none is stored.
    [[nodiscard]] const std::string& GetId() const override { return Detail::GetStoredText(*this, "Id"); }
    void SetId(std::string id) override { this->SetValue("Id", Platform::Value::From(std::move(id))); }
};

/// A generic model that is a named item of the container model `TContainer`; its name is its stored
/// "Name" field, so renaming it renames an existing runtime object too.
template <class TContainer, class TRuntime>
class GenericModelItem : public GenericModelWithId<TRuntime>, public virtual Common::IContainerItem {
public:
    /// The stored "Name", or empty while none is stored.
    [[nodiscard]] const std::string& GetName() const override { return Detail::GetStoredText(*this, "Name"); }
    void SetName(std::string name) override {
        this->SetValue("Name", Platform::Value::From(std::move(name)));
    }

    /// The container model that added the item last, while it holds the item and lives; else null.
    [[nodiscard]] TContainer* GetContainer() const { return container_.Get(); }
    [[nodiscard]] bool IsInContainer() const override { return container_.Get() != nullptr; }
    void HandleItemAdded(Common::IItemContainer* container, const std::string& name) override {
        container_ = dynamic_cast<TContainer*>(container);
        SetName(name);
        OnItemAdded();
    }
    void HandleItemRemoved() override {
        container_.Reset();
        OnItemRemoved();
    }

protected:
    virtual void OnItemAdded() {}
    virtual void OnItemRemoved() {}

private:
    Platform::Handle<TContainer> container_;
};

} // namespace Vantorel::Cognara
