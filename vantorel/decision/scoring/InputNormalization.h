#pragma once

#include "vantorel/decision/members/CognaraMemberItem.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/decision/scoring/InputNormalizationContainer.h"
#include "vantorel/decision/scoring/PassScratch.h"
#include "vantorel/decision/scoring/ScoringContexts.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/reflection/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantorel::Cognara {

class InputNormalization;

/// A normalization's answer for one call. Equal when from the same normalization; the rest does not
/// count.
struct InputNormalizationResult {
    InputNormalizationResult() = default;
    explicit InputNormalizationResult(InputNormalization* inputNormalization_)
        : inputNormalization(inputNormalization_) {}

    [[nodiscard]] static InputNormalizationResult Null() { return {}; }

    friend bool operator==(const InputNormalizationResult& a, const InputNormalizationResult& b) {
        return a.inputNormalization == b.inputNormalization;
    }

    InputNormalization* inputNormalization = nullptr;
    /// The boxed raw value; empty unless an editor is open on the intelligence.
    Platform::Value rawInput;
    float normalizedInput = 0.0f; // 0..1, or NaN
};

/// Maps the raw value of its input to 0..1 for a consideration. A named member of its intelligence's
/// normalization container, linked to one input; it answers by the same per-pass rules as an input.
class InputNormalization : public CognaraMemberItem<InputNormalizationContainer>,
                           public virtual INoTargetItem {
public:
    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    void SetCategory(std::string category) { category_ = std::move(category); }

    [[nodiscard]] bool HasNoTarget() const final { return hasNoTarget_; }
    /// On a real change, stores the flag and updates the no-target list of the container holding it.
    void SetHasNoTarget(bool hasNoTarget);

    [[nodiscard]] bool GetEnableCachePerTarget() const { return enableCachePerTarget_; }
    void SetEnableCachePerTarget(bool enable) { enableCachePerTarget_ = enable; }

    /// The last normalized value handed out.
    [[nodiscard]] float GetNormalizedInput() const { return normalizedInput_; }
    /// Stores the value and raises `NormalizedInputChanged`, changed or not.
    void SetNormalizedInput(float normalizedInput) {
        normalizedInput_ = normalizedInput;
        if (normalizedInputChanged_.HasSubscribers()) {
            normalizedInputChanged_.Raise();
        }
    }
    [[nodiscard]] Platform::Event<>& NormalizedInputChanged() { return normalizedInputChanged_; }

    /// The name of the linked input as stored; the authoring model links by it, the running
    /// normalization reads only `GetInput()`.
    [[nodiscard]] const std::string& GetInputName() const { return inputName_; }

    /// The linked input, or none (also once it is gone).
    [[nodiscard]] Input* GetInput() const { return input_.Get(); }
    /// Links `input` (watched, not owned). An input of another value type is kept but never asked.
    void SetInput(Input* input);
    /// The input container of this normalization's intelligence, or none without one.
    [[nodiscard]] InputContainer* GetInputContainer() const;
    /// The class of the linked input, or none without input.
    [[nodiscard]] const Platform::Type* GetInputType() const;

    /// The linked input's boxed value, or empty without input.
    [[nodiscard]] Platform::Value GetRawInput() const;
    /// The raw value type this normalization accepts.
    [[nodiscard]] virtual const Platform::Type& GetInputValueType() const = 0;

    /// Framework-level. The normalized input for `context`, by the per-pass rules; also sets
    /// `NormalizedInput`, for cached answers too.
    InputNormalizationResult CalculateNormalizedInput(const InputNormalizationContext& context);

    /// This pass's result for `targetId`; a negative identifier or a miss gives false and the empty
    /// result.
    bool TryGetResult(std::int32_t targetId, InputNormalizationResult& result) const;
    /// Stores `result` for `targetId`; false for a negative identifier or one already stored.
    bool TryAddResult(std::int32_t targetId, const InputNormalizationResult& result);
    /// Forgets this pass's results. Callable at any time, also on a cleanup path.
    void Reset() noexcept;

    /// Clamps a formula's value into 0..1; NaN passes unchanged.
    [[nodiscard]] static float Clamp(float value) noexcept {
        if (value < 0.0f) {
            return 0.0f;
        }
        if (value > 1.0f) {
            return 1.0f;
        }
        return value;
    }

protected:
    InputNormalization() = default;
    ~InputNormalization() override;

    /// A fresh result for `context`: the linked input's raw value through the class's formula.
    virtual InputNormalizationResult CalculateFresh(const InputNormalizationContext& context) = 0;
    /// Called after `SetInput` linked another input.
    virtual void OnInputChanged(Input* /*input*/) {}

private:
    friend struct ScoringTypeRegistrar;

    struct Cached {
        Platform::Value rawInput;
        float normalizedInput = 0.0f;
    };

    std::string category_;
    bool hasNoTarget_ = false;
    bool enableCachePerTarget_ = false;
    float normalizedInput_ = 0.0f;
    Platform::Event<> normalizedInputChanged_;
    std::string inputName_;
    Platform::Handle<Input> input_;
    InputNormalizationResult noTargetResult_;
    TargetResultCache<Cached> targetResults_;
};

/// A normalization of raw values of type `TValue`.
template <class TValue>
class InputNormalizationOf : public InputNormalization {
public:
    [[nodiscard]] const Platform::Type& GetInputValueType() const final { return Platform::TypeOf<TValue>(); }

protected:
    InputNormalizationOf() = default;

    /// The class's formula; the result is clamped to 0..1 afterwards.
    virtual float OnCalculateNormalizedInput(TValue rawInput, const InputNormalizationContext& context) = 0;

private:
    InputNormalizationResult CalculateFresh(const InputNormalizationContext& context) final {
        InputNormalizationResult result(this);
        // No input, or one of another value type, leaves the default raw value, without error.
        TValue rawInput{};
        if (InputOf<TValue>* input = typedInput_.Get()) {
            rawInput = input->GetRawInput(InputContext(input, context));
        }
        result.normalizedInput = Clamp(OnCalculateNormalizedInput(rawInput, context));
        if (IsEditorOpening()) {
            result.rawInput = Platform::Value::From(rawInput);
        }
        return result;
    }

    void OnInputChanged(Input* input) final { typedInput_ = dynamic_cast<InputOf<TValue>*>(input); }

    Platform::Handle<InputOf<TValue>> typedInput_; // the linked input when it gives `TValue`, else none
};

} // namespace Vantorel::Cognara
