#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/BaseView.h"

#include <array>
#include <string_view>

namespace Vantorel::Common::UI {

/// A drop-down of the fifteen curve presets and an "Apply" button that hands out the chosen one.
/// It has no template. Make it with CreateView.
class InfluenceCurvePresetView final : public BaseView {
public:
    struct Preset {
        std::string_view text;
        InfluenceCurve curve;
    };
    /// The presets as the drop-down lists them, in order.
    static const std::array<Preset, 15>& GetPresets();

    InfluenceCurvePresetView();

    /// Lets templates name the type "InfluenceCurvePresetView".
    static void RegisterElementType();
    [[nodiscard]] std::string_view GetTypeName() const override { return "InfluenceCurvePresetView"; }

    /// Raised by "Apply" with the curve of the chosen preset.
    [[nodiscard]] Platform::Event<const InfluenceCurve&>& PresetApplied() { return presetApplied_; }

    /// Keeps the layout as it is in every editor: the drop-down's choices open over the view, so no
    /// room is kept below the presets, and the graph follows them directly.
    void UpdateView(bool isRuntimeUI);

    [[nodiscard]] Platform::Toolkit::DropdownField& GetPresetField() const { return *presetField_; }
    [[nodiscard]] Platform::Toolkit::Button& GetApplyButton() const { return *applyButton_; }

private:
    void ApplySelectedPreset();

    Platform::Toolkit::Button* applyButton_ = nullptr;
    Platform::Toolkit::DropdownField* presetField_ = nullptr;
    Platform::Event<const InfluenceCurve&> presetApplied_;
    Platform::Subscription applyClicked_;
};

} // namespace Vantorel::Common::UI
