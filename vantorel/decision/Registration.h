#pragma once

namespace Vantorel::Cognara {

/// Registers every type that an intelligence document can name: the foundation's, the tasks, the
/// scoring members and the authoring models. Call it once at start-up, before reading any document
/// and after nothing else; later calls do nothing. A game registers its own inputs, normalizations,
/// filters and actions after it.
void RegisterDecisionTypes();

} // namespace Vantorel::Cognara
