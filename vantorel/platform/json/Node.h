#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Platform::Json {

struct Member;

/// One JSON value as read from text or about to be written. Objects keep their keys in document
/// order, repeated keys included, so that readers can see what a merging tree would hide.
struct Node {
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    bool single = false; // a number that was a 32-bit float: written in its shortest float form
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0.0;
    std::string text;
    std::vector<Node> items;
    std::vector<Member> members;

    static Node Null();
    static Node Bool(bool value);
    static Node Integer(std::int64_t value);
    static Node Double(double value);
    static Node Float(float value);
    static Node String(std::string value);
    static Node Array();
    static Node Object();

    [[nodiscard]] bool IsNull() const { return kind == Kind::Null; }
    [[nodiscard]] bool IsObject() const { return kind == Kind::Object; }
    [[nodiscard]] bool IsArray() const { return kind == Kind::Array; }
    [[nodiscard]] bool IsString() const { return kind == Kind::String; }
    [[nodiscard]] bool IsNumber() const {
        return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Number;
    }

    /// The first member of that key, or null.
    [[nodiscard]] const Node* Find(std::string_view key) const;
    Node& Add(std::string key, Node value);
    /// A readable name of the kind, for messages ("object", "string", ...).
    [[nodiscard]] std::string_view KindName() const;
    /// The kind as a message names it: "null", "an array", "a string", ...
    [[nodiscard]] std::string KindPhrase() const;
};

struct Member {
    std::string key;
    Node value;
};

} // namespace Vantorel::Platform::Json
