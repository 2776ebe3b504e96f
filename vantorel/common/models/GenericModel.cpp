/*
 * Keeps an editable set of field values for a runtime class known through reflection. Init binds
 * the class, collects its fields and takes their defaults from a new instance; after that, values
 * are read and written by name. The overloads that take a target object work on that object's
 * fields instead of the stored values. CreateRuntimeInstance joins the two by making an object and
 * writing the stored values into it.
 */
#include "vantorel/common/models/GenericModel.h"

#include "vantorel/common/reflection/TypeExtension.h"
#include "vantorel/platform/core/LayerMask.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <algorithm>

namespace Vantorel::Common {

using Platform::Field;
using Platform::FieldRole;
using Platform::Object;
using Platform::Type;
using Platform::Value;

// Binds once: a repeated call, a null type or a type outside the runtime base type returns false
// and leaves the model as it was.
bool GenericModel::Init(const Type* runtimeType) {
    if (initialized_ || runtimeType == nullptr || !runtimeType->IsAssignableTo(GetRuntimeBaseType())) {
        return false;
    }
    // The defaults come from a new instance, so a class that cannot be made cannot be bound.
    const auto defaults = runtimeType->CreateObject();
    if (!defaults) {
        return false;
    }
    runtimeType_ = runtimeType;
    CollectFields(*runtimeType, *defaults, /*publicFields=*/true, /*dataMembers=*/true);
    // The hook sees all collected fields, but initialized_ is still false, so reading or writing
    // stored values by name has no effect until Init is done.
    OnInit();
    initialized_ = true;
    return true;
}

// Collects again from the bound class. Names already present keep their stored values, because
// AddField skips them, so this can add fields but does not reset any.
void GenericModel::InitRuntime() {
    if (runtimeType_ == nullptr) {
        return;
    }
    if (const auto defaults = runtimeType_->CreateObject()) {
        CollectFields(*runtimeType_, *defaults, true, true);
    }
}

void GenericModel::AddPublicFields(const Type& runtimeType, const Object& runtimeObject) {
    CollectFields(runtimeType, runtimeObject, true, false);
}

void GenericModel::AddNonPublicFields(const Type& runtimeType, const Object& runtimeObject) {
    CollectFields(runtimeType, runtimeObject, false, true);
}

void GenericModel::CollectFields(const Type& runtimeType, const Object& runtimeObject, bool publicFields,
                                 bool dataMembers) {
    // One pass in declaration order, base classes first, so public fields and data members interleave
    // as they are declared.
    for (const Field* field :
         TypeExtension::GetAllFields(runtimeType, {FieldRole::Public, FieldRole::DataMember})) {
        // A public field is judged by publicFields alone and any other by dataMembers alone, so
        // (true, false) keeps just the public ones.
        if (field->IsPublic() ? !publicFields : !dataMembers) {
            continue;
        }
        if (field->IsPublic()) {
            // Compared by name because repeated passes, such as Init followed by InitRuntime, meet
            // the same fields again.
            const bool known =
                std::any_of(publicFields_.begin(), publicFields_.end(),
                            [field](const Field* f) { return f->GetName() == field->GetName(); });
            if (!known) {
                publicFields_.push_back(field);
            }
        }
        AddField(*field, runtimeObject);
    }
}

void GenericModel::AddField(const Field& field, const Object& runtimeObject) {
    // Base classes come first, so a base field hides a derived one of the same name.
    if (Find(field.GetName()) != nullptr) {
        return; // the first field of a name wins
    }
    // The starting value is whatever the given object holds in that field.
    fields_.push_back(StoredField{&field, field.GetValue(&runtimeObject)});
    OnFieldAdded(field);
}

GenericModel::StoredField* GenericModel::Find(std::string_view fieldName) {
    auto found = std::find_if(fields_.begin(), fields_.end(),
                              [fieldName](const StoredField& entry) { return entry.GetName() == fieldName; });
    return found == fields_.end() ? nullptr : &*found;
}

const Field* GenericModel::FindField(std::string_view fieldName) const {
    auto found = std::find_if(fields_.begin(), fields_.end(),
                              [fieldName](const StoredField& entry) { return entry.GetName() == fieldName; });
    return found == fields_.end() ? nullptr : found->field;
}

void GenericModel::SetValue(std::string_view fieldName, const Value& value) {
    SetValueWithoutRuntime(fieldName, value);
    SetValueRuntime(fieldName, value);
}

// An unknown name is ignored, as is any call before Init has finished.
void GenericModel::SetValueWithoutRuntime(std::string_view fieldName, Value value) {
    if (!initialized_) {
        return;
    }
    if (StoredField* entry = Find(fieldName)) {
        entry->value = std::move(value);
    }
}

Value GenericModel::GetValue(std::string_view fieldName) const {
    if (!initialized_) {
        return {};
    }
    auto found = std::find_if(fields_.begin(), fields_.end(),
                              [fieldName](const StoredField& entry) { return entry.GetName() == fieldName; });
    // An empty Value stands for an unknown name, so callers cannot tell it from a field that
    // stores an empty one.
    return found == fields_.end() ? Value{} : found->value;
}

// Writes to the target and leaves the stored value alone. A null target, an empty name or an
// unknown name does nothing.
void GenericModel::SetValue(std::string_view fieldName, const Value& value, Object* target) const {
    const Field* field = target == nullptr || fieldName.empty() ? nullptr : FindField(fieldName);
    if (field == nullptr) {
        return;
    }
    // Types are compared by address. A value of another type, a plain integer for instance, is
    // logged and the target's mask stays unchanged.
    if (&field->GetFieldType() == &Platform::TypeOf<Platform::LayerMask>() &&
        !value.Is<Platform::LayerMask>()) {
        Platform::Log::Error("GenericModel: SetValue LayerMask Error");
        return;
    }
    field->SetValue(target, value);
}

// Reads the target's current value, which may differ from the stored one.
Value GenericModel::GetValue(std::string_view fieldName, const Object* target) const {
    const Field* field = target == nullptr || fieldName.empty() ? nullptr : FindField(fieldName);
    return field == nullptr ? Value{} : field->GetValue(target);
}

// Each call makes a separate object. Should creation yield null, the writes below return at once
// and the caller gets null.
std::shared_ptr<Object> GenericModel::CreateRuntimeInstance() const {
    if (!initialized_) {
        return nullptr;
    }
    auto runtime = runtimeType_->CreateObject();
    for (const StoredField& entry : fields_) {
        SetValue(entry.GetName(), entry.value, runtime.get());
    }
    return runtime;
}

void GenericModel::RegisterTypes() {
    Platform::TypeRegistry::Instance().Class<GenericModel, Model>("Vantorel.Common.GenericModel");
}

} // namespace Vantorel::Common
