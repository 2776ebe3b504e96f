// Number parsing without a floating-point std::from_chars: the C library's parse held to what
// std::from_chars accepts, so that a typed value means the same on every standard library.
#include "vantorel/platform/core/NumberParsing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string_view>

namespace Vantorel::Platform {
namespace {

struct ParseCase {
    std::string_view text;
    std::size_t read;      // characters taken; 0 for a refused text
    double value;          // what they mean
    bool tooLargeForFloat; // in range as a double only
    bool tooLarge;         // out of range as a double too
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FloatingPointParsing : public ::testing::TestWithParam<ParseCase> {};

template <class N>
void ExpectRead(const ParseCase& c, bool outOfRange) {
    const char* first = c.text.data();
    N value = N(-1);
    const std::from_chars_result result = Detail::ParseFloatingPoint(first, first + c.text.size(), value);
    EXPECT_EQ(static_cast<std::size_t>(result.ptr - first), c.read);
    if (c.read == 0) {
        EXPECT_EQ(result.ec, std::errc::invalid_argument);
        EXPECT_EQ(value, N(-1)) << "a refused text leaves the value";
    } else if (outOfRange) {
        EXPECT_EQ(result.ec, std::errc::result_out_of_range);
    } else if (std::isnan(c.value)) {
        EXPECT_EQ(result.ec, std::errc());
        EXPECT_TRUE(std::isnan(value));
    } else {
        EXPECT_EQ(result.ec, std::errc());
        // A float is read as a float, not rounded through a double.
        EXPECT_EQ(value, static_cast<N>(c.value));
    }
}

TEST_P(FloatingPointParsing, ReadsWhatFromCharsReads) {
    const ParseCase& c = GetParam();
    ExpectRead<double>(c, c.tooLarge);
    ExpectRead<float>(c, c.tooLarge || c.tooLargeForFloat);
}

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Texts, FloatingPointParsing,
    ::testing::Values(ParseCase{"1.5", 3, 1.5, false, false}, ParseCase{"-2e3", 4, -2000.0, false, false},
                      ParseCase{".5", 2, 0.5, false, false}, ParseCase{"5.", 2, 5.0, false, false},
                      ParseCase{"0.1", 3, 0.1, false, false}, ParseCase{"1e", 1, 1.0, false, false},
                      ParseCase{"1e+", 1, 1.0, false, false}, ParseCase{"2E-1x", 4, 0.2, false, false},
                      ParseCase{"0x10", 1, 0.0, false, false}, ParseCase{"inf", 3, Infinity, false, false},
                      ParseCase{"-Infinity", 9, -Infinity, false, false},
                      ParseCase{"NaN", 3, NaN, false, false}, ParseCase{"1e300", 5, 1e300, true, false},
                      ParseCase{"1e999", 5, 0.0, true, true}, ParseCase{"+1", 0, 0.0, false, false},
                      ParseCase{" 1", 0, 0.0, false, false}, ParseCase{".", 0, 0.0, false, false},
                      ParseCase{"-", 0, 0.0, false, false}, ParseCase{"", 0, 0.0, false, false}));

} // namespace
} // namespace Vantorel::Platform
