/*
 * Scores a consideration by sending the normalized value of its linked input normalization through
 * its response curve. CalculateScore takes either an answer kept for the pass or a new one from
 * CalculateFresh, then copies it into the context and stores the score. Kept answers live in the
 * no-target result and the per-target cache until Reset clears both. The getters return an empty,
 * null or zero value when no normalization is linked.
 */
#include "vantorel/decision/scoring/Consideration.h"

#include "vantorel/decision/scoring/PassRules.h"

#include "vantorel/common/curves/InfluenceCurveUtils.h"

namespace Vantorel::Cognara {

Consideration::Consideration(InputNormalization* inputNormalization,
                             const Common::InfluenceCurve& responseCurve)
    : inputNormalization_(inputNormalization)
    , responseCurve_(responseCurve) {
}

Consideration::~Consideration() = default;

Platform::Value Consideration::GetRawInput() const {
    const InputNormalization* normalization = inputNormalization_.Get();
    return normalization == nullptr ? Platform::Value() : normalization->GetRawInput();
}

const Platform::Type* Consideration::GetInputValueType() const {
    const InputNormalization* normalization = inputNormalization_.Get();
    return normalization == nullptr ? nullptr : &normalization->GetInputValueType();
}

float Consideration::GetNormalizedInput() const {
    const InputNormalization* normalization = inputNormalization_.Get();
    return normalization == nullptr ? 0.0f : normalization->GetNormalizedInput();
}

void Consideration::SetHasNoTarget(bool hasNoTarget) {
    // The helper gets the flag and the container together, so the flag and the container's
    // no-target list change in step.
    ChangeNoTargetFlag<Consideration>(*this, hasNoTarget_, hasNoTarget, GetContainer());
}

float Consideration::CalculateScore(ConsiderationContext& context) {
    // The lambda runs only when the pass holds no usable answer; otherwise neither the
    // normalization nor the curve is evaluated.
    const ConsiderationResult result =
        AnswerWithinPass(*this, noTargetResult_, context.target, [&] { return CalculateFresh(context); });
    context.SetResult(result);
    SetScore(result.score);
    return result.score;
}

ConsiderationResult Consideration::CalculateFresh(const ConsiderationContext& context) {
    // Names this consideration even when no normalization is linked, so it never equals a default
    // result, whose consideration is null.
    ConsiderationResult result(this);
    if (InputNormalization* normalization = inputNormalization_.Get()) {
        InputNormalizationResult normalized =
            normalization->CalculateNormalizedInput(InputNormalizationContext(normalization, context));
        if (!normalized.rawInput.IsEmpty()) {
            result.rawInput = std::move(normalized.rawInput);
        }
        result.normalizedInput = normalized.normalizedInput;
    }
    result.score = Common::InfluenceCurveUtils::Evaluate(result.normalizedInput, responseCurve_);
    return result;
}

bool Consideration::TryGetResult(std::int32_t targetId, ConsiderationResult& result) const {
    const Cached* cached = targetResults_.Find(targetId);
    if (cached == nullptr) {
        // Cleared on a miss too, so a result object that the caller reuses cannot keep another
        // target's values.
        result = ConsiderationResult();
        return false;
    }
    // The cache stores no consideration pointer, so it is put back here. The cast is needed
    // because this method is const and the result holds a non-const pointer.
    result = ConsiderationResult(const_cast<Consideration*>(this));
    result.rawInput = cached->rawInput;
    result.normalizedInput = cached->normalizedInput;
    result.score = cached->score;
    return true;
}

bool Consideration::TryAddResult(std::int32_t targetId, const ConsiderationResult& result) {
    return targetResults_.TryAdd(targetId, Cached{result.rawInput, result.normalizedInput, result.score});
}

void Consideration::Reset() noexcept {
    // Both stores must be cleared, or an answer from the last pass could be handed out in the
    // next. The score stays, so GetScore still returns the last one.
    noTargetResult_ = ConsiderationResult();
    targetResults_.Reset();
}

// Defined here, where Consideration is a complete type; the container's header only declares it.
ConsiderationContainer::ConsiderationContainer() = default;
ConsiderationContainer::~ConsiderationContainer() = default;

} // namespace Vantorel::Cognara
