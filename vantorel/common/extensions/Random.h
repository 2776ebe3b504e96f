#pragma once

#include <cstdint>
#include <random>

namespace Vantorel::Common::Extensions {

/// A small pseudo-random source. The same seed gives the same sequence on every device, since the
/// draw is built from the generator's raw bits rather than a library distribution.
class Random {
public:
    /// Seeded from the system's entropy source.
    Random();
    explicit Random(std::uint64_t seed)
        : engine_(seed) {}

    /// Uniform in [0, 1), in steps of 2^-53.
    double NextDouble() {
        constexpr double step = 1.0 / 9007199254740992.0; // 2^-53
        return static_cast<double>(engine_() >> 11) * step;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace Vantorel::Common::Extensions
