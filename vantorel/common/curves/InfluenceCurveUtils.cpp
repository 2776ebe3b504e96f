#include "vantorel/common/curves/InfluenceCurveUtils.h"

namespace Vantorel::Common {
namespace {

// Each formula is single-precision arithmetic in exactly the order written (the build forbids fused
// multiply-add); only pow, exp, log and sin run in double, through MathUtils.

float Logistic(float x, const InfluenceCurve& curve) {
    const float e = MathUtils::Exp((curve.exponent * -10.0f) * ((x - 0.5f) - curve.xShift));
    const float r = curve.slope / (e + 1.0f) + curve.yShift;
    if (r < InfluenceCurveUtils::logisticPrecision) {
        return 0.0f;
    }
    if (r > 1.0f - InfluenceCurveUtils::logisticPrecision) {
        return 1.0f;
    }
    return r;
}

float Logit(float x, const InfluenceCurve& curve) {
    // u = 0 gives log(0) = -infinity and u = 1 log(+infinity): both clamp to the ends.
    const float u = x - curve.xShift;
    return curve.slope * MathUtils::Log(u / (1.0f - u)) / 5.0f + 0.5f + curve.yShift;
}

float Normal(float x, const InfluenceCurve& curve) {
    const float u = (x - curve.xShift) - 0.5f;
    return curve.slope * MathUtils::Exp(u * ((curve.exponent * -30.0f) * u)) + curve.yShift;
}

float Sine(float x, const InfluenceCurve& curve) {
    constexpr float twoPi = 6.2831855f; // 2 pi rounded to float
    return (curve.slope * 0.5f) * MathUtils::Sin((x - curve.xShift) * twoPi) + 0.5f + curve.yShift;
}

float Unclamped(float x, const InfluenceCurve& curve) {
    switch (curve.type) {
    case InfluenceCurveType::Linear:
        return curve.slope * (x - curve.xShift) + curve.yShift;
    case InfluenceCurveType::Polynomial:
        return curve.slope * MathUtils::Pow(x - curve.xShift, curve.exponent) + curve.yShift;
    case InfluenceCurveType::Logistic:
        return Logistic(x, curve);
    case InfluenceCurveType::Logit:
        return Logit(x, curve);
    case InfluenceCurveType::Normal:
        return Normal(x, curve);
    case InfluenceCurveType::Sine:
        return Sine(x, curve);
    }
    return 0.0f;
}

} // namespace

float InfluenceCurveUtils::Evaluate(float input, const InfluenceCurve& curve) noexcept {
    return Sanitize(Unclamped(input, curve));
}

} // namespace Vantorel::Common
