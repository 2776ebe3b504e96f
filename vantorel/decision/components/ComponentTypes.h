#pragma once

namespace Vantorel::Cognara {

/// Registers the decision engine's scene components and their stored settings.
void RegisterComponentTypes();

} // namespace Vantorel::Cognara
