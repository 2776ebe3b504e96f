/*
 * Writes curves and vectors to JSON through their registered reflection types and reads a curve
 * back, pinning the exact text, key order and type tag. The types must be registered before either
 * helper is used.
 */
#include "vantorel/common/Registration.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/common/math/Float3.h"
#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/json/Text.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

namespace Vantorel::Common {
namespace {

template <class T>
std::string Write(const T& value) {
    return Platform::Json::Print(Platform::Json::Writer({}).Write(Platform::TypeOf<T>(), &value));
}

template <class T>
T Read(std::string_view text) {
    // Keys absent from the text leave the defaults of T in place, as XShift and YShift do for the
    // curve below. The text must parse to a value, because the result is dereferenced unchecked.
    T value{};
    Platform::Json::Reader({}).Read(*Platform::Json::Parse(text), Platform::TypeOf<T>(), &value);
    return value;
}

TEST(MathTypesJson, CurvesAndVectorsAreTaggedObjects) {
    RegisterFoundationTypes();
    EXPECT_EQ(
        Write(InfluenceCurve::InverseLinear()),
        R"({"$type":"Vantorel.Common.InfluenceCurve","Type":0,"Slope":-1.0,"Exponent":0.0,"XShift":0.0,"YShift":1.0})");
    // Stored documents may write whole numbers without a fraction.
    const auto curve =
        Read<InfluenceCurve>(R"({"$type":"Vantorel.Common.InfluenceCurve","Type":1,"Slope":1,"Exponent":4})");
    EXPECT_EQ(curve, InfluenceCurve::BasicQuadricLowerRight());
    EXPECT_EQ(Write(Float3(1.1f, 0.0f, -2.5f)),
              R"({"$type":"Vantorel.Common.Float3","X":1.1,"Y":0.0,"Z":-2.5})");
}

} // namespace
} // namespace Vantorel::Common
