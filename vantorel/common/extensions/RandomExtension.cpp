/*
 * Scales one draw from the given generator into a checked range; the float form reuses the double
 * one.
 */
#include "vantorel/common/extensions/RandomExtension.h"

#include <stdexcept>

namespace Vantorel::Common::Extensions {
namespace {

template <class T>
void CheckRange(T minValue, T maxValue) {
    if (minValue > maxValue) {
        throw std::out_of_range("'minValue' must be smaller than or equal to maxValue.");
    }
}

} // namespace

double RandomExtension::NextDouble(Random& rand, double minValue, double maxValue) {
    CheckRange(minValue, maxValue);
    // Bounds 2 and 6 with a draw of 0.25 give 4 * 0.25 + 2 = 3.
    return (maxValue - minValue) * rand.NextDouble() + minValue;
}

float RandomExtension::NextFloat(Random& rand, float minValue, float maxValue) {
    CheckRange(minValue, maxValue);
    // Rounding to float can land on maxValue itself.
    return static_cast<float>(NextDouble(rand, static_cast<double>(minValue), static_cast<double>(maxValue)));
}

} // namespace Vantorel::Common::Extensions
