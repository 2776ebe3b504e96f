#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantorel::Common::Extensions {

/// Concatenation through one reused buffer per thread (256 characters at first), so building a
/// message allocates only its result. Safe on any thread. Numbers are written in their default text
/// form (see NumberText.h).
class StringExtension {
public:
    StringExtension() = delete;

    static std::string FastConcat(std::string_view a, std::string_view b);
    static std::string FastConcat(std::string_view a, std::int32_t b);
    static std::string FastConcat(std::string_view a, std::uint32_t b);
    static std::string FastConcat(std::string_view a, std::int64_t b);
    static std::string FastConcat(std::string_view a, float b);
    static std::string FastConcat(std::string_view a, double b);
    static std::string FastConcat(std::string_view a, std::string_view b, std::string_view c);
    static std::string FastConcat(std::string_view a, std::string_view b, std::string_view c,
                                  std::string_view d);
    static std::string FastConcat(std::string_view a, std::string_view b, std::string_view c,
                                  std::string_view d, std::string_view e);
};

} // namespace Vantorel::Common::Extensions
