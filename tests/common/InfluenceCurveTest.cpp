/*
 * Checks the evaluation of influence curves and what surrounds it: clamping, equality, hashing,
 * text form and the preset list. Evaluation is driven by a table in which a row gives a curve, an
 * input, the expected output and a tolerance; results end in the range 0 to 1, and NaN becomes 0.
 * The text form also serves to compare the presets, entry by entry and in order.
 */
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/common/curves/InfluenceCurvePresets.h"
#include "vantorel/common/curves/InfluenceCurveUtils.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Vantorel::Common {
namespace {

using Curve = InfluenceCurve;
using Type = InfluenceCurveType;

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The operator looks at the whole expression, so building a default Curve must not throw either;
// otherwise compilation stops here.
static_assert(noexcept(InfluenceCurveUtils::Evaluate(0.5f, Curve())));

struct EvaluationCase {
    std::string_view name;
    Curve curve;
    float input;
    float expected;
    float tolerance; // 0: the same bits
};

// A value the formulas give exactly, rounded from double like MathUtils does.
float FromDouble(double value) {
    return static_cast<float>(value);
}

// The logistic rows sit on both sides of the snapping limits: input 0 gives 1 / (e^5 + 1), about
// 0.0067, which becomes 0, while input 0.1 gives about 0.018 and is kept. In the row with exponent
// 0.5 the base is 0.5 - 1 = -0.5, whose root is NaN; the result is 0, not the offset 0.5. Type
// values that name no curve kind evaluate to 0 as well.
const EvaluationCase evaluationCases[] = {
    {"BasicLinear", Curve::BasicLinear(), 0.3f, 0.3f, 0},
    {"BasicLinear above 1 clamps", Curve::BasicLinear(), 1.5f, 1, 0},
    {"BasicLinear below 0 clamps", Curve::BasicLinear(), -0.2f, 0, 0},
    {"BasicLinear of NaN", Curve::BasicLinear(), nan, 0, 0},
    {"InverseLinear", Curve::InverseLinear(), 0.3f, 0.7f, 0},
    {"Constant at 0", Curve::Constant(), 0, 0.5f, 0},
    {"Constant at 1", Curve::Constant(), 1, 0.5f, 0},
    {"default curve", Curve(), 0.7f, 0, 0},

    {"BasicLogistic at the centre", Curve::BasicLogistic(), 0.5f, 0.5f, 0},
    {"BasicLogistic under 0.01 snaps to 0", Curve::BasicLogistic(), 0, 0, 0},
    {"BasicLogistic over 0.99 snaps to 1", Curve::BasicLogistic(), 1, 1, 0},
    {"BasicLogistic keeps 0.018", Curve::BasicLogistic(), 0.1f, FromDouble(1 / (std::exp(4.0) + 1)), 1e-6f},
    {"BasicLogistic keeps 0.982", Curve::BasicLogistic(), 0.9f, FromDouble(1 / (std::exp(-4.0) + 1)), 1e-6f},
    {"InverseLogistic at 0", Curve::InverseLogistic(), 0, 1, 0},
    {"InverseLogistic at 1", Curve::InverseLogistic(), 1, 0, 0},

    {"BasicLogit at 0: log 0", Curve::BasicLogit(), 0, 0, 0},
    {"BasicLogit at 1: log infinity", Curve::BasicLogit(), 1, 1, 0},
    {"BasicLogit at the centre", Curve::BasicLogit(), 0.5f, 0.5f, 0},
    {"InverseLogit at 0", Curve::InverseLogit(), 0, 1, 0},
    {"BasicLogit at 0.75", Curve::BasicLogit(), 0.75f, FromDouble(0.5 + 0.1 * std::log(3.0)), 1e-6f},

    {"BasicQuadricLowerRight", Curve::BasicQuadricLowerRight(), 0.5f, 0.0625f, 0},
    {"BasicQuadricLowerLeft", Curve::BasicQuadricLowerLeft(), 0.5f, 0.0625f, 0},
    {"BasicQuadricLowerLeft at 0", Curve::BasicQuadricLowerLeft(), 0, 1, 0},
    {"BasicQuadricUpperLeft at 0", Curve::BasicQuadricUpperLeft(), 0, 0, 0},
    {"BasicQuadricUpperRight", Curve::BasicQuadricUpperRight(), 0.5f, 0.9375f, 0},
    {"Polynomial of a negative base to 0.5: NaN", Curve(Type::Polynomial, 1, 0.5f, 1, 0.5f), 0.5f, 0, 0},

    {"BasicBellCurve at the centre", Curve::BasicBellCurve(), 0.5f, 1, 0},
    {"BasicBellCurve at 0", Curve::BasicBellCurve(), 0, FromDouble(std::exp(-7.5)), 0},
    {"InverseBellCurve at the centre", Curve::InverseBellCurve(), 0.5f, 0, 0},

    {"BasicSine at 0", Curve::BasicSine(), 0, 0.5f, 0},
    {"BasicSine at a quarter", Curve::BasicSine(), 0.25f, 1, 0},
    {"BasicSine at three quarters", Curve::BasicSine(), 0.75f, 0, 0},
    {"InverseSine at a quarter", Curve::InverseSine(), 0.25f, 0, 0},

    {"type byte 6", Curve(static_cast<Type>(6), 1, 1, 0, 1), 0.5f, 0, 0},
    {"type byte 255", Curve(static_cast<Type>(255), 1, 1, 0, 1), 1, 0, 0},
};

TEST(InfluenceCurve, EvaluatesEachKind) {
    for (const EvaluationCase& c : evaluationCases) {
        const float actual = InfluenceCurveUtils::Evaluate(c.input, c.curve);
        // Comparing bits tells 0 from -0, which == treats as equal, so a row expecting 0 demands
        // the positive zero.
        if (c.tolerance == 0) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(actual), std::bit_cast<std::uint32_t>(c.expected))
                << c.name << ": " << actual << " instead of " << c.expected;
        } else {
            EXPECT_NEAR(actual, c.expected, c.tolerance) << c.name;
        }
    }
}

TEST(InfluenceCurve, SanitizeClampsAndZeroesNan) {
    const std::pair<float, float> cases[] = {
        {infinity, 1}, {-infinity, 0}, {-0.5f, 0}, {nan, 0}, {1.5f, 1}, {0.25f, 0.25f}, {0, 0}, {1, 1},
    };
    for (const auto& [y, expected] : cases) {
        EXPECT_EQ(InfluenceCurveUtils::Sanitize(y), expected) << y;
    }
}

TEST(InfluenceCurve, EqualityToleratesTinyParameterDifferences) {
    const Curve curve(Type::Logistic, 1, 2, 0.25f, 0);
    // Differences of 0.000001 and 0.000009 pass and 0.00002 fails, so the limit for a parameter
    // lies between the last two. The type gets no tolerance.
    EXPECT_EQ(curve, Curve(Type::Logistic, 1.000001f, 2, 0.25f, 0));
    EXPECT_EQ(curve, Curve(Type::Logistic, 1, 2, 0.25f, -0.000009f));
    EXPECT_NE(curve, Curve(Type::Logistic, 1, 2.00002f, 0.25f, 0));
    EXPECT_NE(curve, Curve(Type::Normal, 1, 2, 0.25f, 0));
    // NaN differs from itself, so a curve holding one does not even equal a curve built the same
    // way.
    EXPECT_NE(Curve(Type::Linear, nan, 0, 0, 0), Curve(Type::Linear, nan, 0, 0, 0));

    EXPECT_EQ(std::hash<Curve>{}(curve), std::hash<Curve>{}(Curve(Type::Logistic, 1, 2, 0.25f, 0)));
    // Only the type differs in this pair, so it has to feed the hash.
    EXPECT_NE(std::hash<Curve>{}(curve), std::hash<Curve>{}(Curve(Type::Normal, 1, 2, 0.25f, 0)));
}

TEST(InfluenceCurve, TextForm) {
    EXPECT_EQ(Curve::BasicLinear().ToString(), "Linear 1 0 0 0");
    EXPECT_EQ(Curve::InverseLogit().ToString(), "Logit -0.5 0 0 0");
    // Numbers print in their short form: 0.1f gives 0.1 and not 0.100000001.
    EXPECT_EQ(Curve(Type::Sine, 0.1f, 1e-7f, -infinity, 2.5f).ToString(), "Sine 0.1 1e-07 -Infinity 2.5");
    EXPECT_EQ(Curve(static_cast<Type>(9), 1, 0, 0, 0).ToString(), "9 1 0 0 0");
}

TEST(InfluenceCurve, PresetListKeepsTheEditorsOrder) {
    // After the type come a factor, an exponent, a shift of the input and an offset: Polynomial 1
    // 4 1 0 gives (0.5 - 1)^4 = 0.0625 at 0.5, and Linear -1 0 0 1 gives -0.3 + 1 = 0.7 at 0.3.
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"BasicLinear", "Linear 1 0 0 0"},
        {"InverseLinear", "Linear -1 0 0 1"},
        {"Constant", "Linear 0 0 0 0.5"},
        {"BasicLogistic", "Logistic 1 1 0 0"},
        {"InverseLogistic", "Logistic -1 1 0 1"},
        {"BasicLogit", "Logit 0.5 0 0 0"},
        {"InverseLogit", "Logit -0.5 0 0 0"},
        {"BasicQuadricLowerLeft", "Polynomial 1 4 1 0"},
        {"BasicQuadricLowerRight", "Polynomial 1 4 0 0"},
        {"BasicQuadricUpperLeft", "Polynomial -1 4 1 1"},
        {"BasicQuadricUpperRight", "Polynomial -1 4 0 1"},
        {"BasicSine", "Sine 1 1 0 0"},
        {"InverseSine", "Sine -1 1 0 0"},
        {"BasicBellCurve", "Normal 1 1 0 0"},
        {"InverseBellCurve", "Normal -1 1 0 1"},
    };
    // Stops the test on a mismatch, because the loop runs over the presets and would index past
    // the end of a shorter expected list.
    ASSERT_EQ(InfluenceCurvePresets.size(), std::size(expected));
    for (std::size_t i = 0; i < InfluenceCurvePresets.size(); ++i) {
        EXPECT_EQ(InfluenceCurvePresets[i].name, expected[i].first) << i;
        // Compared as text, since == on curves would forgive small parameter errors.
        EXPECT_EQ(InfluenceCurvePresets[i].curve.ToString(), expected[i].second) << expected[i].first;
    }
}

} // namespace
} // namespace Vantorel::Common
