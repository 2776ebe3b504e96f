/*
 * Pins down how the float and integer vector types compare, calculate, convert, print and hash.
 * Rules about which conversions and scalings may compile are static_asserts, so breaking one stops
 * the build before a test runs. The run-time tests don't depend on each other and share only the
 * constants and printers at the top. Float vectors compare with a tolerance of 1e-5, so EXPECT_EQ
 * on whole float vectors lets tiny differences pass, while checks on single components and lengths
 * are exact.
 */
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/common/math/Float2.h"
#include "vantorel/common/math/Float3.h"
#include "vantorel/common/math/Int2.h"
#include "vantorel/common/math/Int3.h"
#include "vantorel/common/math/MathUtils.h"
#include "vantorel/common/math/VectorRoles.h"
#include "vantorel/platform/reflection/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <type_traits>
#include <unordered_set>

namespace Vantorel::Common {

// Readable failure messages.
void PrintTo(const Float2& v, std::ostream* out) {
    *out << v.ToString();
}
// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into an unnamed
// namespace, so these overloads have to stay outside the one below.
void PrintTo(const Float3& v, std::ostream* out) {
    *out << v.ToString();
}
void PrintTo(const Int2& v, std::ostream* out) {
    *out << v.ToString();
}
void PrintTo(const Int3& v, std::ostream* out) {
    *out << v.ToString();
}

namespace {

constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Holds when v * s compiles. Asking through a concept turns a forbidden scaling into a false value
// that can be asserted, where writing the expression directly would fail to compile.
template <class V, class S>
concept Scalable = requires(V v, S s) {
    v* s;
};

static_assert(Type2<Float2, float> && Type3<Float3, float> && Type2<Int2, std::int32_t>);

// Widening conversions are implicit, narrowing and dimension changes explicit.
static_assert(std::is_convertible_v<Int2, Float2> && !std::is_convertible_v<Float2, Int2>);
static_assert(std::is_convertible_v<Int3, Float3> && !std::is_convertible_v<Float3, Int3>);
// Adding or dropping a component must be spelled out in both directions, since one invents a z and
// the other loses it.
static_assert(!std::is_convertible_v<Float2, Float3> && std::is_constructible_v<Float3, Float2>);
static_assert(!std::is_convertible_v<Float3, Float2> && std::is_constructible_v<Float2, Float3>);
static_assert(!std::is_convertible_v<Int2, Int3> && !std::is_convertible_v<Int3, Int2>);
// An integer scale must not take a float and truncate it.
static_assert(Scalable<Float2, std::int32_t> && !Scalable<Float2, float> && !Scalable<Float2, double>);
static_assert(Scalable<Int2, std::int32_t> && !Scalable<Int2, float> && !Scalable<Int3, double>);

TEST(Float3, NormalizeScalesToOneOrZeroesShortVectors) {
    // The vector {3, 0, 4} has length 5, so it becomes {0.6, 0, 0.8}. Lengths up to and including
    // 1e-5 give the zero vector, while 2e-5 is already long enough to be scaled to one.
    struct Case {
        Float3 vector;
        Float3 expected;
    };
    const Case cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
        {{0, 0, 0}, {0, 0, 0}},
        {{1e-5f, 0, 0}, {0, 0, 0}}, // length exactly the tolerance
        {{0, -2e-5f, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        // Normalize changes the vector in place, so it works on a copy and the untouched input is
        // left for the failure message.
        Float3 v = c.vector;
        v.Normalize();
        // Components are compared one by one because == on Float3 would accept a result that is
        // off by less than the tolerance.
        EXPECT_EQ(v.x, c.expected.x) << c.vector.ToString();
        EXPECT_EQ(v.y, c.expected.y) << c.vector.ToString();
        EXPECT_EQ(v.z, c.expected.z) << c.vector.ToString();
    }
}

TEST(FloatVectors, CompareWithinStrictTolerance) {
    // The difference is about 5e-6, below the limit of 1e-5. The limit itself is excluded, as the
    // next checks show.
    EXPECT_TRUE(Float2(1, 1) == Float2(1.000005f, 1));
    EXPECT_FALSE(Float2(1, 1) == Float2(1.00001f, 1)); // 1.0000136e-05 apart
    EXPECT_FALSE(Float2(0, 0) == Float2(1e-5f, 0));    // exactly the tolerance is too far
    EXPECT_TRUE(Float2(0, 0) != Float2(0, -1e-5f));
    EXPECT_TRUE(Float3(1, 2, 3) == Float3(1, 2, 3.000009f));
    EXPECT_TRUE(Float3(1, 2, 3) != Float3(1, 2, 3.00002f));

    // A NaN component makes a vector unequal even to itself, so == must not take a shortcut for
    // identical operands, and != has to stay its exact negation.
    const Float2 withNan(nan, 0);
    EXPECT_FALSE(withNan == withNan);
    EXPECT_TRUE(withNan != withNan);
    EXPECT_FALSE(Float3(0, 0, nan).Equals(Float3(0, 0, nan)));
}

// Boxed, as the editor and the generic models hold them: another type, or nothing, is never equal,
// and the same type compares as the type does, tolerance included.
TEST(FloatVectors, BoxedValuesCompareByTypeFirstThenAsTheirType) {
    using Platform::Value;
    struct Case {
        const char* name;
        Value a;
        Value b;
        bool equal;
    };
    const Case cases[] = {
        {"Float2 within the tolerance", Value::From(Float2(1, 1)), Value::From(Float2(1.000005f, 1)), true},
        {"Float2 past the tolerance", Value::From(Float2(1, 1)), Value::From(Float2(1.00002f, 1)), false},
        {"Float2 and Int2 of the same components", Value::From(Float2(1, 2)), Value::From(Int2(1, 2)), false},
        {"Int3 and Float3 of the same components", Value::From(Int3(1, 2, 3)), Value::From(Float3(1, 2, 3)),
         false},
        {"Float3 and nothing", Value::From(Float3::One()), Value(), false},
        {"curves a millionth apart", Value::From(InfluenceCurve::BasicLinear()),
         Value::From(InfluenceCurve(InfluenceCurveType::Linear, 1.000001f, 0, 0, 0)), true},
        {"curves of another type", Value::From(InfluenceCurve::BasicLinear()),
         Value::From(InfluenceCurve(InfluenceCurveType::Polynomial, 1, 0, 0, 0)), false},
        {"a curve and a vector", Value::From(InfluenceCurve()), Value::From(Float2::Zero()), false},
    };
    for (const Case& c : cases) {
        // Checked in both directions, because the answer must not depend on which side holds the
        // Float2 and which the Int2, or which side is empty.
        EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.name;
        EXPECT_EQ(c.b.Equals(c.a), c.equal) << c.name;
    }
}

TEST(FloatVectors, NamedConstants) {
    EXPECT_EQ(Float3::Back(), -Float3::Forward());
    EXPECT_EQ(Float3::Back(), Float3(0, 0, -1));
    EXPECT_EQ(Float2::Left(), -Float2::Right());
    EXPECT_EQ(Float2::NegativeInfinity().x, -infinity);
    EXPECT_EQ(Float3::PositiveInfinity().z, infinity);
    EXPECT_EQ(Int3::Back(), Int3(0, 0, -1));
    EXPECT_EQ(Int2::Down(), -Int2::Up());
}

TEST(Float2, ScalesByIntegers) {
    // The integer scale is widened rather than the vector being truncated: -2.5 * 2 is -5, and
    // below 3 / 2 is 1.5, not 1.
    EXPECT_EQ(Float2(1.5f, -2.5f) * 2, Float2(3, -5));
    EXPECT_EQ(2 * Float2(1.5f, -2.5f), Float2(3, -5));
    EXPECT_EQ(Float2(3, 5) / 2, Float2(1.5f, 2.5f));
    EXPECT_EQ(Float2(1, 2) * Float2(3, -4), Float2(3, -8));
}

TEST(Float3, ArithmeticIsComponentwise) {
    EXPECT_EQ(Float3(1, 2, 3) + Float3(1, 1, 1), Float3(2, 3, 4));
    EXPECT_EQ(Float3(1, 2, 3) - Float3(1, 1, 1), Float3(0, 1, 2));
    EXPECT_EQ(Float3(1, 2, 3) * Float3(2, 3, 4), Float3(2, 6, 12));
    EXPECT_EQ(Float3(1, 2, 3) * 0.5f, Float3(0.5f, 1, 1.5f));
    EXPECT_EQ(2.0f * Float3(1, 2, 3), Float3(2, 4, 6));
    EXPECT_EQ(Float3(2, 6, 12) / Float3(2, 3, 4), Float3(1, 2, 3));
    EXPECT_EQ(Float3(2, 4, 8) / 2.0f, Float3(1, 2, 4));
    // With the scalar on the left, each component is the divisor: 8/2, 8/4 and 8/8 give 4, 2 and
    // 1.
    EXPECT_EQ(8.0f / Float3(2, 4, 8), Float3(4, 2, 1));
}

TEST(IntVectors, DivideTowardZeroAndGiveZeroForAZeroDivisor) {
    // Rounding goes toward zero, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(Int2(7, -7) / 2, Int2(3, -3));
    EXPECT_EQ(Int2(7, -7) / 0, Int2(0, 0));
    // The zero rule applies per component: 7 / 0 gives 0 while -7 / 3 still gives -2.
    EXPECT_EQ(Int2(7, -7) / Int2(0, 3), Int2(0, -2));
    EXPECT_EQ(Int3(7, -7, 9) / 0, Int3(0, 0, 0));
    // The quotient 2147483648 does not fit in 32 bits, and a plain C++ division would be undefined
    // here. The expected result wraps back to intMin, for a scalar and for a vector divisor.
    EXPECT_EQ(Int2(intMin, 6) / -1, Int2(intMin, -6));
    EXPECT_EQ(Int2(intMin, 1) / Int2(-1, -1), Int2(intMin, -1));
}

TEST(IntVectors, OverflowWraps) {
    // Signed overflow is undefined in plain C++, so these results hold only while the operators
    // wrap on purpose, modulo 2^32.
    EXPECT_EQ(Int2(intMax, 0) + Int2(1, 0), Int2(intMin, 0));
    EXPECT_EQ(Int2(intMin, 0) - Int2(1, 0), Int2(intMax, 0));
    EXPECT_EQ(-Int2(intMin, 1), Int2(intMin, -1));
    // 65536 * 65536 is 2^32, which wraps to 0, while the other component is unaffected at 9.
    EXPECT_EQ(Int2(65536, 3) * Int2(65536, 3), Int2(0, 9));
    // Twice 2147483647 is 2^32 - 2, which reads as -2 in a signed 32-bit integer. Adding intMax to
    // itself below gives the same.
    EXPECT_EQ(Int3(intMax, 1, 2) * 2, Int3(-2, 2, 4));
    EXPECT_EQ(Int3(intMax, 0, 0) + Int3(intMax, 0, 0), Int3(-2, 0, 0));
    EXPECT_EQ(-3 * Int3(1, 2, 3) - Int3(0, 0, 1), Int3(-3, -6, -10));
}

TEST(FloatVectors, ConvertToIntegersByTruncationWithDefinedEnds) {
    EXPECT_EQ(static_cast<Int3>(Float3(1.9f, -1.9f, 0.5f)), Int3(1, -1, 0));
    // Casting such floats directly to an integer is undefined in C++, so the conversion has to
    // choose: NaN becomes 0 and values out of range stop at the nearest end.
    EXPECT_EQ(static_cast<Int3>(Float3(nan, infinity, -infinity)), Int3(0, intMax, intMin));
    EXPECT_EQ(static_cast<Int3>(Float3(3e9f, -3e9f, -2147483648.0f)), Int3(intMax, intMin, intMin));
    // 2147483520 is the largest float below 2^31 and must convert exactly. The next float up, 2^31
    // itself, is one more than intMax and is clamped in the line after.
    EXPECT_EQ(static_cast<Int2>(Float2(2147483520.0f, -0.99f)), Int2(2147483520, 0));
    EXPECT_EQ(static_cast<Int2>(Float2(nan, 2147483648.0f)), Int2(0, intMax));
}

TEST(Vectors, ConvertBetweenDimensionsAndToEngineVectors) {
    EXPECT_EQ(Float3(Float2(1, 2)), Float3(1, 2, 0));
    EXPECT_EQ(static_cast<Float2>(Float3(1, 2, 3)), Float2(1, 2));
    EXPECT_EQ(Int3(Int2(1, 2)), Int3(1, 2, 0));
    EXPECT_EQ(static_cast<Int2>(Int3(1, 2, 3)), Int2(1, 2));
    // Copy initialization compiles only with an implicit conversion, so these declarations test
    // the widening as well as its values.
    const Float2 widened = Int2(-3, 4);
    EXPECT_EQ(widened, Float2(-3, 4));
    const Float3 widened3 = Int3(-3, 4, 5);
    EXPECT_EQ(widened3, Float3(-3, 4, 5));

    const Platform::Vector2 engine2 = Float2(1.5f, 2);
    const Platform::Vector3 engine3 = Float3(1, 2, 3);
    const Platform::Vector2Int engine2Int = Int2(1, 2);
    const Platform::Vector3Int engine3Int = Int3(1, 2, 3);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(engine2, (Platform::Vector2{1.5f, 2}));
    EXPECT_EQ(Float3(engine3), Float3(1, 2, 3));
    EXPECT_EQ(Int2(engine2Int), Int2(1, 2));
    EXPECT_EQ(Int3(engine3Int), Int3(1, 2, 3));
}

TEST(Vectors, LengthsAndDistances) {
    EXPECT_EQ(Float3(1, 2, 2).Length(), 3.0f);
    EXPECT_EQ(Float3(1, 2, 2).LengthSquared(), 9.0f);
    EXPECT_EQ(Float3::Distance({1, 1, 1}, {2, 3, 3}), 3.0f);
    EXPECT_EQ(Float3::DistanceSquared({1, 1, 1}, {2, 3, 3}), 9.0f);
    // The difference is (3, -4), so the squared distance is 9 + 16 = 25 and the distance 5. The
    // Int2 checks below use the same points and still return floats.
    EXPECT_EQ(Float2::Distance({1, 1}, {4, -3}), 5.0f);
    EXPECT_EQ(Float2::DistanceSquared({1, 1}, {4, -3}), 25.0f);
    EXPECT_EQ(Int2(3, -4).Length(), 5.0f);
    EXPECT_EQ(Int2(3, -4).LengthSquared(), 25.0f);
    EXPECT_EQ(Int2::Distance({1, 1}, {4, -3}), 5.0f);
    EXPECT_EQ(Int2::DistanceSquared({1, 1}, {4, -3}), 25.0f);
    // The integer differences are squared in float, so large grids do not wrap.
    EXPECT_EQ(Int2::DistanceSquared({100000, 0}, {0, 0}), 1e10f);
    EXPECT_EQ(MathUtils::Distance({1, 1, 1}, {2, 3, 3}), 3.0f);
    // The points are swapped compared with the line before, which must not change the result.
    EXPECT_EQ(MathUtils::DistanceSquared({2, 3, 3}, {1, 1, 1}), 9.0f);
}

TEST(Vectors, TextForm) {
    EXPECT_EQ(Float2(1, 2).ToString(), "(1, 2)");
    EXPECT_EQ(Int3(1, 2, 3).ToString(), "(1, 2, 3)");
    EXPECT_EQ(Int2(-7, intMin).ToString(), "(-7, -2147483648)");
    // Floats print with just the digits needed to identify them, so 0.1f is 0.1 and not
    // 0.100000001. Whole values carry no fraction, and a negative zero keeps its sign.
    EXPECT_EQ(Float3(0.1f, -2.5f, 1e-5f).ToString(), "(0.1, -2.5, 1e-05)");
    EXPECT_EQ(Float2::NegativeInfinity().ToString(), "(-Infinity, -Infinity)");
    EXPECT_EQ(Float2(nan, -0.0f).ToString(), "(NaN, -0)");
}

TEST(Vectors, HashCombinesComponentsInOrder) {
    EXPECT_EQ(std::hash<Float3>{}({1, 2, 3}), std::hash<Float3>{}({1, 2, 3}));
    // Swapped components must hash differently. A symmetric mix such as a plain sum or xor would
    // fail here.
    EXPECT_NE(std::hash<Float2>{}({1, 2}), std::hash<Float2>{}({2, 1}));
    EXPECT_NE(std::hash<Int2>{}({1, 2}), std::hash<Int2>{}({2, 1}));
    const std::unordered_set<Int3> cells{{1, 2, 3}, {3, 2, 1}};
    EXPECT_EQ(cells.count({1, 2, 3}), 1u);
    EXPECT_EQ(cells.count({1, 2, 4}), 0u);
}

} // namespace
} // namespace Vantorel::Common
