#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Vantorel::Common {

/// Folds the hash of `value` into `seed`; the order of the calls matters.
template <class T>
void HashCombine(std::size_t& seed, const T& value) {
    constexpr auto goldenRatio = static_cast<std::size_t>(0x9e3779b97f4a7c15ULL);
    seed ^= std::hash<T>{}(value) + goldenRatio + (seed << 6) + (seed >> 2);
}

/// One hash of all the values, in order.
template <class... Ts>
std::size_t HashValues(const Ts&... values) {
    std::size_t seed = 0;
    (HashCombine(seed, values), ...);
    return seed;
}

} // namespace Vantorel::Common
