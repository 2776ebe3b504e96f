#include "vantorel/ui/LoomworkResources.h"

namespace Vantorel::Platform::Toolkit {
// Generated from the resource folder at build time.
void AddLoomworkResources();
} // namespace Vantorel::Platform::Toolkit

namespace Vantorel::Common::UI {

void EnsureLoomworkResources() {
    static const bool added = [] {
        Platform::Toolkit::AddLoomworkResources();
        return true;
    }();
    (void)added;
}

} // namespace Vantorel::Common::UI
