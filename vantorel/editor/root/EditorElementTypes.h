#pragma once

namespace Vantorel::Cognara::UI {

/// Makes the editor's templates and the element types they name by type known to the toolkit; only
/// the first call does anything.
void EnsureEditorElementTypes();

} // namespace Vantorel::Cognara::UI
