/*
 * Presents a parsed JSON tree as a stream of tokens. A stack of frames holds the open containers,
 * and each Read makes one step: it enters a value, gives a key or closes the innermost container.
 * A start token and its matching end carry the same depth, which is what lets Skip pass over a
 * whole value.
 */
#include "vantorel/common/persistence/JsonReaderExtension.h"

namespace Vantorel::Common {

using Platform::Json::Node;

namespace {

JsonToken TokenOf(const Node& node) {
    switch (node.kind) {
    case Node::Kind::Null:
        return JsonToken::Null;
    case Node::Kind::Bool:
        return JsonToken::Boolean;
    case Node::Kind::Integer:
    case Node::Kind::Unsigned:
        return JsonToken::Integer;
    case Node::Kind::Number:
        return JsonToken::Float;
    case Node::Kind::String:
        return JsonToken::String;
    case Node::Kind::Array:
        return JsonToken::StartArray;
    case Node::Kind::Object:
        return JsonToken::StartObject;
    }
    return JsonToken::None;
}

} // namespace

std::string_view GetTokenName(JsonToken token) {
    switch (token) {
    case JsonToken::None:
        return "None";
    case JsonToken::StartObject:
        return "StartObject";
    case JsonToken::StartArray:
        return "StartArray";
    case JsonToken::PropertyName:
        return "PropertyName";
    case JsonToken::Integer:
        return "Integer";
    case JsonToken::Float:
        return "Float";
    case JsonToken::String:
        return "String";
    case JsonToken::Boolean:
        return "Boolean";
    case JsonToken::Null:
        return "Null";
    case JsonToken::EndObject:
        return "EndObject";
    case JsonToken::EndArray:
        return "EndArray";
    }
    return "None";
}

JsonTokenCursor::JsonTokenCursor(const Node& root)
    : root_(&root) {
}

// The depth is taken before the push, so a start token counts only the containers around it; the
// pop in Read gives the end token the same number.
void JsonTokenCursor::Enter(const Node& value) {
    node_ = &value;
    token_ = TokenOf(value);
    depth_ = static_cast<int>(frames_.size());
    if (value.IsObject() || value.IsArray()) {
        frames_.push_back(Frame{&value});
    }
}

bool JsonTokenCursor::Read() {
    if (!started_) {
        started_ = true;
        Enter(*root_);
        return true;
    }
    // Either the root container has been closed or the root was a scalar, which pushes no frame.
    // Further calls keep returning false.
    if (frames_.empty()) {
        token_ = JsonToken::None;
        node_ = nullptr;
        depth_ = 0;
        return false;
    }
    Frame& frame = frames_.back();
    const Node& container = *frame.container;
    if (container.IsObject()) {
        // The index advances only with the value, so a key and its value come from the same
        // member.
        if (frame.valuePending) {
            frame.valuePending = false;
            Enter(container.members[frame.next++].value);
            return true;
        }
        if (frame.next < container.members.size()) {
            frame.valuePending = true;
            key_ = &container.members[frame.next].key;
            token_ = JsonToken::PropertyName;
            node_ = nullptr;
            depth_ = static_cast<int>(frames_.size());
            return true;
        }
    } else if (frame.next < container.items.size()) {
        // Enter may push a frame and reallocate the stack, which would leave the frame reference
        // dangling; the index is therefore advanced before the call and the frame is not used
        // after it.
        Enter(container.items[frame.next++]);
        return true;
    }
    token_ = container.IsObject() ? JsonToken::EndObject : JsonToken::EndArray;
    // The container lives in the tree, not in the frame, so the pointer outlasts the pop.
    node_ = &container;
    frames_.pop_back();
    depth_ = static_cast<int>(frames_.size());
    return true;
}

namespace JsonReaderExtension {

bool IsStartToken(JsonToken token) {
    return token == JsonToken::StartObject || token == JsonToken::StartArray;
}

bool IsEndToken(JsonToken token) {
    return token == JsonToken::EndObject || token == JsonToken::EndArray;
}

void Skip(JsonTokenCursor& cursor, JsonToken token, int depth) {
    if (!IsStartToken(token)) {
        return;
    }
    // For [1,[2]] met at depth 0, the tokens after the start have depths 1, 1, 2 and 1; the outer
    // end has 0 and stops the loop.
    while (cursor.Read() && cursor.GetDepth() > depth) {
    }
}

// Depth plays no part: the end of a nested object stops it too, and a cursor already on an
// EndObject does not move.
void SkipCurrentObject(JsonTokenCursor& cursor) {
    while (cursor.GetToken() != JsonToken::EndObject && cursor.Read()) {
    }
}

} // namespace JsonReaderExtension

} // namespace Vantorel::Common
