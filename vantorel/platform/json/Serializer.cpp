/*
 * Turns reflected values into Node trees and back, guided by their Type. Writer::Write and
 * Reader::Read switch on the type's kind and recurse through structs, pointers, lists and fields.
 * Both sides choose fields with GetWrittenFields and fire callbacks around the members with
 * InvokeCallbacks, so they agree on the layout. A leading "$type" member names the class, and a
 * converter found on a class or its bases takes over the layout entirely. Writer keeps the chain
 * of objects being written to detect loops; Reader keeps the path to the current value for its
 * messages. Failures are thrown as Error.
 */
#include "vantorel/platform/json/Serializer.h"

#include "vantorel/platform/json/Converter.h"
#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Vantorel::Platform::Json {

Converter::~Converter() = default;

namespace {

// Position matters: the writer adds this key before the members, and the reader honours it only as
// the first member.
constexpr std::string_view TypeKey = "$type";

// Walks from the class itself towards its root, so the nearest converter wins: one set on a
// subclass hides one set on its base.
const Converter* FindConverter(const Type& type) {
    for (const Type* current = &type; current != nullptr; current = current->GetBase()) {
        if (const Converter* converter = current->GetConverter()) {
            return converter;
        }
    }
    return nullptr;
}

std::string_view MarkerName(SerializationEvent event) {
    switch (event) {
    case SerializationEvent::Serializing:
        return "OnSerializingAttribute";
    case SerializationEvent::Serialized:
        return "OnSerializedAttribute";
    case SerializationEvent::Deserializing:
        return "OnDeserializingAttribute";
    case SerializationEvent::Deserialized:
        return "OnDeserializedAttribute";
    }
    return {};
}

// The callback signature is fixed, so only the name varies: "Reset" gives "Void
// Reset(SerializationContext)".
std::string MethodText(const SerializationCallback& callback) {
    return "Void " + callback.name + "(SerializationContext)";
}

/// A type may mark one method per kind, and a method for one kind only.
void CheckCallbacks(const std::vector<const SerializationCallback*>& callbacks) {
    // Compares each callback with those before it, so a message names the later method first and
    // the one already accepted second.
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const auto& accepted = *callbacks[j];
            const auto& method = *callbacks[i];
            if (accepted.event == method.event) {
                throw Error("Invalid attribute. Both '" + MethodText(method) + "' and '" +
                            MethodText(accepted) + "' in type '" + method.declaringType->GetFullName() +
                            "' have '" + std::string(MarkerName(method.event)) + "'.");
            }
            // Reached only when the events differ. The declaring type is compared too, so a base
            // and a subclass may each have a method of the same name for different events.
            if (accepted.name == method.name && accepted.declaringType == method.declaringType) {
                throw Error("Invalid Callback. Method '" + MethodText(method) + "' in type '" +
                            method.declaringType->GetFullName() + "' has both '" +
                            std::string(MarkerName(accepted.event)) + "' and '" +
                            std::string(MarkerName(method.event)) + "'.");
            }
        }
    }
}

bool IsIntegral(const Node& node) {
    return node.kind == Node::Kind::Integer || node.kind == Node::Kind::Unsigned;
}

// Gives a number for the numeric kinds and for three exact, case-sensitive strings; "nan" or "1.5"
// as text gives nothing. Integers beyond 2^53 are rounded to the nearest double: 9007199254740993
// becomes 9007199254740992.
std::optional<double> ReadNumber(const Node& node) {
    switch (node.kind) {
    case Node::Kind::Integer:
        return static_cast<double>(node.integer);
    case Node::Kind::Unsigned:
        return static_cast<double>(node.unsignedInteger);
    case Node::Kind::Number:
        return node.number;
    case Node::Kind::String:
        if (node.text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (node.text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (node.text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

/// Narrows without undefined behaviour: beyond the float range a value becomes an infinity.
// Halfway between the largest float and 2^128: from there on a double rounds to infinity (to
// nearest, ties to even); below it, to a finite float. The largest float's shortest text,
// 3.4028235e+38, lies above the largest float but below this, so it reads back as itself.
constexpr double FloatOverflow = 0x1.ffffffp+127;

// The limits are tested before the cast because casting a double beyond the float range is
// undefined. NaN fails both comparisons and passes through the cast as NaN.
float ToFloat(double value) {
    if (value >= FloatOverflow) {
        return std::numeric_limits<float>::infinity();
    }
    if (value <= -FloatOverflow) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

template <class I>
std::optional<I> ReadInteger(const Node& node) {
    if (node.kind == Node::Kind::Integer) {
        // The lower bound is compared as signed, the upper as unsigned, so one test serves signed
        // and unsigned targets. For uint8, 300 fails 300 <= 255 and -1 fails -1 >= 0. For int32,
        // -5 passes at `node.integer < 0` and is never converted to unsigned, where it would look
        // huge.
        if (node.integer >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
            (node.integer < 0 || static_cast<std::uint64_t>(node.integer) <=
                                     static_cast<std::uint64_t>(std::numeric_limits<I>::max()))) {
            return static_cast<I>(node.integer);
        }
    }
    // A node of kind Unsigned also ends here, and ReadPrimitive reports it as out of range.
    return std::nullopt;
}

} // namespace

// A data contract type exposes its DataMember fields, another type its Public ones. Fields of a
// different role are neither written nor filled from a document. Writer and Reader both rely on
// this choice, so a change here alters both directions at once.
std::vector<const Field*> GetWrittenFields(const Type& type) {
    const FieldRole role = type.IsDataContract() ? FieldRole::DataMember : FieldRole::Public;
    std::vector<const Field*> fields = type.GetAllFields();
    std::erase_if(fields, [role](const Field* field) { return field->GetRole() != role; });
    return fields;
}

void InvokeCallbacks(const Type& type, void* instance, SerializationEvent event,
                     const SerializationContext& context) {
    const auto callbacks = type.GetSerializationCallbacks();
    if (callbacks.empty()) {
        return;
    }
    // Checks the callbacks of all events, not just this one, before running any. A wrongly marked
    // type thus throws at its first event, before its members are touched.
    CheckCallbacks(callbacks);
    for (const SerializationCallback* callback : callbacks) {
        if (callback->event == event) {
            callback->invoke(instance, context);
        }
    }
}

// ---- Writer

Writer::Writer(Settings settings)
    : settings_(std::move(settings)) {
}

// `address` must point to a live value of exactly `type`, since the casts below are unchecked.
// Integers narrower than 64 bits widen to std::int64_t without loss.
Node Writer::Write(const Type& type, const void* address) {
    switch (type.GetKind()) {
    case TypeKind::Bool:
        return Node::Bool(*static_cast<const bool*>(address));
    case TypeKind::Int32:
        return Node::Integer(*static_cast<const std::int32_t*>(address));
    case TypeKind::Int64:
        return Node::Integer(*static_cast<const std::int64_t*>(address));
    case TypeKind::UInt8:
        return Node::Integer(*static_cast<const std::uint8_t*>(address));
    case TypeKind::UInt32:
        return Node::Integer(*static_cast<const std::uint32_t*>(address));
    case TypeKind::Float:
        return Node::Float(*static_cast<const float*>(address));
    case TypeKind::Double:
        return Node::Double(*static_cast<const double*>(address));
    case TypeKind::String:
        return Node::String(*static_cast<const std::string*>(address));
    case TypeKind::Enum:
        return Node::Integer(type.Ops().toInteger(address));
    case TypeKind::Struct:
        return WriteStruct(type, address);
    case TypeKind::Class:
        // A cast from void* adjusts nothing, so for this kind the address must be that of the
        // Object part itself.
        return WriteObject(*static_cast<const Object*>(address));
    case TypeKind::Pointer: {
        auto object = type.Ops().getPointee(address);
        // The pointer's declared class plays no part here: WriteObject looks up the class of the
        // object it points to.
        return object ? WriteObject(*object) : Node::Null();
    }
    case TypeKind::List: {
        Node array = Node::Array();
        const Type& element = *type.GetElementType();
        auto* list = const_cast<void*>(address); // NOLINT: `at` serves readers and writers alike
        const std::size_t size = type.Ops().size(address);
        for (std::size_t i = 0; i < size; ++i) {
            array.items.push_back(Write(element, type.Ops().at(list, i)));
        }
        return array;
    }
    case TypeKind::Reference:
        return Node::Null(); // live engine objects are not part of a document
    case TypeKind::Unregistered:
        break;
    }
    // Reached by the unregistered kind, which leaves the switch with `break`; the other listed
    // kinds have returned.
    throw Error("Cannot write a value of an unregistered type");
}

// Structs need no loop check of their own: they are held by value, so a cycle has to pass through
// an object, where WriteObject catches it.
Node Writer::WriteStruct(const Type& type, const void* address) {
    auto* instance = const_cast<void*>(address); // NOLINT: callbacks may touch the instance
    InvokeCallbacks(type, instance, SerializationEvent::Serializing, settings_.context);
    Node node = Node::Object();
    node.Add(std::string(TypeKey), Node::String(type.GetFullName()));
    WriteMembers(type, address, node);
    InvokeCallbacks(type, instance, SerializationEvent::Serialized, settings_.context);
    return node;
}

Node Writer::WriteObject(const Object& object) {
    // For a polymorphic reference typeid gives the actual class, so a subclass held through a base
    // pointer is written with its own name and fields.
    const Type& type = TypeRegistry::Instance().GetOrCreate(typeid(object), nullptr);
    if (type.GetKind() != TypeKind::Class) {
        throw Error("Cannot write an object of an unregistered class");
    }
    // `writing_` holds the chain of enclosing objects, not everything written so far. An object
    // that reaches itself, as in A to B to A, is refused, while one referenced twice side by side
    // is written out twice.
    if (std::find(writing_.begin(), writing_.end(), &object) != writing_.end()) {
        throw Error("Self referencing loop detected for type '" + type.GetFullName() + "'.");
    }
    writing_.push_back(&object);
    Node node;
    if (const Converter* converter = FindConverter(type)) {
        // Neither "$type" nor the callbacks are handled on this path. The converter receives this
        // writer, so what it writes through it stays under the same loop check.
        node = converter->Write(*this, object);
    } else {
        auto* instance = const_cast<Object*>(&object); // NOLINT: callbacks may touch the instance
        // Runs before the members are read, so values the callback prepares on the instance end up
        // in the document.
        InvokeCallbacks(type, instance, SerializationEvent::Serializing, settings_.context);
        node = Node::Object();
        node.Add(std::string(TypeKey), Node::String(type.GetFullName()));
        WriteMembers(type, instance, node);
        InvokeCallbacks(type, instance, SerializationEvent::Serialized, settings_.context);
    }
    writing_.pop_back();
    return node;
}

void Writer::WriteMembers(const Type& type, const void* instance, Node& objectNode) {
    for (const Field* field : GetWrittenFields(type)) {
        objectNode.Add(field->GetName(), Write(field->GetFieldType(), field->GetAddress(instance)));
    }
}

// ---- Reader

Reader::Reader(Settings settings)
    : settings_(std::move(settings)) {
}

// Adds one step to the path for as long as the scope lives. The destructor removes it even when an
// Error passes through; Fail has built its text by then, so the message still shows the full path.
Reader::PathScope::PathScope(Reader& reader, std::string step)
    : reader_(reader) {
    reader_.path_.push_back(std::move(step));
}

Reader::PathScope::~PathScope() {
    reader_.path_.pop_back();
}

// Joins steps with dots, except before an index: "items", "[2]", "name" gives "items[2].name". A
// step must not be empty, because its first character is inspected.
std::string Reader::CurrentPath() const {
    std::string path;
    for (const std::string& step : path_) {
        if (!path.empty() && step.front() != '[') {
            path += '.';
        }
        path += step;
    }
    return path.empty() ? std::string("the document") : path;
}

// Never returns. Callers depend on that: the Class case in Read would otherwise run on into the
// Pointer case.
void Reader::Fail(const std::string& message) const {
    throw Error(message + " (at " + CurrentPath() + ")");
}

// An installed resolver replaces the registry altogether; when it finds nothing, the registry is
// not asked.
const Type* Reader::ResolveType(std::string_view fullName) const {
    return settings_.resolveType ? settings_.resolveType(fullName)
                                 : TypeRegistry::Instance().FindByName(fullName);
}

void Reader::Read(const Node& node, const Type& type, void* address) {
    switch (type.GetKind()) {
    case TypeKind::Struct:
        ReadStruct(node, type, address);
        return;
    case TypeKind::Class:
        Fail("objects are read through their pointers");
    case TypeKind::Pointer:
        // The object is read completely before the pointer is set, so a failure inside it leaves
        // the old pointee in place.
        type.Ops().setPointee(address, ReadObject(node, *type.GetElementType()));
        return;
    case TypeKind::List:
        ReadList(node, type, address);
        return;
    case TypeKind::Reference:
        type.Ops().setReferenced(address, nullptr); // a document never holds live engine objects
        return;
    case TypeKind::Unregistered:
        Fail("cannot read a value of an unregistered type");
    default:
        ReadPrimitive(node, type, address);
    }
}

// Works in two stages: the first switch deals with booleans, text, floating-point and enums and
// returns; what remains must be an integer and goes through the range check below.
void Reader::ReadPrimitive(const Node& node, const Type& type, void* address) {
    auto mismatch = [&]() { Fail("cannot read " + node.KindPhrase() + " as " + type.GetFullName()); };
    switch (type.GetKind()) {
    case TypeKind::Bool:
        // Nothing is converted to a boolean: 1, "true" and null are all mismatches.
        if (node.kind != Node::Kind::Bool) {
            mismatch();
        }
        *static_cast<bool*>(address) = node.boolean;
        return;
    case TypeKind::String:
        if (node.IsNull()) {
            static_cast<std::string*>(address)->clear(); // text reads null as empty
        } else if (node.IsString()) {
            *static_cast<std::string*>(address) = node.text;
        } else {
            mismatch();
        }
        return;
    case TypeKind::Float:
    case TypeKind::Double: {
        auto number = ReadNumber(node);
        if (!number) {
            mismatch();
        }
        if (type.GetKind() == TypeKind::Float) {
            *static_cast<float*>(address) = ToFloat(*number);
        } else {
            *static_cast<double*>(address) = *number;
        }
        return;
    }
    case TypeKind::Enum:
        // Enums are read from their number, not from a name, matching what Writer emits. The
        // type's own fromInteger decides whether the number is acceptable.
        if (node.kind != Node::Kind::Integer) {
            mismatch();
        }
        if (!type.Ops().fromInteger(address, node.integer)) {
            Fail("value out of range for " + type.GetFullName());
        }
        return;
    default:
        break;
    }
    // The node's kind decides, not its value: a node of kind Number is a mismatch even if it holds
    // 3.0.
    if (!IsIntegral(node)) {
        mismatch();
    }
    // The target is assigned only when the value fits, so 300 for a UInt8 fails with the old value
    // intact.
    bool fits = false;
    switch (type.GetKind()) {
    case TypeKind::Int32:
        if (auto value = ReadInteger<std::int32_t>(node)) {
            *static_cast<std::int32_t*>(address) = *value, fits = true;
        }
        break;
    case TypeKind::Int64:
        if (auto value = ReadInteger<std::int64_t>(node)) {
            *static_cast<std::int64_t*>(address) = *value, fits = true;
        }
        break;
    case TypeKind::UInt8:
        if (auto value = ReadInteger<std::uint8_t>(node)) {
            *static_cast<std::uint8_t*>(address) = *value, fits = true;
        }
        break;
    case TypeKind::UInt32:
        if (auto value = ReadInteger<std::uint32_t>(node)) {
            *static_cast<std::uint32_t*>(address) = *value, fits = true;
        }
        break;
    default:
        break;
    }
    if (!fits) {
        Fail("value out of range for " + type.GetFullName());
    }
}

const Type& Reader::ResolveObjectType(const Node& node, const Type& declared) {
    // The empty test guards front(). A "$type" further down does not select a class; ReadMembers
    // treats it like an ordinary key.
    if (node.members.empty() || node.members.front().key != TypeKey) {
        return declared;
    }
    const Node& name = node.members.front().value;
    if (!name.IsString()) {
        Fail("\"$type\" must be a type name");
    }
    const Type* type = ResolveType(name.text);
    if (type == nullptr) {
        Fail("Type specified in JSON '" + name.text + "' was not resolved.");
    }
    // The named class may be `declared` or one assignable to it. This must hold before an object
    // is created, since the result is stored in a pointer to the declared class.
    if (!type->IsAssignableTo(declared)) {
        Fail("Type specified in JSON '" + name.text + "' is not compatible with '" + declared.GetFullName() +
             "'.");
    }
    return *type;
}

std::shared_ptr<Object> Reader::ReadObject(const Node& node, const Type& declared) {
    // A converter chooses its own layout, arrays and null included.
    if (const Converter* converter = FindConverter(declared)) {
        return converter->Read(*this, node, declared);
    }
    // Comes after the converter lookup, because a converter may give null a meaning of its own.
    if (node.IsNull()) {
        return nullptr;
    }
    if (!node.IsObject()) {
        Fail("expected an object of type " + declared.GetFullName() + ", found " + node.KindPhrase());
    }
    const Type& type = ResolveObjectType(node, declared);
    auto object = type.CreateObject();
    if (!object) {
        Fail("Could not create an instance of type " + type.GetFullName() +
             ". Type is an interface or abstract class and cannot be instantiated.");
    }
    // Runs on the new object before its members, so defaults set by the callback are overwritten
    // by what the document contains. The Deserialized callback then sees the members filled in.
    InvokeCallbacks(type, object.get(), SerializationEvent::Deserializing, settings_.context);
    ReadMembers(node, type, object.get());
    InvokeCallbacks(type, object.get(), SerializationEvent::Deserialized, settings_.context);
    return object;
}

// The document drives the loop, not the fields: a field it does not mention keeps the value the
// new instance already had. Repeated keys are read in turn, so {"hp":1,"hp":2} leaves 2.
void Reader::ReadMembers(const Node& node, const Type& type, void* instance) {
    const auto fields = GetWrittenFields(type);
    for (std::size_t i = 0; i < node.members.size(); ++i) {
        const Member& member = node.members[i];
        // ResolveObjectType has already used a leading "$type", so it is not matched against the
        // fields.
        if (i == 0 && member.key == TypeKey) {
            continue;
        }
        auto field = std::find_if(fields.begin(), fields.end(),
                                  [&](const Field* f) { return f->GetName() == member.key; });
        if (field == fields.end()) {
            continue; // keys without a member are ignored
        }
        // Lives for one iteration, so the step is gone before the next key is handled.
        PathScope scope(*this, member.key);
        Read(member.value, (*field)->GetFieldType(), (*field)->GetAddress(instance));
    }
}

void Reader::ReadStruct(const Node& node, const Type& type, void* address) {
    if (!node.IsObject()) {
        Fail("expected an object of type " + type.GetFullName() + ", found " + node.KindPhrase());
    }
    // A struct is stored in place and cannot hold another type, so "$type" must resolve to this
    // very Type; being assignable is not enough.
    if (&ResolveObjectType(node, type) != &type) {
        Fail("Type specified in JSON is not '" + type.GetFullName() + "'.");
    }
    // A value is built anew from the text, then replaces the old one.
    auto fresh = type.Ops().newBox();
    InvokeCallbacks(type, fresh.get(), SerializationEvent::Deserializing, settings_.context);
    ReadMembers(node, type, fresh.get());
    InvokeCallbacks(type, fresh.get(), SerializationEvent::Deserialized, settings_.context);
    // Comes last, so an Error from a member or callback leaves the old value as it was.
    type.Ops().assign(address, fresh.get());
}

void Reader::ReadList(const Node& node, const Type& type, void* address) {
    const TypeOps& ops = type.Ops();
    // Emptied before the node is examined, so a repeated key replaces the items instead of
    // appending. Unlike a struct, a list whose reading fails midway does not get its old items
    // back.
    ops.clear(address);
    if (node.IsNull()) {
        return; // a null list reads as empty
    }
    if (!node.IsArray()) {
        Fail("expected an array, found " + node.KindPhrase());
    }
    const Type& element = *type.GetElementType();
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        PathScope scope(*this, "[" + std::to_string(i) + "]");
        // Stricter than a pointer field: null is accepted there but refused as a list item, and
        // this test comes before a converter could see the item.
        if (element.GetKind() == TypeKind::Pointer && !node.items[i].IsObject()) {
            Fail("list items must be objects, found " + node.items[i].KindPhrase());
        }
        // Tested per item, so an empty array still reads into a list that cannot grow.
        if (ops.emplaceBack == nullptr) {
            Fail("cannot add to a list of " + element.GetFullName());
        }
        // The new element is filled in place, and its address is used before the next emplaceBack.
        Read(node.items[i], element, ops.emplaceBack(address));
    }
}

} // namespace Vantorel::Platform::Json
