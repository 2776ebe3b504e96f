#include "vantorel/platform/scene/Asset.h"

#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/json/Text.h"
#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <stdexcept>
#include <vector>

namespace Vantorel::Platform {
namespace {

const Type* RegisteredClassOf(const Object& object) {
    const Type& type = TypeRegistry::Instance().GetOrCreate(typeid(object), nullptr);
    return type.GetKind() == TypeKind::Class ? &type : nullptr;
}

std::vector<const Field*> SettingsOf(const Type& type) {
    std::vector<const Field*> settings = type.GetAllFields();
    std::erase_if(settings, [](const Field* field) { return field->GetRole() != FieldRole::Setting; });
    return settings;
}

const Json::Node* FindStoredValue(const Json::Node& record, const Field& setting) {
    if (const Json::Node* value = record.Find(setting.GetName())) {
        return value;
    }
    for (const auto& attribute : setting.GetAttributes()) {
        if (const auto* former = dynamic_cast<const FormerNameAttribute*>(attribute.get())) {
            if (const Json::Node* value = record.Find(former->name)) {
                return value;
            }
        }
    }
    return nullptr;
}

} // namespace

std::string StoredSettings::Store(Object& object) {
    if (auto* asset = dynamic_cast<Asset*>(&object)) {
        asset->OnBeforeStore();
    }
    Json::Node record = Json::Node::Object();
    if (const Type* type = RegisteredClassOf(object)) {
        Json::Writer writer({});
        for (const Field* setting : SettingsOf(*type)) {
            record.Add(setting->GetName(),
                       writer.Write(setting->GetFieldType(), setting->GetAddress(&object)));
        }
    }
    return Json::Print(record);
}

bool StoredSettings::Load(Object& object, const std::string& text) {
    const auto record = Json::Parse(text);
    const Type* type = RegisteredClassOf(object);
    if (!record || !record->IsObject() || type == nullptr) {
        return false;
    }
    auto* asset = dynamic_cast<Asset*>(&object);
    if (asset != nullptr) {
        asset->OnBeforeLoad();
    }
    Json::Reader reader({});
    for (const Field* setting : SettingsOf(*type)) {
        const Json::Node* stored = FindStoredValue(*record, *setting);
        if (stored == nullptr) {
            continue;
        }
        // Read into a fresh value first, so that a bad value leaves the setting untouched.
        Value fresh = setting->GetFieldType().CreateValue();
        if (fresh.IsEmpty() || setting->GetFieldType().GetKind() == TypeKind::Pointer) {
            continue; // object links are not text
        }
        try {
            reader.Read(*stored, setting->GetFieldType(), fresh.Data());
            setting->SetValue(&object, fresh);
        } catch (const Json::Error&) {
        }
    }
    if (asset != nullptr) {
        asset->OnAfterLoad();
    }
    return true;
}

void StoredSettings::CopySettings(const Object& from, Object& to) {
    const Type* type = RegisteredClassOf(from);
    if (type == nullptr || RegisteredClassOf(to) != type) {
        throw std::invalid_argument("settings are copied between objects of one registered class");
    }
    for (const Field* setting : SettingsOf(*type)) {
        setting->SetValue(&to, setting->GetValue(&from));
    }
}

std::shared_ptr<Object> StoredSettings::Clone(Object& object) {
    const Type* type = RegisteredClassOf(object);
    auto clone = type == nullptr ? nullptr : type->CreateObject();
    if (!clone) {
        return nullptr;
    }
    auto* original = dynamic_cast<Asset*>(&object);
    if (original != nullptr) {
        original->OnBeforeStore();
    }
    CopySettings(object, *clone);
    if (auto* asset = dynamic_cast<Asset*>(clone.get())) {
        if (original != nullptr) {
            asset->SetName(original->GetName()); // a clone is named when it loads, as stored assets are
        }
        asset->OnAfterLoad();
    }
    return clone;
}

} // namespace Vantorel::Platform
