/*
 * Reads floating-point text through the C library while accepting only what std::from_chars would.
 * MeasureNumber first finds how many characters form a number; ParseInClassicLocale then copies
 * exactly those and hands them to strtof_l or strtod_l. The C functions therefore never see a
 * leading blank, a '+' or a hexadecimal form that they would take by themselves.
 */
#include "vantorel/platform/core/NumberParsing.h"

#include <cerrno>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

namespace Vantorel::Platform::Detail {
namespace {

// Created on the first call and kept for the life of the process, so it is never freed.
locale_t ClassicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// How much of [first, last) std::from_chars would read as a number: a decimal with optional sign,
// fraction and exponent, or "inf", "infinity", "nan" in any case; 0 when nothing.
std::size_t MeasureNumber(const char* first, const char* last) {
    const std::string_view text(first, static_cast<std::size_t>(last - first));
    std::size_t at = text.empty() || text[0] != '-' ? 0 : 1;
    const auto startsWithWord = [&](std::string_view word) {
        if (text.size() - at < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Setting bit 0x20 lowers an ASCII letter: 'I' (0x49) becomes 'i' (0x69). The words
            // passed in must be lower case.
            if ((text[at + i] | 0x20) != word[i]) {
                return false;
            }
        }
        return true;
    };
    // The longer word goes first; otherwise "infinity" would match "inf" and stop after three
    // characters.
    if (startsWithWord("infinity")) {
        return at + 8;
    }
    if (startsWithWord("inf") || startsWithWord("nan")) {
        return at + 3;
    }
    const std::size_t digitsFrom = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
    }
    // At least one digit is needed: "", "-" and "." give 0, while "5." and ".5" pass.
    if (at == digitsFrom || (at == digitsFrom + 1 && text[digitsFrom] == '.')) {
        return 0;
    }
    // An exponent counts only once a digit follows: "1e+5" measures 4, but "1e+" measures 1 and
    // leaves "e+" unread.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent])) {
                ++exponent;
            }
            at = exponent;
        }
    }
    return at;
}

template <class N, class CParse>
std::from_chars_result ParseInClassicLocale(const char* first, const char* last, N& value, CParse parse) {
    const std::size_t length = MeasureNumber(first, last);
    if (length == 0) {
        return {first, std::errc::invalid_argument};
    }
    // The range need not end in a zero byte, which the C functions require, so the number is
    // copied.
    const std::string text(first, length);
    // The C functions set errno on failure but do not clear it on success, so an old ERANGE would
    // be mistaken for this call's.
    errno = 0;
    const N parsed = parse(text.c_str(), nullptr, ClassicLocale());
    // Out of range leaves `value` untouched but still points past the number, as std::from_chars
    // does.
    if (errno == ERANGE) {
        return {first + length, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + length, std::errc()};
}

} // namespace

std::from_chars_result ParseFloatingPoint(const char* first, const char* last, float& value) {
    return ParseInClassicLocale(first, last, value, strtof_l);
}

std::from_chars_result ParseFloatingPoint(const char* first, const char* last, double& value) {
    return ParseInClassicLocale(first, last, value, strtod_l);
}

} // namespace Vantorel::Platform::Detail
