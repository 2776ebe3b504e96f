/*
 * Measures platform points through Float3; the bodies stay out of the header because Float3.h
 * itself includes MathUtils.h.
 */
#include "vantorel/common/math/MathUtils.h"

#include "vantorel/common/math/Float3.h"

namespace Vantorel::Common {

float MathUtils::Distance(Platform::Vector3 startPoint, Platform::Vector3 endPoint) {
    return Float3(endPoint - startPoint).Length();
}

float MathUtils::DistanceSquared(Platform::Vector3 startPoint, Platform::Vector3 endPoint) {
    return Float3(endPoint - startPoint).LengthSquared();
}

} // namespace Vantorel::Common
