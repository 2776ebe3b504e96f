/*
 * Appends numbers after whatever the string already holds: integers go straight to
 * `std::to_chars`, floating-point values first pass a check for NaN and the infinities.
 */
#include "vantorel/common/extensions/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Vantorel::Common::Extensions {
namespace {

template <class T>
void AppendWithCharconv(std::string& text, T value) {
    // Room for the longest shortest-form double, "-2.2250738585072014e-308", and any 64-bit integer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // `to_chars` writes no terminating null, so the end pointer it returns bounds the copy.
    text.append(buffer, result.ptr);
}

template <class T>
void AppendFloatingPoint(std::string& text, T value) {
    // NaN and the infinities are spelled out here because `to_chars` would write them as "nan" and
    // "inf".
    if (std::isnan(value)) {
        text += "NaN";
    } else if (std::isinf(value)) {
        text += value > 0 ? "Infinity" : "-Infinity";
    } else {
        AppendWithCharconv(text, value);
    }
}

} // namespace

void AppendNumber(std::string& text, std::int32_t value) {
    AppendWithCharconv(text, value);
}

void AppendNumber(std::string& text, std::uint32_t value) {
    AppendWithCharconv(text, value);
}

void AppendNumber(std::string& text, std::int64_t value) {
    AppendWithCharconv(text, value);
}

// The value stays a float: widened to double, 0.1f would come out as "0.10000000149011612" instead
// of "0.1".
void AppendNumber(std::string& text, float value) {
    AppendFloatingPoint(text, value);
}

void AppendNumber(std::string& text, double value) {
    AppendFloatingPoint(text, value);
}

} // namespace Vantorel::Common::Extensions
