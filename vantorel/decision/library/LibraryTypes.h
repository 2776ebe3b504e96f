#pragma once

namespace Vantorel::Cognara::Lib {

/// Registers the built-in actions, inputs and the decision display, under "Vantorel.Cognara.Lib.".
/// Called by RegisterDecisionTypes(), after the task and scoring types they derive from.
void RegisterLibraryTypes();

} // namespace Vantorel::Cognara::Lib
