/*
 * Keeps one curve value and the controls that edit it in step. An edited part writes its member
 * into the field's value through a binding; the value's change event then runs UpdateView, which
 * refreshes the graph and the parts. Commits travel apart from value changes: presets, type
 * choices and finished parameter edits end in RaiseInputApplied. Loading the template finds the
 * parts and wires both paths; a missing part stays null, so the pointers are tested before use.
 */
#include "vantorel/ui/curves/InfluenceCurveField.h"

#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"
#include "vantorel/ui/curves/InfluenceCurvePresetView.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/LoomworkResourcePaths.h"

#include <memory>
#include <utility>

namespace Vantorel::Common::UI {

using Platform::Value;
using Platform::Toolkit::BindingMode;
using Platform::Toolkit::ChangeEvent;
using Platform::Toolkit::DataBinding;
using Platform::Toolkit::Element;
using Platform::Toolkit::EnumField;
using Platform::Toolkit::FloatField;
using Platform::Toolkit::PropertyPath;
using Platform::Toolkit::UpdateTrigger;

InfluenceCurveField::InfluenceCurveField()
    : InfluenceCurveField(std::string()) {
}

InfluenceCurveField::InfluenceCurveField(std::string label)
    : CustomField<InfluenceCurve>(std::move(label), std::string(LoomworkResourcePaths::InfluenceCurveField)) {
}

InfluenceCurveField::~InfluenceCurveField() = default;

void InfluenceCurveField::RegisterElementType() {
    Platform::Toolkit::ElementTypes::Register(
        "InfluenceCurveField",
        [](const Platform::Toolkit::TemplateAttributes&) { return CreateView<InfluenceCurveField>(); });
}

// Parts are looked up by type or by name, so renaming one in the template leaves its pointer null
// and that parameter without an editor, while the rest still works.
void InfluenceCurveField::OnVisualAssetLoaded() {
    Element& input = GetContentContainer();
    presetView_ = input.Query<InfluenceCurvePresetView>();
    if (presetView_ != nullptr) {
        subscriptions_.push_back(presetView_->PresetApplied().Subscribe(
            [this](const InfluenceCurve& preset) { ApplyPreset(preset); }));
    }
    graphView_ = input.Query<InfluenceCurveGraphView>();
    typeField_ = input.Query<EnumField>("TypeField");
    slopeField_ = input.Query<FloatField>("SlopeField");
    exponentField_ = input.Query<FloatField>("ExponentField");
    xShiftField_ = input.Query<FloatField>("XShiftField");
    yShiftField_ = input.Query<FloatField>("YShiftField");

    BindPart(typeField_, "Type");
    BindPart(slopeField_, "Slope");
    BindPart(exponentField_, "Exponent");
    BindPart(xShiftField_, "XShift");
    BindPart(yShiftField_, "YShift");

    // Picking a type is a finished edit and commits on the value change itself, unlike the float
    // parts below, whose value can change many times during one drag.
    if (typeField_ != nullptr) {
        subscriptions_.push_back(typeField_->ValueChanged().Subscribe(
            [this](const ChangeEvent<std::int64_t>& change) { ApplyType(change.newValue); }));
    }
    for (FloatField* part : {slopeField_, exponentField_, xShiftField_, yShiftField_}) {
        CommitOnApply(part);
    }
    subscriptions_.push_back(ValueChanged().Subscribe(
        [this](const ChangeEvent<InfluenceCurve>& change) { UpdateView(change.newValue); }));
}

// The part writes one member of this field's value: its source is the field itself under "value".
void InfluenceCurveField::BindPart(Element* part, std::string_view member) {
    if (part == nullptr) {
        return;
    }
    part->SetDataSource(this);
    // Member names resolve below this path, so the slope part writes the Slope of this field's
    // value. The binding runs towards the source alone, which is why UpdateView has to fill the
    // parts by hand.
    part->SetDataSourcePath(PropertyPath("value"));
    part->SetBinding("value", std::make_unique<DataBinding>(member, BindingMode::ToSource,
                                                            UpdateTrigger::OnSourceChanged));
}

void InfluenceCurveField::CommitOnApply(FloatField* part) {
    if (part != nullptr) {
        commits_.push_back(
            FieldExtension::RegisterInputAppliedCallback(*part, [this] { RaiseInputApplied(); }));
    }
}

void InfluenceCurveField::ApplyPreset(const InfluenceCurve& preset) {
    if (preset == GetValue()) {
        return;
    }
    // The value is set before the commit is raised, so a listener that reads the field then finds
    // the new curve.
    SetValue(preset);
    RaiseInputApplied();
}

void InfluenceCurveField::ApplyType(std::int64_t type) {
    // While UpdateView fills the parts, a change of the type field echoes the value and is not a
    // user's choice, so it must neither write nor commit.
    if (updatingView_) {
        return;
    }
    // Replaces the type in a copy of the whole curve, so the commit does not depend on whether the
    // type field's binding has written yet.
    InfluenceCurve curve = GetValue();
    curve.type = static_cast<InfluenceCurveType>(type);
    SetValue(curve);
    RaiseInputApplied();
}

void InfluenceCurveField::UpdateView(const InfluenceCurve& influenceCurve) {
    if (graphView_ != nullptr) {
        graphView_->SetInfluenceCurve(influenceCurve);
    }
    // With change notification, so the parts' own listeners hear it; the bindings write back what the
    // value holds already.
    const bool wasUpdating = std::exchange(updatingView_, true);
    if (typeField_ != nullptr) {
        typeField_->SetValue(static_cast<std::int64_t>(influenceCurve.type));
    }
    if (slopeField_ != nullptr) {
        slopeField_->SetValue(influenceCurve.slope);
    }
    if (exponentField_ != nullptr) {
        exponentField_->SetValue(influenceCurve.exponent);
    }
    if (xShiftField_ != nullptr) {
        xShiftField_->SetValue(influenceCurve.xShift);
    }
    if (yShiftField_ != nullptr) {
        yShiftField_->SetValue(influenceCurve.yShift);
    }
    // Puts back the earlier flag instead of false: if a part's listener changes the value,
    // UpdateView runs nested, and the outer call still needs the guard for the parts it has yet to
    // fill.
    updatingView_ = wasUpdating;
}

void InfluenceCurveField::UpdateView(bool isRuntimeUI) {
    if (presetView_ != nullptr) {
        presetView_->UpdateView(isRuntimeUI);
    }
}

void InfluenceCurveField::RaiseInputApplied() {
    inputApplied_.Raise();
}

float InfluenceCurveField::GetInput() const {
    return graphView_ != nullptr ? graphView_->GetInput() : 0.0f;
}

void InfluenceCurveField::SetInput(float input) {
    if (graphView_ != nullptr) {
        graphView_->SetInput(input);
    }
}

Value InfluenceCurveField::GetProperty(std::string_view name) const {
    return name == "Input" ? Value::From(GetInput()) : CustomField<InfluenceCurve>::GetProperty(name);
}

bool InfluenceCurveField::SetProperty(std::string_view name, const Value& value) {
    return WriteInput(name, value) || CustomField<InfluenceCurve>::SetProperty(name, value);
}

bool InfluenceCurveField::SetPropertyWithoutNotify(std::string_view name, const Value& value) {
    return WriteInput(name, value) || CustomField<InfluenceCurve>::SetPropertyWithoutNotify(name, value);
}

// The input is shown, never edited here: no one listens for its changes.
bool InfluenceCurveField::WriteInput(std::string_view name, const Value& value) {
    // A value under "Input" that holds no float counts as not handled and goes on to the base
    // class. A float is reported as written even without a graph, where SetInput does nothing.
    const float* input = name == "Input" ? value.TryGet<float>() : nullptr;
    if (input != nullptr) {
        SetInput(*input);
    }
    return input != nullptr;
}

} // namespace Vantorel::Common::UI
