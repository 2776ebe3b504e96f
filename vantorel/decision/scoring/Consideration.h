#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/decision/members/CognaraMemberItem.h"
#include "vantorel/decision/scoring/ConsiderationContainer.h"
#include "vantorel/decision/scoring/InputNormalization.h"
#include "vantorel/decision/scoring/PassScratch.h"
#include "vantorel/decision/scoring/ScoringContexts.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Value.h"

#include <cstdint>
#include <string>

namespace Vantorel::Cognara {

/// A consideration's answer for one call. Equal when from the same consideration.
struct ConsiderationResult {
    ConsiderationResult() = default;
    explicit ConsiderationResult(Consideration* consideration_)
        : consideration(consideration_) {}

    [[nodiscard]] static ConsiderationResult Null() { return {}; }

    friend bool operator==(const ConsiderationResult& a, const ConsiderationResult& b) {
        return a.consideration == b.consideration;
    }

    Consideration* consideration = nullptr;
    Platform::Value rawInput;     // empty unless an editor is open
    float normalizedInput = 0.0f; // 0..1, or NaN
    float score = 0.0f;           // 0..1
};

inline void ConsiderationContext::SetResult(const ConsiderationResult& result) {
    // Boxed only while an editor is open: most passes copy no box at all.
    if (!rawInput.IsEmpty() || !result.rawInput.IsEmpty()) {
        rawInput = result.rawInput;
    }
    normalizedInput = result.normalizedInput;
    score = result.score;
}

/// One factor of a decision's score: the normalized value of its input normalization through its
/// response curve. A named member of its intelligence's consideration container, shared by name among
/// decisions, answering by the same per-pass rules as inputs.
class Consideration final : public CognaraMemberItem<ConsiderationContainer>, public virtual INoTargetItem {
public:
    Consideration() = default;
    /// Links `inputNormalization` (may be none; watched, not owned) and copies the curve.
    Consideration(InputNormalization* inputNormalization, const Common::InfluenceCurve& responseCurve);
    ~Consideration() override;

    [[nodiscard]] InputNormalization* GetInputNormalization() const { return inputNormalization_.Get(); }
    void SetInputNormalization(InputNormalization* inputNormalization) {
        inputNormalization_ = inputNormalization;
    }

    /// The boxed value of the linked normalization's input; empty when either link is missing.
    [[nodiscard]] Platform::Value GetRawInput() const;
    /// The linked normalization's raw value type, or none.
    [[nodiscard]] const Platform::Type* GetInputValueType() const;
    /// The linked normalization's last normalized value, or 0 without one.
    [[nodiscard]] float GetNormalizedInput() const;

    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    void SetCategory(std::string category) { category_ = std::move(category); }
    [[nodiscard]] bool GetEnableCachePerTarget() const { return enableCachePerTarget_; }
    void SetEnableCachePerTarget(bool enable) { enableCachePerTarget_ = enable; }

    [[nodiscard]] bool HasNoTarget() const override { return hasNoTarget_; }
    /// On a real change, stores the flag and updates the no-target list of the container holding it.
    void SetHasNoTarget(bool hasNoTarget);

    [[nodiscard]] const Common::InfluenceCurve& GetResponseCurve() const { return responseCurve_; }
    void SetResponseCurve(const Common::InfluenceCurve& curve) { responseCurve_ = curve; }

    /// The last score handed out.
    [[nodiscard]] float GetScore() const { return score_; }
    /// Stores the score and raises `ScoreChanged`, changed or not.
    void SetScore(float score) {
        score_ = score;
        if (scoreChanged_.HasSubscribers()) {
            scoreChanged_.Raise();
        }
    }
    [[nodiscard]] Platform::Event<>& ScoreChanged() { return scoreChanged_; }

    /// Framework-level. Scores `context` by the per-pass rules, writes the raw input, normalized input
    /// and score into it (its final score and status stay as they are), stores the score (raising
    /// `ScoreChanged`, for cached answers too) and returns it. Without a normalization the score is the
    /// curve's value at 0.
    float CalculateScore(ConsiderationContext& context);

    /// This pass's result for `targetId`; a negative identifier or a miss gives false and the empty
    /// result.
    bool TryGetResult(std::int32_t targetId, ConsiderationResult& result) const;
    /// Stores `result` for `targetId`; false for a negative identifier or one already stored.
    bool TryAddResult(std::int32_t targetId, const ConsiderationResult& result);
    /// Forgets this pass's results. Callable at any time, also on a cleanup path.
    void Reset() noexcept;

private:
    struct Cached {
        Platform::Value rawInput;
        float normalizedInput = 0.0f;
        float score = 0.0f;
    };

    ConsiderationResult CalculateFresh(const ConsiderationContext& context);

    Platform::Handle<InputNormalization> inputNormalization_;
    ConsiderationResult noTargetResult_;
    TargetResultCache<Cached> targetResults_;
    std::string category_;
    bool hasNoTarget_ = false;
    Common::InfluenceCurve responseCurve_{};
    float score_ = 0.0f;
    Platform::Event<> scoreChanged_;
    bool enableCachePerTarget_ = false;
};

} // namespace Vantorel::Cognara
