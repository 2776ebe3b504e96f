#pragma once

namespace Vantorel::Cognara {

/// Registers the authoring models, their containers and the intelligence asset under the names
/// documents use. The runtime classes they build must be registered first. Later calls do nothing.
void RegisterModelTypes();

} // namespace Vantorel::Cognara
