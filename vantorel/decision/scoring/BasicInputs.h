#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/scoring/Input.h"

#include <cstdint>

namespace Vantorel::Cognara {

/// An input whose raw value is a constant or a blackboard variable, read on every sample.
template <class T>
class BasicInput : public InputOf<T> {
public:
    Common::VariableReference<T> inputValue;

protected:
    BasicInput() = default;

    T OnGetRawInput(const InputContext& /*context*/) override { return inputValue.GetValue(); }
};

class BasicInputBool final : public BasicInput<bool> {};
class BasicInputInt final : public BasicInput<std::int32_t> {};
class BasicInputLong final : public BasicInput<std::int64_t> {};
class BasicInputFloat final : public BasicInput<float> {};
class BasicInputDouble final : public BasicInput<double> {};

/// Seconds since a cooldown started: the world time minus `cooldownStartTime` (with a start time of 0,
/// the time since the game started).
class CooldownElapsedTimeInput final : public InputOf<float> {
public:
    /// Seconds of game time; the cooldown-starting action writes the same blackboard variable.
    Common::VariableReference<float> cooldownStartTime;

protected:
    float OnGetRawInput(const InputContext& context) override;
};

} // namespace Vantorel::Cognara
