/*
 * Checks how one consideration turns an input value into a score and which calls reuse an earlier
 * result. The fixture wires a float input into a normalization, the normalization into the
 * consideration and the consideration onto a response curve, so a test sets inputValue and reads
 * the score at the far end. Changing the input between two calls without a Reset is how the tests
 * tell a kept answer from a fresh one. The closing tests build contexts by hand and check what
 * they pass on, compare and name.
 */
#include "ScoringFixture.h"

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Consideration.h"
#include "vantorel/decision/scoring/Normalizations.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantorel::Cognara {
namespace {

using Common::InfluenceCurve;
using Testing::TestIntelligence;

class ConsiderationTest : public ::testing::Test {
protected:
    // The chain is linked by raw pointers, while the shared_ptr members below keep its three
    // objects alive. The names given to the containers are the ones the contexts later report.
    ConsiderationTest() {
        inputs.SetRootObject(&intelligence);
        normalizations.SetRootObject(&intelligence);
        considerations.SetRootObject(&intelligence);
        inputs.TryAddItem("raw", input);
        normalizations.TryAddItem("basic", normalization);
        considerations.TryAddItem("near", consideration);
        normalization->SetInput(input.get());
        consideration->SetInputNormalization(normalization.get());
        consideration->SetResponseCurve(InfluenceCurve::BasicLinear());
        scores = consideration->ScoreChanged().Subscribe([this] { ++scoreChanges; });
    }

    // Each call scores through a fresh context, so an old result that comes back was kept by the
    // consideration, not by the context.
    float Score(UtilityEntity* target) {
        ConsiderationContext context(consideration.get(), target, nullptr, nullptr);
        return consideration->CalculateScore(context);
    }

    TestIntelligence intelligence;
    InputContainer inputs;
    InputNormalizationContainer normalizations;
    ConsiderationContainer considerations;
    std::shared_ptr<BasicInputFloat> input = std::make_shared<BasicInputFloat>();
    std::shared_ptr<BasicNormalizationFloat> normalization = std::make_shared<BasicNormalizationFloat>();
    std::shared_ptr<Consideration> consideration = std::make_shared<Consideration>();
    // Declared after the consideration, so it is destroyed before it.
    Platform::Subscription scores;
    int scoreChanges = 0;
    Testing::TestTargets targets;
};

TEST_F(ConsiderationTest, ScoresTheNormalizedInputOnItsCurveAndFillsTheContext) {
    input->inputValue = 0.25f;
    consideration->SetResponseCurve(InfluenceCurve::InverseLinear());
    ConsiderationContext context(consideration.get());
    // Set to values that differ from the 0.75 result, so an overwrite would show in the checks
    // below.
    context.finalScore = 0.125f;
    context.currentStatus = ConsiderationStatus::Discarded;
    // The normalized 0.25 on the inverse line gives 1 - 0.25 = 0.75.
    EXPECT_EQ(consideration->CalculateScore(context), 0.75f);
    EXPECT_EQ(context.normalizedInput, 0.25f);
    EXPECT_EQ(context.score, 0.75f);
    EXPECT_TRUE(context.rawInput.IsEmpty()); // no editor open
    EXPECT_EQ(context.finalScore, 0.125f);   // left as they were
    EXPECT_EQ(context.currentStatus, ConsiderationStatus::Discarded);
    EXPECT_EQ(consideration->GetScore(), 0.75f);
    EXPECT_EQ(consideration->GetNormalizedInput(), 0.25f);

    // The raw value reaches the context once an editor is counted as open.
    intelligence.editorOpeningCount = 1;
    consideration->CalculateScore(context);
    EXPECT_EQ(context.rawInput.Get<float>(), 0.25f);
}

TEST_F(ConsiderationTest, WithoutNormalizationScoresTheCurveAtZero) {
    Consideration lone(nullptr, InfluenceCurve::InverseLinear());
    ConsiderationContext context(&lone);
    // Without a normalization the curve is read at 0, and the inverse line maps 0 to 1.
    EXPECT_EQ(lone.CalculateScore(context), 1.0f);
    EXPECT_TRUE(context.rawInput.IsEmpty());
    EXPECT_EQ(context.normalizedInput, 0.0f);
    EXPECT_TRUE(lone.GetRawInput().IsEmpty());
    EXPECT_EQ(lone.GetInputValueType(), nullptr);
}

TEST_F(ConsiderationTest, NoTargetEvaluatesOncePerPassAndRaisesOnEveryCall) {
    auto a = targets.Add();
    consideration->SetHasNoTarget(true);
    input->inputValue = 0.5f;
    EXPECT_EQ(Score(a.get()), 0.5f);
    input->inputValue = 1.0f;
    // The changed input and the null target make no difference: the 0.5 of this pass is handed
    // back until Reset, yet the event is raised for it too.
    EXPECT_EQ(Score(nullptr), 0.5f);
    EXPECT_EQ(scoreChanges, 2);
    consideration->Reset();
    EXPECT_EQ(Score(a.get()), 1.0f);
}

TEST_F(ConsiderationTest, CachePerTargetEvaluatesEachTargetOncePerPass) {
    auto a = targets.Add();
    auto b = targets.Add();
    consideration->SetEnableCachePerTarget(true);
    input->inputValue = 0.5f;
    EXPECT_EQ(Score(a.get()), 0.5f);
    input->inputValue = 0.25f;
    EXPECT_EQ(Score(a.get()), 0.5f);
    // Target b has no kept score yet, so it takes the new 0.25 while a still answers 0.5.
    EXPECT_EQ(Score(b.get()), 0.25f);
    consideration->Reset();
    EXPECT_EQ(Score(a.get()), 0.25f);
}

TEST_F(ConsiderationTest, ContextsCompareByTheirReferencesOnly) {
    auto a = targets.Add();
    ConsiderationContext first(consideration.get(), a.get(), nullptr, nullptr);
    ConsiderationContext second = first;
    second.score = 0.5f;
    second.finalScore = 0.25f;
    EXPECT_EQ(first, second);
    second.target = nullptr;
    EXPECT_FALSE(first == second);
}

TEST_F(ConsiderationTest, ContextsPassTheirReferencesDownTheChainAndNameThem) {
    auto a = targets.Add();
    const ConsiderationContext scoring(consideration.get(), a.get(), nullptr, nullptr);
    const InputNormalizationContext normalizing(normalization.get(), scoring);
    // The input's context takes its target and consideration from the normalization's, which took
    // them from the scoring one.
    const InputContext sampling(input.get(), normalizing);

    EXPECT_EQ(sampling.target, a.get());
    EXPECT_EQ(sampling.consideration, consideration.get());
    EXPECT_EQ(sampling.GetInputName(), "raw");
    EXPECT_EQ(sampling.GetInputNormalizationName(), "basic");
    EXPECT_EQ(sampling.GetConsiderationName(), "near");
    EXPECT_EQ(normalizing.GetConsiderationName(), "near");
    EXPECT_EQ(scoring.GetConsiderationName(), "near");
    // Empty references name nothing; an entity without a scene object has no facade.
    EXPECT_EQ(sampling.GetDecisionName(), "");
    EXPECT_EQ(normalizing.GetDecisionMakerName(), "");
    EXPECT_EQ(InputContext().GetInputName(), "");
    EXPECT_EQ(sampling.GetTargetFacade(), nullptr);
    // The same input with the other references empty is a different context.
    EXPECT_FALSE(sampling == InputContext(input.get()));
}

} // namespace
} // namespace Vantorel::Cognara
