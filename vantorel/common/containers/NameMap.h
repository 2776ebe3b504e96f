#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vantorel::Common::Detail {

/// Hashes names so that a lookup by `std::string_view` builds no string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>{}(name);
    }
};

/// Items by exact (ordinal, case-sensitive) name.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

} // namespace Vantorel::Common::Detail
