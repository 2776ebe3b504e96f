#include "vantorel/decision/scoring/Normalizations.h"

#include "vantorel/common/math/Int32Math.h"

#include <cstdint>

// The limits are read in a fixed order (a limit bound to a blackboard variable may look it up on each
// read): ranges read the maximum, then the minimum, then the minimum again; the in-range tests read the
// maximum only when the raw value reaches the minimum; divisions read the maximum once, for the zero test
// and the division (a second read could give nothing else, and would cost every evaluation).

namespace Vantorel::Cognara {

float BasicNormalizationBool::OnCalculateNormalizedInput(bool rawInput, const InputNormalizationContext&) {
    return rawInput ? 1.0f : 0.0f;
}

float BasicNormalizationFloat::OnCalculateNormalizedInput(float rawInput, const InputNormalizationContext&) {
    return rawInput;
}

float BasicNormalizationInt::OnCalculateNormalizedInput(std::int32_t rawInput,
                                                        const InputNormalizationContext&) {
    return static_cast<float>(rawInput);
}

float DivideByMaxValueNormalizationFloat::OnCalculateNormalizedInput(float rawInput,
                                                                     const InputNormalizationContext&) {
    const float max = maxValue.GetValue();
    if (max == 0.0f) {
        return 0.0f;
    }
    return rawInput / max;
}

float DivideByMaxValueNormalizationInt::OnCalculateNormalizedInput(std::int32_t rawInput,
                                                                   const InputNormalizationContext&) {
    const std::int32_t max = maxValue.GetValue();
    if (max == 0) {
        return 0.0f;
    }
    return static_cast<float>(rawInput) / static_cast<float>(max);
}

float InRangeNormalizationFloat::OnCalculateNormalizedInput(float rawInput,
                                                            const InputNormalizationContext&) {
    const float max = maxValue.GetValue(); // the limits are read in this order
    const float min = minValue.GetValue();
    const float range = max - min;
    if (range <= 0.0f) {
        return 0.0f;
    }
    return (rawInput - minValue.GetValue()) / range;
}

float InRangeNormalizationInt::OnCalculateNormalizedInput(std::int32_t rawInput,
                                                          const InputNormalizationContext&) {
    const std::int32_t max = maxValue.GetValue(); // the limits are read in this order
    const std::int32_t min = minValue.GetValue();
    const std::int32_t range = Common::Int32Math::Subtract(max, min);
    if (range < 1) {
        return 0.0f;
    }
    return static_cast<float>(Common::Int32Math::Subtract(rawInput, minValue.GetValue())) /
           static_cast<float>(range);
}

float IsInRangeNormalizationFloat::OnCalculateNormalizedInput(float rawInput,
                                                              const InputNormalizationContext&) {
    return minValue.GetValue() <= rawInput && rawInput <= maxValue.GetValue() ? 1.0f : 0.0f;
}

float IsInRangeNormalizationInt::OnCalculateNormalizedInput(std::int32_t rawInput,
                                                            const InputNormalizationContext&) {
    return minValue.GetValue() <= rawInput && rawInput <= maxValue.GetValue() ? 1.0f : 0.0f;
}

float IsInCooldownNormalization::OnCalculateNormalizedInput(float rawInput,
                                                            const InputNormalizationContext&) {
    return rawInput <= cooldownDuration.GetValue() ? 1.0f : 0.0f;
}

} // namespace Vantorel::Cognara
