#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/fields/CustomField.h"
#include "vantorel/ui/fields/FieldExtension.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Common::UI {

class InfluenceCurveGraphView;
class InfluenceCurvePresetView;

/// The editor of an influence curve: a preset chooser, a live graph with a marker at the current
/// input, a type field and one float field per curve parameter. Its "value" is the curve; editing a
/// part writes that member of the value, and every change of the value shows in the parts and the
/// graph. Bindable properties: "value" and "Input" (the graph's input, float).
///
/// Make it with CreateView (or Initialize() it right after construction): the template loads then.
class InfluenceCurveField final : public CustomField<InfluenceCurve> {
public:
    InfluenceCurveField();
    explicit InfluenceCurveField(std::string label);
    ~InfluenceCurveField() override;

    /// Lets templates name the type "InfluenceCurveField".
    static void RegisterElementType();
    [[nodiscard]] std::string_view GetTypeName() const override { return "InfluenceCurveField"; }

    /// The graph's input; 0 without a graph.
    [[nodiscard]] float GetInput() const;
    void SetInput(float input);

    /// Raised when an edit is committed: a preset applied that differs from the curve, a type chosen,
    /// or a committed edit of a parameter (its text input lost the focus, or a drag on its label
    /// ended). A value set from outside commits only when its type differs from the one shown: the
    /// type field then changes, and that change commits.
    [[nodiscard]] Platform::Event<>& InputApplied() { return inputApplied_; }
    void RaiseInputApplied();

    /// Shows `influenceCurve` in the graph and the parts.
    void UpdateView(const InfluenceCurve& influenceCurve);
    /// Passes the flag to the preset view.
    void UpdateView(bool isRuntimeUI);

    /// The template's parts, null when missing.
    [[nodiscard]] InfluenceCurveGraphView* GetGraphView() const { return graphView_; }
    [[nodiscard]] InfluenceCurvePresetView* GetPresetView() const { return presetView_; }
    [[nodiscard]] Platform::Toolkit::EnumField* GetTypeField() const { return typeField_; }
    [[nodiscard]] Platform::Toolkit::FloatField* GetSlopeField() const { return slopeField_; }
    [[nodiscard]] Platform::Toolkit::FloatField* GetExponentField() const { return exponentField_; }
    [[nodiscard]] Platform::Toolkit::FloatField* GetXShiftField() const { return xShiftField_; }
    [[nodiscard]] Platform::Toolkit::FloatField* GetYShiftField() const { return yShiftField_; }

    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Platform::Value& value) override;
    bool SetPropertyWithoutNotify(std::string_view name, const Platform::Value& value) override;

protected:
    void OnVisualAssetLoaded() override;

private:
    void ApplyPreset(const InfluenceCurve& preset);
    void ApplyType(std::int64_t type);
    void BindPart(Platform::Toolkit::Element* part, std::string_view member);
    void CommitOnApply(Platform::Toolkit::FloatField* part);
    bool WriteInput(std::string_view name, const Platform::Value& value);

    Platform::Toolkit::FloatField* exponentField_ = nullptr;
    InfluenceCurveGraphView* graphView_ = nullptr;
    InfluenceCurvePresetView* presetView_ = nullptr;
    Platform::Toolkit::FloatField* slopeField_ = nullptr;
    Platform::Toolkit::EnumField* typeField_ = nullptr;
    Platform::Toolkit::FloatField* xShiftField_ = nullptr;
    Platform::Toolkit::FloatField* yShiftField_ = nullptr;
    Platform::Event<> inputApplied_;
    std::vector<Platform::Subscription> subscriptions_;
    std::vector<FieldExtension::Registration> commits_;
};

} // namespace Vantorel::Common::UI
