#pragma once

#include <cstdint>
#include <limits>

/// 32-bit integer arithmetic with a defined result for every input: sums, differences and products
/// wrap around, a zero divisor gives 0, and a float out of range saturates. Vector components go
/// through these, so no input can trap or be undefined.
namespace Vantorel::Common::Int32Math {

constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t Multiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr std::int32_t Negate(std::int32_t a) {
    return Subtract(0, a);
}

/// Truncates toward zero. A zero divisor gives 0; the lowest value divided by -1 wraps to itself.
constexpr std::int32_t Divide(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        return 0;
    }
    if (b == -1) {
        return Negate(a);
    }
    return a / b;
}

/// Truncates toward zero; NaN gives 0, and values beyond the range give its nearest end.
constexpr std::int32_t FromFloat(float value) {
    constexpr float twoToThe31 = 2147483648.0f;
    if (value != value) {
        return 0;
    }
    if (value >= twoToThe31) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < -twoToThe31) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

} // namespace Vantorel::Common::Int32Math
