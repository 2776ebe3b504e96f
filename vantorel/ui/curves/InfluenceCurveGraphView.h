#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/curves/InfluenceCurveGraph.h"
#include "vantorel/ui/views/BaseView.h"

#include <string_view>

namespace Vantorel::Common::UI {

/// A live graph of an influence curve with a marker on the curve at the current input, and two
/// labels with the input and its score. Its template holds the curve layer "InfluenceCurveView",
/// the input layer "InputView" over it, and the labels "InputValueLabel" and "ScoreValueLabel";
/// an element missing from the template is left out.
///
/// Bindable properties: "InfluenceCurve" and "Input" (float). Make it with CreateView.
class InfluenceCurveGraphView final : public BaseView {
public:
    InfluenceCurveGraphView();

    /// Lets templates name the type "InfluenceCurveGraphView".
    static void RegisterElementType();
    [[nodiscard]] std::string_view GetTypeName() const override { return "InfluenceCurveGraphView"; }

    [[nodiscard]] float GetInput() const { return input_; }
    /// Nothing for a value within 1e-5 of the current one; otherwise moves the marker and updates the
    /// labels.
    void SetInput(float input);
    [[nodiscard]] const InfluenceCurve& GetInfluenceCurve() const { return influenceCurve_; }
    /// Nothing for a curve equal to the current one (within the curve's tolerance); otherwise redraws
    /// both layers and updates the labels.
    void SetInfluenceCurve(const InfluenceCurve& influenceCurve);
    [[nodiscard]] float CalculateScore(float input) const;

    /// Ask the toolkit to draw that layer again.
    void RepaintInputView();
    void RepaintInfluenceCurveView();

    [[nodiscard]] const InfluenceCurveGraph& GetGraph() const { return graph_; }
    /// The template's elements, null when missing.
    [[nodiscard]] Platform::Toolkit::Element* GetInfluenceCurveView() const { return influenceCurveView_; }
    [[nodiscard]] Platform::Toolkit::Element* GetInputView() const { return inputView_; }
    [[nodiscard]] Platform::Toolkit::Label* GetInputLabel() const { return inputLabel_; }
    [[nodiscard]] Platform::Toolkit::Label* GetScoreLabel() const { return scoreLabel_; }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Platform::Value& value) override;
    bool SetPropertyWithoutNotify(std::string_view name, const Platform::Value& value) override;

protected:
    void OnLoadVisualAssetSuccess() override;

private:
    bool WriteProperty(std::string_view name, const Platform::Value& value, bool notify);
    void UpdateLabels();
    // The resolved size of the curve layer, which both layers are drawn in.
    [[nodiscard]] Platform::Vector2 GetLayerSize() const;

    float input_ = 0.0f;
    InfluenceCurve influenceCurve_;
    InfluenceCurveGraph graph_;
    Platform::Toolkit::Label* inputLabel_ = nullptr;
    Platform::Toolkit::Label* scoreLabel_ = nullptr;
    Platform::Toolkit::Element* influenceCurveView_ = nullptr;
    Platform::Toolkit::Element* inputView_ = nullptr;
};

} // namespace Vantorel::Common::UI
