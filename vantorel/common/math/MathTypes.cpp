/*
 * Describes the vector types and the influence curve to the platform's type registry, so that
 * their members can be reached by name. The four vectors share one template, while the curve's
 * enum is registered ahead of the struct that has a member of that type.
 */
#include "vantorel/common/math/MathTypes.h"

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/common/math/Float2.h"
#include "vantorel/common/math/Float3.h"
#include "vantorel/common/math/Int2.h"
#include "vantorel/common/math/Int3.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Common {

namespace {
// Works for a struct with public members x and y; z is optional.
template <class V>
void RegisterVector(Platform::TypeRegistry& types, const char* name) {
    auto builder = types.Struct<V>(name).DataContract().DataMember("X", &V::x).DataMember("Y", &V::y);
    // Decided at compile time: for Float2 and Int2 the branch is discarded, so &V::z is not formed
    // for a type without z.
    if constexpr (requires(V v) { v.z; }) {
        builder.DataMember("Z", &V::z);
    }
}
} // namespace

void RegisterMathTypes() {
    auto& types = Platform::TypeRegistry::Instance();
    RegisterVector<Float2>(types, "Vantorel.Common.Float2");
    RegisterVector<Float3>(types, "Vantorel.Common.Float3");
    RegisterVector<Int2>(types, "Vantorel.Common.Int2");
    RegisterVector<Int3>(types, "Vantorel.Common.Int3");
    types.Enum<InfluenceCurveType>("Vantorel.Common.InfluenceCurveType")
        .Enumerator("Linear", InfluenceCurveType::Linear)
        .Enumerator("Polynomial", InfluenceCurveType::Polynomial)
        .Enumerator("Logistic", InfluenceCurveType::Logistic)
        .Enumerator("Logit", InfluenceCurveType::Logit)
        .Enumerator("Normal", InfluenceCurveType::Normal)
        .Enumerator("Sine", InfluenceCurveType::Sine);
    // The strings are the registered names and differ in case from the C++ members, so renaming a
    // member leaves them unchanged.
    types.Struct<InfluenceCurve>("Vantorel.Common.InfluenceCurve")
        .Field("Type", &InfluenceCurve::type)
        .Field("Slope", &InfluenceCurve::slope)
        .Field("Exponent", &InfluenceCurve::exponent)
        .Field("XShift", &InfluenceCurve::xShift)
        .Field("YShift", &InfluenceCurve::yShift);
}

} // namespace Vantorel::Common
