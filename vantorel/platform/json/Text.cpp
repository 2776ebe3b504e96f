/*
 * Turns JSON text into Node trees and Node trees back into text. On the way in, Parse drives the
 * library's event parser with a TreeBuilder, whose handlers hang each value on the innermost open
 * container; a handler that returns false ends the parse. A failure is then turned from a byte
 * offset into a line and column, with a second scan of the text when depth was the cause. On the
 * way out, Print runs a Printer that recurses over the tree and appends to one string.
 */
#include "vantorel/platform/json/Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Vantorel::Platform::Json {
namespace {

/// Builds our own tree from the library's event interface, which, unlike its default tree, keeps
/// repeated keys. The library's parser keeps its own state on the heap; this builder does too.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(ParseError* error)
        : error_(error) {}

    // Moves the tree out, so it is to be called once, after the parse has ended. A failed parse
    // gives nothing, even if part of a tree was built.
    std::optional<Node> TakeRoot() { return failed_ ? std::nullopt : std::move(root_); }
    [[nodiscard]] bool DepthExceeded() const { return depthExceeded_; }

    bool null() override { return Put(Node::Null()); }
    bool boolean(bool value) override { return Put(Node::Bool(value)); }
    bool number_integer(number_integer_t value) override { return Put(Node::Integer(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        // Non-negative numbers arrive here too, so those that fit are stored as Integer, the same
        // kind as negative ones. Only values from 9223372036854775808 up become Unsigned.
        if (value <= static_cast<std::uint64_t>(INT64_MAX)) {
            return Put(Node::Integer(static_cast<std::int64_t>(value)));
        }
        Node node;
        node.kind = Node::Kind::Unsigned;
        node.unsignedInteger = value;
        return Put(std::move(node));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Put(Node::Double(value));
    }
    bool string(string_t& value) override { return Put(Node::String(std::move(value))); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*count*/) override { return Open(Node::Object()); }
    bool key(string_t& value) override {
        // Held until the value arrives. One slot is enough at any depth, because a container is
        // stored under its key on opening, before its own first key is read.
        pendingKey_ = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*count*/) override { return Open(Node::Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& exception) override {
        failed_ = true;
        errorPosition_ = position;
        if (error_ != nullptr) {
            error_->message = exception.what();
        }
        return false;
    }

    [[nodiscard]] std::size_t ErrorPosition() const { return errorPosition_; }

private:
    // Open containers; each points into its parent, which does not move while it is open.
    bool Put(Node value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        Node& parent = *open_.back();
        // An object takes the value under the pending key without looking for an equal one, so
        // repeated keys stay as separate members in document order.
        if (parent.IsObject()) {
            parent.Add(std::move(pendingKey_), std::move(value));
        } else {
            parent.items.push_back(std::move(value));
        }
        return true;
    }

    // The child added last to the innermost container. Needs an open container that has at least
    // one child, which holds right after Put.
    Node* Last() {
        Node& parent = *open_.back();
        return parent.IsObject() ? &parent.members.back().value : &parent.items.back();
    }

    bool Open(Node container) {
        // Checked before the container is added: with MaxDepth of 200, the 200th nested container
        // is accepted and the 201st ends the parse.
        if (static_cast<int>(open_.size()) >= MaxDepth) {
            failed_ = true;
            depthExceeded_ = true;
            return false;
        }
        // The container goes into the tree while still empty, and its children are then written in
        // place. Put must come first, since the pointer pushed next is to the stored node, not to
        // the argument.
        Put(std::move(container));
        open_.push_back(open_.empty() ? &*root_ : Last());
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    ParseError* error_;
    std::optional<Node> root_;
    std::vector<Node*> open_;
    std::string pendingKey_;
    bool failed_ = false;
    bool depthExceeded_ = false;
    std::size_t errorPosition_ = 0;
};

void LocateByteOffset(std::string_view text, std::size_t offset, ParseError& error) {
    error.line = 1;
    error.column = 1;
    offset = std::min(offset, text.size());
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
}

/// Where nesting first goes deeper than `depth`, skipping strings.
std::size_t OffsetPastDepth(std::string_view text, int depth) {
    int open = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that an escaped quote does not end the
                // string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Returns the offset of the bracket that goes too deep: with a depth of 2, "[[[" gives
            // 2.
            if (++open > depth) {
                return i;
            }
        } else if (c == '}' || c == ']') {
            --open;
        }
    }
    return text.size();
}

// ---- printing

template <class F>
void AppendNumber(std::string& out, F value) {
    // JSON has no literal for NaN or the infinities, so they leave as quoted strings before
    // to_chars can spell them bare.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    std::array<char, 64> buffer{};
    // The overload follows F, and so does the shortest form: 1.1f gives "1.1", while the same
    // value widened to double would give "1.100000023841858".
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error; // 64 characters hold every shortest form
    std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    out += digits;
    // A whole value such as 3 comes out as "3" and becomes "3.0"; "1e+20" already reads as a float
    // and is left alone.
    if (digits.find_first_of(".e") == std::string_view::npos) {
        out += ".0"; // keeps a float a float for readers that look at the text
    }
}

/// Length of the valid UTF-8 sequence at `text[i]`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // The lead byte gives the length, the first payload bits and the smallest code point that
    // needs this length. Each further byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below within
    // bounds.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum refuses overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values
    // past 0x10FFFF are not characters in UTF-8 either.
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

void AppendString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\b') {
            out += "\\b";
        } else if (c == '\f') {
            out += "\\f";
        } else if (c < 0x20) {
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        } else if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                // Only one byte is skipped, so decoding resumes at the very next one and a valid
                // character after a bad byte survives. A text ending in E2 82 yields two
                // replacements.
                out += "\\ufffd";
                ++i;
                continue;
            }
            out.append(text.substr(i, length));
            i += length;
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

// Holds the text of one document while it grows; nested nodes append to the same string, so
// nothing is joined afterwards.
class Printer {
public:
    explicit Printer(bool indented)
        : indented_(indented) {}

    // The depth is that of the node itself: its children are indented one level further and its
    // closing bracket returns to this level. The caller has already placed the line break and
    // indent before the node.
    void Write(const Node& node, int depth) {
        switch (node.kind) {
        case Node::Kind::Null:
            out_ += "null";
            break;
        case Node::Kind::Bool:
            out_ += node.boolean ? "true" : "false";
            break;
        case Node::Kind::Integer:
            out_ += std::to_string(node.integer);
            break;
        case Node::Kind::Unsigned:
            out_ += std::to_string(node.unsignedInteger);
            break;
        case Node::Kind::Number:
            // Narrowed back to float first, so that the shortest digits are those of the float and
            // not of its double value.
            if (node.single) {
                AppendNumber(out_, static_cast<float>(node.number));
            } else {
                AppendNumber(out_, node.number);
            }
            break;
        case Node::Kind::String:
            AppendString(out_, node.text);
            break;
        case Node::Kind::Array:
            WriteArray(node, depth);
            break;
        case Node::Kind::Object:
            WriteObject(node, depth);
            break;
        }
    }

    std::string Take() { return std::move(out_); }

private:
    void WriteArray(const Node& node, int depth) {
        out_ += '[';
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            out_ += i == 0 ? "" : ",";
            NewLine(depth + 1);
            Write(node.items[i], depth + 1);
        }
        // An empty array stays "[]" even when indented, as no line was started inside it.
        if (!node.items.empty()) {
            NewLine(depth);
        }
        out_ += ']';
    }

    void WriteObject(const Node& node, int depth) {
        out_ += '{';
        for (std::size_t i = 0; i < node.members.size(); ++i) {
            out_ += i == 0 ? "" : ",";
            NewLine(depth + 1);
            // Keys take the same escaping as values, so quotes or invalid UTF-8 in a key cannot
            // break the text.
            AppendString(out_, node.members[i].key);
            out_ += indented_ ? ": " : ":";
            Write(node.members[i].value, depth + 1);
        }
        if (!node.members.empty()) {
            NewLine(depth);
        }
        out_ += '}';
    }

    void NewLine(int depth) {
        if (indented_) {
            out_ += '\n';
            out_.append(static_cast<std::size_t>(depth) * 2, ' ');
        }
    }

    bool indented_;
    std::string out_;
};

} // namespace

std::string ParseError::Describe() const {
    return message + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
}

std::optional<Node> Parse(std::string_view text, ParseError* error) {
    TreeBuilder builder(error);
    // Strict mode makes anything but whitespace after the first value an error, so "1 2" is
    // refused.
    const bool accepted = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                                    nlohmann::json::input_format_t::json, /*strict=*/true);
    if (accepted) {
        return builder.TakeRoot();
    }
    if (error != nullptr) {
        std::size_t offset = builder.ErrorPosition();
        // Refusing depth ends the parse without a parse_error call, so no position was recorded;
        // the offset is found by scanning the text again with the same limit.
        if (builder.DepthExceeded()) {
            error->message = "nesting deeper than " + std::to_string(MaxDepth) + " levels";
            offset = OffsetPastDepth(text, MaxDepth);
        }
        LocateByteOffset(text, offset, *error);
        if (error->message.empty()) {
            error->message = "not a JSON document";
        }
    }
    return std::nullopt;
}

std::string Print(const Node& node, bool indented) {
    Printer printer(indented);
    printer.Write(node, 0);
    return printer.Take();
}

} // namespace Vantorel::Platform::Json
