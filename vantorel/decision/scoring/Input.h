#pragma once

#include "vantorel/common/containers/ContainerRoles.h"
#include "vantorel/decision/members/CognaraMemberItem.h"
#include "vantorel/decision/scoring/InputContainer.h"
#include "vantorel/decision/scoring/PassRules.h"
#include "vantorel/decision/scoring/PassScratch.h"
#include "vantorel/decision/scoring/ScoringContexts.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/reflection/Value.h"

#include <cstdint>
#include <string>

namespace Vantorel::Cognara {

struct ScoringTypeRegistrar;

/// The first link of the scoring chain: a named member of its intelligence's input container that
/// produces a raw value (a distance, a flag, a blackboard number). Within one decision pass it
/// answers by its own flags: once per pass when it needs no target, once per registered target when
/// it caches per target, else freshly on every call. `InputOf<TValue>` adds the value type.
class Input : public CognaraMemberItem<InputContainer>,
              public virtual Common::IContainerItemValue,
              public virtual INoTargetItem {
public:
    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    void SetCategory(std::string category) { category_ = std::move(category); }

    [[nodiscard]] bool HasNoTarget() const final { return hasNoTarget_; }
    /// On a real change, stores the flag and updates the no-target list of the container holding it.
    void SetHasNoTarget(bool hasNoTarget);

    [[nodiscard]] bool GetEnableCachePerTarget() const { return enableCachePerTarget_; }
    void SetEnableCachePerTarget(bool enable) { enableCachePerTarget_ = enable; }

    /// Framework-level (the editor's write): stores `value` when it is of the value type; anything else
    /// is ignored. Raises no event.
    virtual void SetValueObject(const Platform::Value& value) = 0;

    /// Forgets this pass's results. Callable at any time, also on a cleanup path.
    virtual void Reset() noexcept = 0;

    /// Raised when a value is stored by `SetValue` or by a fresh sample.
    [[nodiscard]] Platform::Event<>& ValueChanged() { return valueChanged_; }
    void RaiseValueChanged() {
        if (valueChanged_.HasSubscribers()) {
            valueChanged_.Raise();
        }
    }

protected:
    Input() = default;
    ~Input() override;

private:
    friend struct ScoringTypeRegistrar;

    std::string category_;
    bool hasNoTarget_ = false;
    bool enableCachePerTarget_ = false;
    Platform::Event<> valueChanged_;
};

template <class TValue>
class InputOf;

/// An input's answer for one call: the input that computed it and its raw value. Two results are
/// equal when they come from the same input; the value does not count.
template <class TValue>
struct InputResult {
    InputResult() = default;
    explicit InputResult(InputOf<TValue>* input_)
        : input(input_) {}

    /// The empty result: no input.
    [[nodiscard]] static InputResult Null() { return {}; }

    friend bool operator==(const InputResult& a, const InputResult& b) { return a.input == b.input; }

    InputOf<TValue>* input = nullptr;
    TValue rawInput{};
};

/// An input whose raw value is a `TValue`.
template <class TValue>
class InputOf : public Input, public virtual Common::IContainerItemValueOf<TValue> {
public:
    /// The last raw value: the editor's in edit mode, the latest fresh sample at run time.
    [[nodiscard]] const TValue& GetValue() const final { return value_; }
    /// Stores the value and raises `ValueChanged`.
    void SetValue(TValue value) {
        value_ = std::move(value);
        RaiseValueChanged();
    }

    [[nodiscard]] Platform::Value GetValueObject() const final { return Platform::Value::From(value_); }
    void SetValueObject(const Platform::Value& value) final {
        if (const TValue* typed = value.TryGet<TValue>()) {
            value_ = *typed;
        }
    }
    [[nodiscard]] const Platform::Type& GetValueType() const final { return Platform::TypeOf<TValue>(); }

    /// The raw value for `context`. A no-target input answers the first call of the pass for the whole
    /// pass, whatever target that call had; a cache-per-target input answers once per registered target;
    /// any other input samples on every call. Sampling happens only while the intelligence runs live;
    /// otherwise (edit mode, no intelligence) the stored value is the answer and no event is raised.
    TValue GetRawInput(const InputContext& context) {
        return AnswerWithinPass(*this, noTargetResult_, context.target, [&] { return Sample(context); })
            .rawInput;
    }

    /// This pass's result for `targetId`; a negative identifier or a miss gives false and the empty
    /// result.
    bool TryGetResult(std::int32_t targetId, InputResult<TValue>& result) const {
        const TValue* cached = targetResults_.Find(targetId);
        result = cached == nullptr ? InputResult<TValue>() : InputResult<TValue>(const_cast<InputOf*>(this));
        if (cached != nullptr) {
            result.rawInput = *cached;
        }
        return cached != nullptr;
    }
    /// Stores `result` for `targetId`; false, with nothing stored, for a negative identifier or one that
    /// already has a result in this pass.
    bool TryAddResult(std::int32_t targetId, const InputResult<TValue>& result) {
        return targetResults_.TryAdd(targetId, result.rawInput);
    }

    void Reset() noexcept final {
        noTargetResult_ = InputResult<TValue>();
        targetResults_.Reset();
    }

protected:
    InputOf() = default;

    /// A fresh raw value for `context`; by default the stored value.
    virtual TValue OnGetRawInput(const InputContext& /*context*/) { return value_; }

private:
    InputResult<TValue> Sample(const InputContext& context) {
        InputResult<TValue> result(this);
        if (IsRuntime()) {
            value_ = OnGetRawInput(context);
            RaiseValueChanged();
        }
        result.rawInput = value_;
        return result;
    }

    TValue value_{};
    InputResult<TValue> noTargetResult_;
    TargetResultCache<TValue> targetResults_;
};

} // namespace Vantorel::Cognara
