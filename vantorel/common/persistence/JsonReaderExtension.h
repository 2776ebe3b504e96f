#pragma once

#include "vantorel/platform/json/Node.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common {

/// The kinds of token met when a JSON value is walked in document order.
enum class JsonToken : std::uint8_t {
    None, // before the first token and after the last
    StartObject,
    StartArray,
    PropertyName,
    Integer,
    Float,
    String,
    Boolean,
    Null,
    EndObject,
    EndArray,
};

std::string_view GetTokenName(JsonToken token);

/// Walks a parsed JSON value token by token, as a streaming reader would, so that a reader can skip
/// whole values by depth.
class JsonTokenCursor {
public:
    /// Before the first token of `root`, which must outlive the cursor.
    explicit JsonTokenCursor(const Platform::Json::Node& root);

    /// Moves to the next token; false, on `None`, once the root value has ended.
    bool Read();

    [[nodiscard]] JsonToken GetToken() const { return token_; }
    /// Open objects and arrays around the token: 0 for the root's own start and end tokens, 1 for the
    /// keys and values directly inside it.
    [[nodiscard]] int GetDepth() const { return depth_; }
    /// The value that a value or start token begins, or the container that an end token closes.
    [[nodiscard]] const Platform::Json::Node* GetNode() const { return node_; }
    /// The key of a `PropertyName` token.
    [[nodiscard]] const std::string& GetKey() const { return *key_; }

private:
    struct Frame {
        const Platform::Json::Node* container;
        std::size_t next = 0;      // index of the next member or item
        bool valuePending = false; // an object's key was given, its value comes next
    };

    void Enter(const Platform::Json::Node& value);

    const Platform::Json::Node* root_;
    std::vector<Frame> frames_;
    const Platform::Json::Node* node_ = nullptr;
    const std::string* key_ = nullptr;
    JsonToken token_ = JsonToken::None;
    int depth_ = 0;
    bool started_ = false;
};

/// Reading helpers over a token cursor.
namespace JsonReaderExtension {

/// The start of an object or an array.
bool IsStartToken(JsonToken token);
/// The end of an object or an array.
bool IsEndToken(JsonToken token);
/// When `token` (the current one, met at `depth`) starts an object or array, moves on to its
/// matching end token; otherwise does nothing.
void Skip(JsonTokenCursor& cursor, JsonToken token, int depth);
/// Moves on until the current token ends an object, or the input ends.
void SkipCurrentObject(JsonTokenCursor& cursor);

} // namespace JsonReaderExtension

} // namespace Vantorel::Common
