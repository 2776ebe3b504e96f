#pragma once

namespace Vantorel::Common::UI {

/// Adds the view framework's and the editor's compiled-in templates and style sheets to the
/// toolkit's resources. Every view that loads a template calls it; only the first call does anything.
void EnsureLoomworkResources();

} // namespace Vantorel::Common::UI
