#pragma once

#include "vantorel/common/extensions/Random.h"

namespace Vantorel::Common::Extensions {

/// Draws in a range. Equal bounds give that bound; inverted bounds throw std::out_of_range with the
/// message "'minValue' must be smaller than or equal to maxValue.".
class RandomExtension {
public:
    RandomExtension() = delete;

    /// (maxValue - minValue) * draw + minValue, with the draw uniform in [0, 1).
    static double NextDouble(Random& rand, double minValue, double maxValue);

    /// `NextDouble` on the widened bounds, rounded to float.
    static float NextFloat(Random& rand, float minValue, float maxValue);
};

} // namespace Vantorel::Common::Extensions
