/*
 * Checks how normalizations turn a raw input value into a score, first as bare formulas and then
 * with their links and caches in play. The formula table wraps each normalization in a closure,
 * feeds it one raw value through an input of the matching type and compares the score exactly. The
 * tests after it follow the links to an input, to the containers of an intelligence and to a
 * blackboard variable. The cache fixture changes the raw value between two calculations, so a
 * repeated old score proves that it came from the cache, and Reset is what drops it.
 */
#include "ScoringFixture.h"

#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Normalizations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

using Testing::TestIntelligence;

// Serves as a raw value, as a limit and as the mark for an expected NaN. NaN is unequal to itself,
// so results are tested with isnan and not compared with this constant.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();

/// The normalized value of `raw` through a normalization linked to an input that holds `raw`
/// (edit mode: the input answers its stored value).
template <class TNormalization, class TRaw>
float Normalize(TNormalization& normalization, TRaw raw) {
    // SetInput takes only a plain pointer, so this local owner keeps the input alive through the
    // calculation in the return statement. Each call links a fresh input, which lets a test
    // normalize several raw values through one normalization.
    std::shared_ptr<InputOf<TRaw>> holder;
    // The input class must carry exactly the value type TRaw, because an input of another type is
    // not asked for its value. Whatever is neither float nor bool takes the last branch, so
    // integer callers pass a std::int32_t.
    if constexpr (std::is_same_v<TRaw, float>) {
        holder = std::make_shared<BasicInputFloat>();
    } else if constexpr (std::is_same_v<TRaw, bool>) {
        holder = std::make_shared<BasicInputBool>();
    } else {
        holder = std::make_shared<BasicInputInt>();
    }
    holder->SetValue(raw);
    normalization.SetInput(holder.get());
    return normalization.CalculateNormalizedInput(InputNormalizationContext(&normalization)).normalizedInput;
}

// One row of the formula table. The closure delays all work until the loop runs the row, and the
// name is printed on failure because the rows share the same assertion lines.
struct Case {
    std::string name;
    std::function<float()> normalize;
    float expected; // NaN expects NaN
};

// Captures by value, since the closure outlives these parameters, and builds a new normalization
// on each run so that rows share no state. The raw value is a float here, so integer literals in
// the table are converted before Normalize picks the input class.
template <class T>
std::function<float()> Range(float minValue, float maxValue, float raw) {
    return [=] {
        T normalization;
        normalization.minValue = minValue;
        normalization.maxValue = maxValue;
        return Normalize(normalization, raw);
    };
}
// Keeps the limits as integers all the way. Passed through the float parameters of Range,
// 2147483647 would round to 2147483648 and the rows at the edges of the integer range would no
// longer test them.
template <class T>
std::function<float()> RangeInt(std::int32_t minValue, std::int32_t maxValue, std::int32_t raw) {
    return [=] {
        T normalization;
        normalization.minValue = minValue;
        normalization.maxValue = maxValue;
        return Normalize(normalization, raw);
    };
}
// Both parameters share TRaw, so limit and raw value must have the same type. The limit comes
// first: (4, 3) means 3 / 4 = 0.75.
template <class T, class TRaw>
std::function<float()> Divide(TRaw maxValue, TRaw raw) {
    return [=] {
        T normalization;
        normalization.maxValue = maxValue;
        return Normalize(normalization, raw);
    };
}
// The first argument is the threshold stored in the normalization, the second the raw value on the
// left of the comparison. For the >= class, (2.0, 1.5) asks whether 1.5 >= 2.0 and scores 0.
template <class T, class TRaw>
std::function<float()> Compare(TRaw value, TRaw raw) {
    return [=] {
        T normalization;
        normalization.value = value;
        return Normalize(normalization, raw);
    };
}
// Only the normalization class is named by the caller; TRaw is deduced from the argument and
// decides which input class is used.
template <class T, class TRaw>
std::function<float()> Basic(TRaw raw) {
    return [=] {
        T normalization;
        return Normalize(normalization, raw);
    };
}
// The raw value is compared with the duration, end included: with a duration of 3, a raw 3 still
// scores 1 and 3.5 scores 0.
std::function<float()> Cooldown(float duration, float raw) {
    return [=] {
        IsInCooldownNormalization normalization;
        normalization.cooldownDuration = duration;
        return Normalize(normalization, raw);
    };
}

// Pins the edge rules that callers can rely on. Clamping, division and range formulas let NaN
// through, while comparisons and range membership score 0 for it, since an ordered comparison with
// NaN is false. A zero divisor and an empty or inverted range score 0 instead of dividing.
TEST(Normalizations, Formulas) {
    // Range rows follow (raw - min) / (max - min), then a clamp to 0..1. For 10..20, raw 15 gives
    // 5 / 10 = 0.5, raw 25 gives 1.5 and is cut to 1, and raw 5 gives -0.5 and is cut to 0. The
    // integer row for thirds fails if the division is done in integers, which would give 0.
    const std::vector<Case> cases = {
        {"basic bool true", Basic<BasicNormalizationBool>(true), 1.0f},
        {"basic bool false", Basic<BasicNormalizationBool>(false), 0.0f},
        {"basic float clamps below", Basic<BasicNormalizationFloat>(-2.0f), 0.0f},
        {"basic float clamps above", Basic<BasicNormalizationFloat>(7.0f), 1.0f},
        {"basic float inside", Basic<BasicNormalizationFloat>(0.25f), 0.25f},
        {"basic float NaN passes", Basic<BasicNormalizationFloat>(nan), nan},
        {"basic int", Basic<BasicNormalizationInt>(std::int32_t{1}), 1.0f},
        {"basic int clamps", Basic<BasicNormalizationInt>(std::int32_t{3}), 1.0f},
        {"divide float", Divide<DivideByMaxValueNormalizationFloat>(4.0f, 3.0f), 0.75f},
        {"divide float by 0", Divide<DivideByMaxValueNormalizationFloat>(0.0f, 3.0f), 0.0f},
        {"divide float NaN limit", Divide<DivideByMaxValueNormalizationFloat>(nan, 3.0f), nan},
        {"divide float NaN raw", Divide<DivideByMaxValueNormalizationFloat>(2.0f, nan), nan},
        {"divide int", Divide<DivideByMaxValueNormalizationInt, std::int32_t>(4, 3), 0.75f},
        {"divide int by 0", Divide<DivideByMaxValueNormalizationInt, std::int32_t>(0, 3), 0.0f},
        {"range float middle", Range<InRangeNormalizationFloat>(10, 20, 15), 0.5f},
        {"range float above", Range<InRangeNormalizationFloat>(10, 20, 25), 1.0f},
        {"range float below", Range<InRangeNormalizationFloat>(10, 20, 5), 0.0f},
        {"range float inverted", Range<InRangeNormalizationFloat>(20, 10, 15), 0.0f},
        {"range float empty", Range<InRangeNormalizationFloat>(10, 10, 10), 0.0f},
        {"range float NaN raw", Range<InRangeNormalizationFloat>(10, 20, nan), nan},
        {"range float NaN range", Range<InRangeNormalizationFloat>(nan, 20, 15), nan},
        {"range int thirds", RangeInt<InRangeNormalizationInt>(0, 3, 1), 1.0f / 3.0f},
        {"range int empty", RangeInt<InRangeNormalizationInt>(3, 3, 3), 0.0f},
        // max - min wraps to -1: no range.
        {"range int wrapping range", RangeInt<InRangeNormalizationInt>(intMin, intMax, 0), 0.0f},
        // raw - min wraps to a large negative difference, clamped to 0.
        {"range int wrapping difference", RangeInt<InRangeNormalizationInt>(-10, intMax - 20, intMin), 0.0f},
        {"is in range float low end", Range<IsInRangeNormalizationFloat>(1, 2, 1), 1.0f},
        {"is in range float high end", Range<IsInRangeNormalizationFloat>(1, 2, 2), 1.0f},
        {"is in range float outside", Range<IsInRangeNormalizationFloat>(1, 2, 2.5f), 0.0f},
        {"is in range float NaN", Range<IsInRangeNormalizationFloat>(1, 2, nan), 0.0f},
        {"is in range int", RangeInt<IsInRangeNormalizationInt>(1, 2, 2), 1.0f},
        {"is in range int outside", RangeInt<IsInRangeNormalizationInt>(1, 2, 0), 0.0f},
        {">= float equal", Compare<IsGreaterThanOrEqualToValueNormalizationFloat>(2.0f, 2.0f), 1.0f},
        {">= float below", Compare<IsGreaterThanOrEqualToValueNormalizationFloat>(2.0f, 1.5f), 0.0f},
        {">= float NaN", Compare<IsGreaterThanOrEqualToValueNormalizationFloat>(nan, 1.5f), 0.0f},
        {">= int", Compare<IsGreaterThanOrEqualToValueNormalizationInt, std::int32_t>(2, 3), 1.0f},
        {"<= float equal", Compare<IsLessThanOrEqualToValueNormalizationFloat>(3.0f, 3.0f), 1.0f},
        {"<= float above", Compare<IsLessThanOrEqualToValueNormalizationFloat>(3.0f, 3.5f), 0.0f},
        {"<= float NaN", Compare<IsLessThanOrEqualToValueNormalizationFloat>(3.0f, nan), 0.0f},
        {"<= int", Compare<IsLessThanOrEqualToValueNormalizationInt, std::int32_t>(5, 6), 0.0f},
        {"cooldown at the end", Cooldown(3.0f, 3.0f), 1.0f},
        {"cooldown over", Cooldown(3.0f, 3.5f), 0.0f},
        {"cooldown NaN", Cooldown(3.0f, nan), 0.0f},
    };
    for (const Case& c : cases) {
        const float actual = c.normalize();
        // EXPECT_EQ would fail for two NaNs, so they need a branch of their own. The other rows
        // can demand exact equality, because their expected values are exact floats or, for 1/3,
        // the same float division.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(actual)) << c.name;
        } else {
            EXPECT_EQ(actual, c.expected) << c.name;
        }
    }
}

// With no input linked, the integer formula sees 0, and 0 <= 5 scores 1. A limit of 5 makes that
// default visible, as a calculation that merely gave up with 0 would fail.
TEST(Normalizations, WithoutAMatchingInputTheFormulaSeesTheDefault) {
    IsLessThanOrEqualToValueNormalizationInt lessThan;
    lessThan.value = 5;
    EXPECT_EQ(lessThan.CalculateNormalizedInput(InputNormalizationContext(&lessThan)).normalizedInput, 1.0f);

    BasicNormalizationBool truth;
    // The stored 1 would count as true if it were converted, so a score of 0 shows that the
    // formula saw the default false. The link itself is still kept and returned by GetInput.
    BasicInputFloat floatInput; // another value type: never asked
    floatInput.SetValue(1.0f);
    truth.SetInput(&floatInput);
    EXPECT_EQ(truth.GetInput(), &floatInput);
    EXPECT_EQ(truth.CalculateNormalizedInput(InputNormalizationContext(&truth)).normalizedInput, 0.0f);
}

TEST(Normalizations, ReachTheirIntelligencesInputsAndTheClassOfTheirInput) {
    // Belongs to no intelligence and has no input, so both lookups answer null.
    BasicNormalizationFloat loose;
    EXPECT_EQ(loose.GetInputContainer(), nullptr);
    EXPECT_EQ(loose.GetInputType(), nullptr);

    Cognara intelligence;
    auto input = std::make_shared<CooldownElapsedTimeInput>();
    auto normalization = std::make_shared<IsInCooldownNormalization>();
    intelligence.GetInputs().TryAddItem("elapsed", input);
    intelligence.GetInputNormalizations().TryAddItem("cooling", normalization);
    normalization->SetInput(input.get());
    EXPECT_EQ(normalization->GetInputContainer(), &intelligence.GetInputs());
    // The type reported is the concrete class of the linked input, not the base class through
    // which the normalization holds it.
    EXPECT_EQ(normalization->GetInputType(), &Platform::TypeOf<CooldownElapsedTimeInput>());
}

// The limit is read again at each calculation: 2 / 4 = 0.5, and once the variable holds 8, 2 / 8 =
// 0.25 without a new Bind.
TEST(Normalizations, ALimitBoundToTheBlackboardFollowsIt) {
    TestIntelligence intelligence;
    auto limit = std::make_shared<Common::FloatVariable>(4.0f);
    intelligence.blackboard.TryAddItem("Limit", limit);
    DivideByMaxValueNormalizationFloat normalization;
    intelligence.Bind(normalization.maxValue, "Limit");
    EXPECT_EQ(Normalize(normalization, 2.0f), 0.5f);
    limit->SetValue(8.0f);
    EXPECT_EQ(Normalize(normalization, 2.0f), 0.25f);
}

// Puts one input and one normalization into containers whose root is the test intelligence. The
// intelligence is declared first and so destroyed last, after the members that refer to it.
class NormalizationCacheTest : public ::testing::Test {
protected:
    NormalizationCacheTest() {
        inputs.SetRootObject(&intelligence);
        normalizations.SetRootObject(&intelligence);
        inputs.TryAddItem("raw", input);
        normalizations.TryAddItem("basic", normalization);
        normalization->SetInput(input.get());
        changes = normalization->NormalizedInputChanged().Subscribe([this] { ++changeCount; });
    }

    // Makes a new context for each call, so a score that survives between calls is held by the
    // normalization and not by the context. A null target means calculating without one.
    float Calculate(UtilityEntity* target) {
        InputNormalizationContext context(normalization.get());
        context.target = target;
        return normalization->CalculateNormalizedInput(context).normalizedInput;
    }

    TestIntelligence intelligence;
    InputContainer inputs;
    InputNormalizationContainer normalizations;
    // These initializers run before the constructor body, which already adds and links both
    // objects.
    std::shared_ptr<BasicInputFloat> input = std::make_shared<BasicInputFloat>();
    std::shared_ptr<BasicNormalizationFloat> normalization = std::make_shared<BasicNormalizationFloat>();
    Platform::Subscription changes;
    int changeCount = 0;
    Testing::TestTargets targets;
};

// One score serves every target: the second call gets 0.25 although the raw value is now 0.75 and
// the target differs. The event is still raised for the cached answer, hence a count of 2.
TEST_F(NormalizationCacheTest, NoTargetComputesOnceButRaisesOnEveryCall) {
    auto a = targets.Add();
    normalization->SetHasNoTarget(true);
    input->inputValue = 0.25f;
    EXPECT_EQ(Calculate(a.get()), 0.25f);
    input->inputValue = 0.75f;
    EXPECT_EQ(Calculate(nullptr), 0.25f);
    EXPECT_EQ(changeCount, 2);
    // The flag was set after the normalization had been added, so the container must have followed
    // the change.
    EXPECT_EQ(normalizations.GetNoTargetItems().size(), 1u);
    normalization->Reset();
    EXPECT_EQ(Calculate(a.get()), 0.75f);
}

// Each target keeps the score of its first calculation: a stays at 0.25 after the raw value moves
// to 0.5, while b, asked later, gets 0.5. Reset empties the cache, so a then reads 0.75.
TEST_F(NormalizationCacheTest, CachePerTargetKeepsEachTargetsValueForThePass) {
    auto a = targets.Add();
    auto b = targets.Add();
    normalization->SetEnableCachePerTarget(true);
    input->inputValue = 0.25f;
    EXPECT_EQ(Calculate(a.get()), 0.25f);
    input->inputValue = 0.5f;
    EXPECT_EQ(Calculate(a.get()), 0.25f);
    EXPECT_EQ(Calculate(b.get()), 0.5f);
    EXPECT_EQ(Calculate(nullptr), 0.5f);
    input->inputValue = 0.75f;
    EXPECT_EQ(Calculate(nullptr), 0.75f); // never cached without a target
    normalization->Reset();
    EXPECT_EQ(Calculate(a.get()), 0.75f);
    EXPECT_EQ(normalization->GetNormalizedInput(), 0.75f);
}

TEST_F(NormalizationCacheTest, TheRawValueIsBoxedOnlyWhileAnEditorIsOpen) {
    input->inputValue = 0.5f;
    InputNormalizationContext context(normalization.get());
    EXPECT_TRUE(normalization->CalculateNormalizedInput(context).rawInput.IsEmpty());
    // The count is read at calculation time, so the same context gives a boxed raw value on the
    // next call.
    intelligence.editorOpeningCount = 1;
    const InputNormalizationResult result = normalization->CalculateNormalizedInput(context);
    // Stops the test here if the box is empty, because the next lines read a float out of it.
    ASSERT_FALSE(result.rawInput.IsEmpty());
    EXPECT_EQ(result.rawInput.Get<float>(), 0.5f);
    EXPECT_EQ(normalization->GetRawInput().Get<float>(), 0.5f);
}

} // namespace
} // namespace Vantorel::Cognara
