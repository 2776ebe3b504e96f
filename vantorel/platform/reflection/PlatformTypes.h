#pragma once

namespace Vantorel::Platform {

/// Registers the engine's value types that documents and the editor name: the 2D and 3D float and
/// integer vectors and the colour, each written as an object of its public fields. Later calls do
/// nothing.
void RegisterPlatformTypes();

} // namespace Vantorel::Platform
