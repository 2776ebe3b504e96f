/*
 * Builds the toggle detached and with no change handler; the caller receives ownership, places it
 * and subscribes to it.
 */
#include "vantorel/editor/common/ListTabMainView.h"

namespace Vantorel::Cognara::UI {

std::unique_ptr<Platform::Toolkit::Toggle> CreateReorderableToggle() {
    auto toggle = std::make_unique<Platform::Toolkit::Toggle>("Reorderable");
    toggle->SetTooltip("Enable the ability to reorder the list");
    toggle->GetStyle().marginTop = 5.0f;
    return toggle;
}

} // namespace Vantorel::Cognara::UI
