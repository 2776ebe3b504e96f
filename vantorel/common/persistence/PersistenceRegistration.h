#pragma once

namespace Vantorel::Common {

/// Registers the generic model, the data asset and the engine's layer mask. Models must be
/// registered first.
void RegisterPersistenceTypes();

} // namespace Vantorel::Common
