/*
 * Builds and queries JSON nodes. A factory sets the kind and the one payload field that belongs to
 * it and leaves the others at their defaults, so code must check `kind` before it reads a payload.
 */
#include "vantorel/platform/json/Node.h"

namespace Vantorel::Platform::Json {

Node Node::Null() {
    return {};
}

Node Node::Bool(bool value) {
    Node node;
    node.kind = Kind::Bool;
    node.boolean = value;
    return node;
}

Node Node::Integer(std::int64_t value) {
    Node node;
    node.kind = Kind::Integer;
    node.integer = value;
    return node;
}

Node Node::Double(double value) {
    Node node;
    node.kind = Kind::Number;
    node.number = value;
    return node;
}

// Widening to double is exact, so no digits are lost; `single` remembers that the short float form
// is wanted.
Node Node::Float(float value) {
    Node node = Double(static_cast<double>(value));
    node.single = true;
    return node;
}

Node Node::String(std::string value) {
    Node node;
    node.kind = Kind::String;
    node.text = std::move(value);
    return node;
}

Node Node::Array() {
    Node node;
    node.kind = Kind::Array;
    return node;
}

Node Node::Object() {
    Node node;
    node.kind = Kind::Object;
    return node;
}

// Linear search in document order: for {"a":1,"a":2} it finds the 1. The pointer lasts until
// `members` changes.
const Node* Node::Find(std::string_view key) const {
    for (const Member& member : members) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

// Does not look for an existing key, so adding one twice keeps both. The returned reference can
// dangle after the next Add, when the vector may reallocate.
Node& Node::Add(std::string key, Node value) {
    members.push_back(Member{std::move(key), std::move(value)});
    return members.back().value;
}

std::string_view Node::KindName() const {
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "boolean";
    case Kind::Integer:
    case Kind::Unsigned:
        return "integer";
    case Kind::Number:
        return "number";
    case Kind::String:
        return "string";
    case Kind::Array:
        return "array";
    case Kind::Object:
        return "object";
    }
    return "value";
}

std::string Node::KindPhrase() const {
    const std::string_view name = KindName();
    if (kind == Kind::Null) {
        return std::string(name);
    }
    // Covers the names KindName can return: "array", "integer" and "object" take "an", the others
    // "a".
    const bool vowel = name.front() == 'a' || name.front() == 'i' || name.front() == 'o';
    return (vowel ? "an " : "a ") + std::string(name);
}

} // namespace Vantorel::Platform::Json
