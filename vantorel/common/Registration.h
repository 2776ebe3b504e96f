#pragma once

namespace Vantorel::Common {

/// Registers every type of the foundation with the type registry. Call it once at start-up, before
/// reading any document; later calls do nothing.
void RegisterFoundationTypes();

} // namespace Vantorel::Common
