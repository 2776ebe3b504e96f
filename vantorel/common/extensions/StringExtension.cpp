/*
 * Builds short texts in a per-thread scratch string and returns a copy of it. The public overloads
 * forward either to the all-text helper or to the text-plus-number helper, and both helpers start
 * by emptying the same buffer. The buffer itself stays inside this code, so an argument cannot be
 * a view into it.
 */
#include "vantorel/common/extensions/StringExtension.h"

#include "vantorel/common/extensions/NumberText.h"

namespace Vantorel::Common::Extensions {
namespace {

// The reference stays the same for the life of the thread, and the next call on that thread wipes
// its text.
std::string& EmptyBuffer() {
    thread_local std::string buffer = [] {
        std::string text;
        text.reserve(256);
        return text;
    }();
    // Clearing keeps the capacity, so the buffer settles at the longest text built so far.
    buffer.clear();
    return buffer;
}

template <class... Texts>
std::string ConcatTexts(const Texts&... texts) {
    std::string& buffer = EmptyBuffer();
    (buffer.append(texts), ...);
    // The buffer is a reference, so this copies it and leaves the storage in place for the next
    // call.
    return buffer;
}

template <class Number>
std::string ConcatNumber(std::string_view text, Number number) {
    std::string& buffer = EmptyBuffer();
    buffer.append(text);
    AppendNumber(buffer, number);
    return buffer;
}

} // namespace

std::string StringExtension::FastConcat(std::string_view a, std::string_view b) {
    return ConcatTexts(a, b);
}

std::string StringExtension::FastConcat(std::string_view a, std::int32_t b) {
    return ConcatNumber(a, b);
}

std::string StringExtension::FastConcat(std::string_view a, std::uint32_t b) {
    return ConcatNumber(a, b);
}

std::string StringExtension::FastConcat(std::string_view a, std::int64_t b) {
    return ConcatNumber(a, b);
}

std::string StringExtension::FastConcat(std::string_view a, float b) {
    return ConcatNumber(a, b);
}

std::string StringExtension::FastConcat(std::string_view a, double b) {
    return ConcatNumber(a, b);
}

std::string StringExtension::FastConcat(std::string_view a, std::string_view b, std::string_view c) {
    return ConcatTexts(a, b, c);
}

std::string StringExtension::FastConcat(std::string_view a, std::string_view b, std::string_view c,
                                        std::string_view d) {
    return ConcatTexts(a, b, c, d);
}

std::string StringExtension::FastConcat(std::string_view a, std::string_view b, std::string_view c,
                                        std::string_view d, std::string_view e) {
    return ConcatTexts(a, b, c, d, e);
}

} // namespace Vantorel::Common::Extensions
