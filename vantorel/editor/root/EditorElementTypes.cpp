/*
 * Ties type names used in templates to factories that build the matching editor views, so that a
 * template can name a view and the toolkit can create it. All registrations run inside the
 * initialiser of one function-local static, which makes later calls no more than a check. Each
 * class is paired with its string by hand, and the compiler does not compare them: when a view is
 * renamed, its string and the templates that use it must change together.
 */
#include "vantorel/editor/root/EditorElementTypes.h"

#include "vantorel/editor/considerations/ConsiderationEditorViews.h"
#include "vantorel/editor/decisions/DecisionEditorViews.h"
#include "vantorel/editor/intelligence/IntelligenceTabViews.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/BaseView.h"

#include <memory>
#include <string>

namespace Vantorel::Cognara::UI {

namespace {

// A view named in a template is made as every view is, in both of its construction phases.
template <class TView>
void RegisterView(std::string typeName) {
    // The factory ignores the template's attributes, so none of them reach the view through its
    // construction.
    Platform::Toolkit::ElementTypes::Register(
        std::move(typeName),
        [](const Platform::Toolkit::TemplateAttributes&) -> std::unique_ptr<Platform::Toolkit::Element> {
            return Common::UI::CreateView<TView>();
        });
}

} // namespace

void EnsureEditorElementTypes() {
    // Concurrent first callers wait for this initialiser. If it throws, the next call runs it
    // again from the top; it must not call this function itself.
    static const bool ready = [] {
        Common::UI::EnsureViewResources();
        // Each tab whose templates name its views by type registers them here.
        RegisterView<ConsiderationContainerViewDecisionTab>("ConsiderationContainerViewDecisionTab");
        RegisterView<ActionContainerViewDecisionTab>("ActionContainerViewDecisionTab");
        RegisterView<TargetFilterContainerViewDecisionTab>("TargetFilterContainerViewDecisionTab");
        RegisterView<InputNormalizationViewConsiderationTab>("InputNormalizationViewConsiderationTab");
        RegisterView<ResponseCurveView>("ResponseCurveView");
        RegisterView<CognaraView>("CognaraView");
        RegisterView<IntelligenceTabSplitView>("IntelligenceTabSplitView");
        RegisterView<DecisionMakerContainerView>("DecisionMakerContainerView");
        RegisterView<DecisionContainerViewIntelligenceTab>("DecisionContainerViewIntelligenceTab");
        RegisterView<TargetFilterContainerViewIntelligenceTab>("TargetFilterContainerViewIntelligenceTab");
        RegisterView<ActionContainerViewIntelligenceTab>("ActionContainerViewIntelligenceTab");
        RegisterView<ConsiderationContainerViewIntelligenceTab>("ConsiderationContainerViewIntelligenceTab");
        return true;
    }();
    (void)ready;
}

} // namespace Vantorel::Cognara::UI
