#include "vantorel/editor/root/EditorElementTypes.h"

#include "vantorel/editor/considerations/ConsiderationEditorViews.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/BaseView.h"

#include <string>

namespace Vantorel::Cognara::UI {

namespace {
// A view that a template names by type, made in both phases as every view is.
template <class TView>
void RegisterView(std::string typeName) {
    Platform::Toolkit::ElementTypes::Register(
        std::move(typeName),
        [](const Platform::Toolkit::TemplateAttributes&) { return Common::UI::CreateView<TView>(); });
}
} // namespace

void EnsureEditorElementTypes() {
    static const bool ready = [] {
        Common::UI::EnsureViewResources();
        // Each tab whose templates name its views by type registers them here.
        RegisterView<InputNormalizationViewConsiderationTab>("InputNormalizationViewConsiderationTab");
        RegisterView<ResponseCurveView>("ResponseCurveView");
        return true;
    }();
    (void)ready;
}

} // namespace Vantorel::Cognara::UI
