#pragma once

namespace Vantorel::Cognara {

/// Registers the member bases, the scoring containers, the inputs, input normalizations and target
/// filters with the type registry, under the names documents use. The foundation's types must be
/// registered first. Later calls do nothing.
void RegisterScoringTypes();

} // namespace Vantorel::Cognara
