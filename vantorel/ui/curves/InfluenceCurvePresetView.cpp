/*
 * Offers a fixed table of named influence curves through a drop-down and a button. The constructor
 * fills the drop-down with the table's texts, and a click on the button turns the selected text
 * back into its table entry and raises that entry's curve to the subscribers. The text is the only
 * link between the two controls and the table, so both sides must read the same table.
 */
#include "vantorel/ui/curves/InfluenceCurvePresetView.h"

#include "vantorel/platform/toolkit/Templates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {

using Platform::Toolkit::Align;
using Platform::Toolkit::Button;
using Platform::Toolkit::DropdownField;

const std::array<InfluenceCurvePresetView::Preset, 15>& InfluenceCurvePresetView::GetPresets() {
    // Built at compile time and shared by all views. The texts are views of string literals, so
    // they stay valid for the whole program. With fewer entries than the array's size the rest
    // would be filled with default presets and still compile.
    static constexpr std::array<Preset, 15> presets{{
        {"Basic Linear", InfluenceCurve::BasicLinear()},
        {"Inverse Linear", InfluenceCurve::InverseLinear()},
        {"Constant", InfluenceCurve::Constant()},
        {"Basic logistic", InfluenceCurve::BasicLogistic()},
        {"Inverse logistic", InfluenceCurve::InverseLogistic()},
        {"Basic logit", InfluenceCurve::BasicLogit()},
        {"Inverse logit", InfluenceCurve::InverseLogit()},
        {"Basic quadric lower left", InfluenceCurve::BasicQuadricLowerLeft()},
        {"Basic quadric lower right", InfluenceCurve::BasicQuadricLowerRight()},
        {"Basic quadric upper left", InfluenceCurve::BasicQuadricUpperLeft()},
        {"Basic quadric upper right", InfluenceCurve::BasicQuadricUpperRight()},
        {"Basic sine", InfluenceCurve::BasicSine()},
        {"Inverse sine", InfluenceCurve::InverseSine()},
        {"Basic bell curve", InfluenceCurve::BasicBellCurve()},
        {"Inverse bell curve", InfluenceCurve::InverseBellCurve()},
    }};
    return presets;
}

InfluenceCurvePresetView::InfluenceCurvePresetView()
    : BaseView({}) {
    GetStyle().alignItems = Align::Center;

    std::vector<std::string> texts;
    for (const Preset& preset : GetPresets()) {
        texts.emplace_back(preset.text);
    }
    // Copied out in its own statement, because the next one moves the list away. The drop-down so
    // starts at "Basic Linear", and Apply gives that curve even before a choice is made.
    std::string first = texts.front();
    presetField_ = &Add(std::make_unique<DropdownField>(std::string(), std::move(texts), std::move(first)));
    presetField_->GetStyle().minWidth = 200.0f;

    applyButton_ = &Add(std::make_unique<Button>("Apply"));
    applyButton_->GetStyle().marginTop = 5.0f;
    // The callback captures this view, so the subscription is kept in a member and ends with it.
    applyClicked_ = applyButton_->Clicked().Subscribe([this] { ApplySelectedPreset(); });
}

void InfluenceCurvePresetView::RegisterElementType() {
    Platform::Toolkit::ElementTypes::Register(
        "InfluenceCurvePresetView",
        [](const Platform::Toolkit::TemplateAttributes&) { return CreateView<InfluenceCurvePresetView>(); });
}

// A bottom margin kept for the in-game editor would stand as an empty band between the presets and
// the graph laid out after them: the drop-down draws its choices over the view and needs no room.
void InfluenceCurvePresetView::UpdateView([[maybe_unused]] bool isRuntimeUI) {
}

void InfluenceCurvePresetView::ApplySelectedPreset() {
    const auto& presets = GetPresets();
    const std::string& selected = presetField_->GetValue();
    // An exact comparison of texts. If two presets shared a text, the first would be taken for
    // both; a selection that matches none raises nothing.
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&selected](const Preset& preset) { return preset.text == selected; });
    if (found != presets.end()) {
        presetApplied_.Raise(found->curve);
    }
}

} // namespace Vantorel::Common::UI
