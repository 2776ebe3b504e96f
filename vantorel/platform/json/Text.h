#pragma once

#include "vantorel/platform/json/Node.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vantorel::Platform::Json {

/// Why a text is not a JSON document, and where (counted from 1).
struct ParseError {
    std::string message;
    std::size_t line = 0;
    std::size_t column = 0;

    [[nodiscard]] std::string Describe() const;
};

/// Nesting deeper than this is refused rather than risking the reader's stack.
inline constexpr int MaxDepth = 200;

/// Reads one JSON document. Text that is not JSON, not UTF-8, or nested deeper than `MaxDepth` gives
/// no node and fills `error` when given.
std::optional<Node> Parse(std::string_view text, ParseError* error = nullptr);

/// JSON text of a node: compact, or indented by two spaces with one key or element per line.
/// Floats take their shortest exact form ("1.1"); NaN and the infinities are written as the strings
/// "NaN", "Infinity" and "-Infinity". Invalid UTF-8 in strings is replaced, never passed through.
std::string Print(const Node& node, bool indented = false);

} // namespace Vantorel::Platform::Json
