#include "vantorel/ui/items/RemoveButton.h"

#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/LoomworkResourcePaths.h"

#include <string>

namespace Vantorel::Common::UI {

void RemoveButton::RegisterElementType() {
    Platform::Toolkit::ElementTypes::Register<RemoveButton>(std::string(TypeName));
}

void RemoveButton::UpdateView(bool /*isRuntimeUI*/) {
    if (styleSheetsLoaded_) {
        return;
    }
    styleSheetsLoaded_ = true;
    LoadStyleSheet(LoomworkResourcePaths::RemoveButton_Light_Runtime);
    AddClass(StyleClass);
}

void RemoveButton::LoadStyleSheet(std::string_view styleSheetPath) {
    AddStyleSheetFromPath(*this, styleSheetPath);
}

} // namespace Vantorel::Common::UI
