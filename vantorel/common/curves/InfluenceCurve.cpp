/*
 * Writes curve types and whole curves as text; `ToString` asks `GetName` for the type and falls
 * back to the number when the name is empty.
 */
#include "vantorel/common/curves/InfluenceCurve.h"

#include "vantorel/common/extensions/NumberText.h"

namespace Vantorel::Common {

std::string_view GetName(InfluenceCurveType type) {
    switch (type) {
    case InfluenceCurveType::Linear:
        return "Linear";
    case InfluenceCurveType::Polynomial:
        return "Polynomial";
    case InfluenceCurveType::Logistic:
        return "Logistic";
    case InfluenceCurveType::Logit:
        return "Logit";
    case InfluenceCurveType::Normal:
        return "Normal";
    case InfluenceCurveType::Sine:
        return "Sine";
    }
    // Reached only by a byte outside the list; the empty view is the signal that `ToString` tests
    // for.
    return {};
}

std::string InfluenceCurve::ToString() const {
    using Extensions::AppendNumber;
    std::string text(GetName(type));
    if (text.empty()) {
        AppendNumber(text, static_cast<std::int32_t>(type));
    }
    // The blank goes before each parameter, so none trails: `BasicLogit` gives "Logit 0.5 0 0 0".
    for (float parameter : {slope, exponent, xShift, yShift}) {
        text += ' ';
        AppendNumber(text, parameter);
    }
    return text;
}

} // namespace Vantorel::Common
