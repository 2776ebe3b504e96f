#pragma once

namespace Vantorel::Common {

/// Registers the small value types and the influence curve with the type registry.
void RegisterMathTypes();

} // namespace Vantorel::Common
