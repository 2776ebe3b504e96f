/*
 * Assembles small pieces of the detail panes from toolkit elements. Each function hands a new
 * element to its parent, which owns it, and returns a plain reference to the control inside, so
 * that reference is good only as long as the element lives.
 */
#include "vantorel/editor/common/DetailPanes.h"

#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/ui/fields/ValueField.h"
#include "vantorel/ui/views/BaseView.h"

#include <memory>
#include <utility>

namespace Vantorel::Cognara::UI {

namespace {
constexpr float EditButtonWidth = 100.0f;
} // namespace

Platform::Toolkit::Button& AddEditButton(Platform::Toolkit::Element& parent, float leftMargin) {
    auto& row = parent.Add(std::make_unique<Platform::Toolkit::Element>());
    row.GetStyle().flexDirection = Platform::Toolkit::FlexDirection::Row;
    // Centring works within the row, after its left margin: if the row fills a 400 pixel wide
    // parent and the margin is 40, the row is 360 wide and the button spans 170 to 270.
    row.GetStyle().justifyContent = Platform::Toolkit::Align::Center;
    row.GetStyle().marginTop = 20.0f;
    row.GetStyle().marginLeft = leftMargin;
    auto& button = row.Add(std::make_unique<Platform::Toolkit::Button>("Edit"));
    button.GetStyle().width = EditButtonWidth;
    return button;
}

Platform::Toolkit::TextField& AddReadOnlyTextField(Platform::Toolkit::Element& parent, std::string label) {
    auto& field = parent.Add(std::make_unique<Platform::Toolkit::TextField>(std::move(label)));
    field.SetEnabled(false);
    return field;
}

Platform::Toolkit::FloatField& AddNormalizedInputField(Platform::Toolkit::Element& parent) {
    // Takes its length limit from ValueField, so a change of that constant carries over to this
    // field.
    auto& field = parent.Add(std::make_unique<Platform::Toolkit::FloatField>(
        "Normalized Input", Common::UI::ValueField::MaxLength));
    field.SetEnabled(false);
    return field;
}

Common::UI::InfluenceCurveGraphView& AddResponseCurveGraph(Platform::Toolkit::Element& parent) {
    auto& foldout = parent.Add(std::make_unique<Platform::Toolkit::Foldout>("Response Curve"));
    // Set on the foldout's content, not on the foldout, so the alignment applies to what is folded
    // away.
    foldout.GetContent().GetStyle().alignItems = Platform::Toolkit::Align::Center;
    return foldout.Add(Common::UI::CreateView<Common::UI::InfluenceCurveGraphView>());
}

} // namespace Vantorel::Cognara::UI
