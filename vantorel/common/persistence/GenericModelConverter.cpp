/*
 * Turns generic models into JSON object nodes and back. Writing goes once over the stored fields;
 * reading drives a token cursor over the object's keys while the reader takes each value straight
 * from the tree, and the cursor is then moved past that value. A model must be bound by its
 * "$type" before values can be stored in it, so the order of keys matters.
 */
#include "vantorel/common/persistence/GenericModelConverter.h"

#include "vantorel/common/persistence/JsonReaderExtension.h"
#include "vantorel/common/reflection/TypeExtension.h"
#include "vantorel/common/reflection/TypeUtils.h"
#include "vantorel/platform/core/LayerMask.h"
#include "vantorel/platform/json/Error.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace Vantorel::Common::Detail {

using Platform::Field;
using Platform::Type;
using Platform::TypeKind;
using Platform::Value;
using Platform::Json::Node;
using Platform::Json::Reader;
using Platform::Json::Writer;

namespace {

constexpr std::string_view TypeKey = "$type";

Node WriteValue(Writer& writer, const Value& value) {
    if (value.IsEmpty()) {
        return Node::Null();
    }
    // As a registered struct the mask would otherwise be written as an object, so it is caught
    // before the general path.
    if (const auto* mask = value.TryGet<Platform::LayerMask>()) {
        return Node::Integer(mask->value);
    }
    return writer.Write(*value.GetType(), value.Data());
}

/// The value of `node` as the field's declared type; the type's default when it does not read as one.
Value ReadFieldValue(Reader& reader, const Node& node, const Field& field) {
    const Type& type = field.GetFieldType();
    try {
        if (&type == &Platform::TypeOf<Platform::LayerMask>()) {
            std::int32_t mask = 0;
            reader.Read(node, Platform::TypeOf<std::int32_t>(), &mask);
            return Value::From(Platform::LayerMask{mask});
        }
        if (type.GetKind() == TypeKind::Pointer) {
            return Value::FromObject(reader.ReadObject(node, *type.GetElementType()));
        }
        // An empty value has no storage to read into, so that case falls through to the default
        // below.
        Value value = type.CreateValue();
        if (!value.IsEmpty()) {
            reader.Read(node, type, value.Data());
            return value;
        }
    } catch (const Platform::Json::Error&) {
    }
    // Also reached after a swallowed Json::Error, so one unreadable value costs only its own
    // field: an object where an integer is declared leaves 0. Other exceptions propagate.
    return TypeExtension::GetDefaultValue(type);
}

} // namespace

Node WriteGenericModel(Writer& writer, const GenericModel& model) {
    Node node = Node::Object();
    // Goes first because reading stores no key that it meets before the model is bound.
    node.Add(std::string(TypeKey), Node::String(model.GetRuntimeType()->GetFullName()));
    for (const GenericModel::StoredField& entry : model.GetFieldValues()) {
        node.Add(entry.GetName(), WriteValue(writer, entry.value));
    }
    return node;
}

void ReadGenericModel(Reader& reader, const Node& node, GenericModel& model) {
    JsonTokenCursor cursor(node);
    cursor.Read(); // the object's start
    // With {"$type":"A","x":[1,2]} both keys and the array's start have depth 1; Skip stops on the
    // array's end, so the next Read gives EndObject and ends the loop.
    while (cursor.Read() && cursor.GetToken() == JsonToken::PropertyName) {
        const std::string& key = cursor.GetKey();
        cursor.Read();
        const JsonToken token = cursor.GetToken();
        const int depth = cursor.GetDepth();
        const Node& valueNode = *cursor.GetNode();
        if (key == TypeKey) {
            const std::string& typeName =
                valueNode.IsString() ? valueNode.text : std::string(valueNode.KindName());
            if (!model.Init(TypeUtils::GetType(typeName))) {
                reader.Fail("Cannot deserialize " + typeName);
            }
        } else if (const Field* field = model.FindField(key)) {
            Reader::PathScope scope(reader, key);
            model.SetValueWithoutRuntime(key, ReadFieldValue(reader, valueNode, *field));
        }
        // Values are read from the tree, so the cursor passes over what they held.
        JsonReaderExtension::Skip(cursor, token, depth);
    }
    if (cursor.GetToken() != JsonToken::EndObject) {
        reader.Fail("Unexpected Token: " + std::string(GetTokenName(cursor.GetToken())));
    }
    // An empty object passes the token check above and fails here.
    if (!model.IsInitialized()) {
        reader.Fail("Cannot deserialize a generic model without \"$type\"");
    }
}

// Reached for an object that is not the converter's model type and for a model not yet bound. The
// typeid of the reference gives the dynamic class, so the message names the actual object.
void FailToSerialize(const Platform::Object& value) {
    const Type& type = Platform::TypeRegistry::Instance().GetOrCreate(typeid(value), nullptr);
    throw Platform::Json::Error("Cannot serialize " + std::string(type.GetName()) + " as GenericModel");
}

} // namespace Vantorel::Common::Detail
