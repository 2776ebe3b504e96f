#pragma once

#include <charconv>
#include <system_error>
#include <type_traits>

// std::from_chars for every arithmetic type on every standard library: some ship it for integers
// only, and there the floating-point forms go through the C library's strtof/strtod in the "C"
// locale, held to what std::from_chars accepts (no leading blank or '+', no hexadecimal form).

namespace Vantorel::Platform {

namespace Detail {
std::from_chars_result ParseFloatingPoint(const char* first, const char* last, float& value);
std::from_chars_result ParseFloatingPoint(const char* first, const char* last, double& value);
} // namespace Detail

/// As std::from_chars(first, last, value) in its default format.
template <class N>
std::from_chars_result FromChars(const char* first, const char* last, N& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    if constexpr (std::is_floating_point_v<N>) {
        return Detail::ParseFloatingPoint(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
#endif
}

} // namespace Vantorel::Platform
