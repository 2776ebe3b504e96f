#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/scoring/InputNormalization.h"

#include <cstdint>

namespace Vantorel::Cognara {

// The normalizations that ship with the engine. Every limit is a variable reference of the value type
// (constant 0 by default), read on every evaluation, so a limit bound to a blackboard variable follows
// it at once. Comparisons are ordered: a NaN raw value or limit gives 0. The arithmetic ones pass NaN
// through. Integer differences wrap around in 32 bits.

/// The raw value itself, as a number.
template <class T>
class BasicNormalization : public InputNormalizationOf<T> {
protected:
    BasicNormalization() = default;
};

/// 1 for true, 0 for false.
class BasicNormalizationBool final : public BasicNormalization<bool> {
protected:
    float OnCalculateNormalizedInput(bool rawInput, const InputNormalizationContext& context) override;
};
/// The raw value.
class BasicNormalizationFloat final : public BasicNormalization<float> {
protected:
    float OnCalculateNormalizedInput(float rawInput, const InputNormalizationContext& context) override;
};
/// The raw value converted to float.
class BasicNormalizationInt final : public BasicNormalization<std::int32_t> {
protected:
    float OnCalculateNormalizedInput(std::int32_t rawInput,
                                     const InputNormalizationContext& context) override;
};

/// The raw value divided by `maxValue`; 0 for a zero `maxValue`.
template <class TValue>
class DivideByMaxValueNormalization : public InputNormalizationOf<TValue> {
public:
    Common::VariableReference<TValue> maxValue;

protected:
    DivideByMaxValueNormalization() = default;
};

class DivideByMaxValueNormalizationFloat final : public DivideByMaxValueNormalization<float> {
protected:
    float OnCalculateNormalizedInput(float rawInput, const InputNormalizationContext& context) override;
};
class DivideByMaxValueNormalizationInt final : public DivideByMaxValueNormalization<std::int32_t> {
protected:
    float OnCalculateNormalizedInput(std::int32_t rawInput,
                                     const InputNormalizationContext& context) override;
};

/// A range from `minValue` to `maxValue`: where the raw value lies in it, or whether it lies in it.
template <class TValue>
class InRangeNormalization : public InputNormalizationOf<TValue> {
public:
    Common::VariableReference<TValue> minValue;
    Common::VariableReference<TValue> maxValue;

protected:
    InRangeNormalization() = default;
};

/// (raw - min) / (max - min); 0 for an empty or inverted range.
class InRangeNormalizationFloat final : public InRangeNormalization<float> {
protected:
    float OnCalculateNormalizedInput(float rawInput, const InputNormalizationContext& context) override;
};
/// float(raw - min) / float(max - min), both differences in 32-bit arithmetic; 0 for a range below 1.
class InRangeNormalizationInt final : public InRangeNormalization<std::int32_t> {
protected:
    float OnCalculateNormalizedInput(std::int32_t rawInput,
                                     const InputNormalizationContext& context) override;
};
/// 1 when min <= raw <= max, else 0.
class IsInRangeNormalizationFloat final : public InRangeNormalization<float> {
protected:
    float OnCalculateNormalizedInput(float rawInput, const InputNormalizationContext& context) override;
};
class IsInRangeNormalizationInt final : public InRangeNormalization<std::int32_t> {
protected:
    float OnCalculateNormalizedInput(std::int32_t rawInput,
                                     const InputNormalizationContext& context) override;
};

/// 1 when raw >= `value`, else 0.
template <class T>
class IsGreaterThanOrEqualToValueNormalization : public InputNormalizationOf<T> {
public:
    Common::VariableReference<T> value;

protected:
    IsGreaterThanOrEqualToValueNormalization() = default;
    float OnCalculateNormalizedInput(T rawInput, const InputNormalizationContext& /*context*/) override {
        return rawInput >= value.GetValue() ? 1.0f : 0.0f;
    }
};
class IsGreaterThanOrEqualToValueNormalizationFloat final
    : public IsGreaterThanOrEqualToValueNormalization<float> {};
class IsGreaterThanOrEqualToValueNormalizationInt final
    : public IsGreaterThanOrEqualToValueNormalization<std::int32_t> {};

/// 1 when raw <= `value`, else 0.
template <class T>
class IsLessThanOrEqualToValueNormalization : public InputNormalizationOf<T> {
public:
    Common::VariableReference<T> value;

protected:
    IsLessThanOrEqualToValueNormalization() = default;
    float OnCalculateNormalizedInput(T rawInput, const InputNormalizationContext& /*context*/) override {
        return rawInput <= value.GetValue() ? 1.0f : 0.0f;
    }
};
class IsLessThanOrEqualToValueNormalizationFloat final : public IsLessThanOrEqualToValueNormalization<float> {
};
class IsLessThanOrEqualToValueNormalizationInt final
    : public IsLessThanOrEqualToValueNormalization<std::int32_t> {};

/// 1 while the elapsed time (the raw value, in seconds) is at most `cooldownDuration`, else 0.
class IsInCooldownNormalization final : public InputNormalizationOf<float> {
public:
    Common::VariableReference<float> cooldownDuration;

protected:
    float OnCalculateNormalizedInput(float rawInput, const InputNormalizationContext& context) override;
};

} // namespace Vantorel::Cognara
