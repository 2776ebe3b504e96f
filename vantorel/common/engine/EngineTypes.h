#pragma once

namespace Vantorel::Common {

/// Registers the foundation's scene components with their settings.
void RegisterEngineTypes();

} // namespace Vantorel::Common
