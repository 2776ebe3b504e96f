#pragma once

namespace Vantorel::Common {

/// Registers the blackboard, its model, every variable class with its closed base, and the variable
/// references of the basic and engine vector value types. Needs the model bases and the engine's
/// value types registered first; `RegisterFoundationTypes()` calls it in that order. Later calls do
/// nothing.
void RegisterBlackboardTypes();

} // namespace Vantorel::Common
