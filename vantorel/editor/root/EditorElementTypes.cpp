#include "vantorel/editor/root/EditorElementTypes.h"

#include "vantorel/ui/views/BaseView.h"

namespace Vantorel::Cognara::UI {

void EnsureEditorElementTypes() {
    static const bool ready = [] {
        Common::UI::EnsureViewResources();
        // Each tab whose templates name its views by type registers them here.
        return true;
    }();
    (void)ready;
}

} // namespace Vantorel::Cognara::UI
