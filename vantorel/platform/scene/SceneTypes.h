#pragma once

namespace Vantorel::Platform {

/// Registers the scene's classes and the settings of its built-in components, so that they can be
/// named by documents and cloned.
void RegisterSceneTypes();

} // namespace Vantorel::Platform
