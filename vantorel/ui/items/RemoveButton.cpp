#include "vantorel/ui/items/RemoveButton.h"

#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/LoomworkResourcePaths.h"

#include <algorithm>
#include <string>

namespace Vantorel::Common::UI {

namespace {

// A cross in the middle of the button, half its smaller side across, in the text colour.
void PaintCross(Platform::Toolkit::Painter2D& painter, const Platform::Toolkit::Rect& box) {
    const float half = std::min(box.width, box.height) * 0.25f;
    const Platform::Vector2 centre{box.width * 0.5f, box.height * 0.5f};
    painter.SetStrokeColor(Platform::Color::White());
    painter.SetLineWidth(1.5f);
    painter.SetLineCap(Platform::Toolkit::LineCap::Round);
    painter.BeginPath();
    painter.MoveTo({centre.x - half, centre.y - half});
    painter.LineTo({centre.x + half, centre.y + half});
    painter.MoveTo({centre.x + half, centre.y - half});
    painter.LineTo({centre.x - half, centre.y + half});
    painter.Stroke();
}

} // namespace

RemoveButton::RemoveButton() {
    SetPaint(&PaintCross);
}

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
