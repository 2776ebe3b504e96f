/*
 * Holds a curve and an input, and shows them as two painted layers and two labels. A setter stores
 * the new state, marks the layers that depend on it for repaint and rewrites the labels; the
 * drawing itself happens later, in the paint callbacks, which read the state as it is then.
 * Property writes go through the same setters and add a change notice when one is wanted and the
 * stored value really changed.
 */
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"

#include "vantorel/common/curves/InfluenceCurveUtils.h"
#include "vantorel/common/math/MathUtils.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/LoomworkResourcePaths.h"

#include <string>

namespace Vantorel::Common::UI {

using Platform::Value;
using Platform::Vector2;
using Platform::Toolkit::Element;
using Platform::Toolkit::Label;
using Platform::Toolkit::Painter2D;
using Platform::Toolkit::Rect;

InfluenceCurveGraphView::InfluenceCurveGraphView()
    : BaseView(std::string(LoomworkResourcePaths::InfluenceCurveGraphView)) {
}

void InfluenceCurveGraphView::RegisterElementType() {
    Platform::Toolkit::ElementTypes::Register(
        "InfluenceCurveGraphView",
        [](const Platform::Toolkit::TemplateAttributes&) { return CreateView<InfluenceCurveGraphView>(); });
}

void InfluenceCurveGraphView::OnLoadVisualAssetSuccess() {
    BaseView::OnLoadVisualAssetSuccess();
    influenceCurveView_ = Query("InfluenceCurveView");
    if (influenceCurveView_ != nullptr) {
        // The callback captures this and reads the members at paint time, so later changes need
        // just a repaint. The background colour below, in contrast, is copied into the style once.
        influenceCurveView_->SetPaint([this](Painter2D& painter, const Rect&) {
            graph_.DrawCurveLayer(painter, influenceCurve_, GetLayerSize());
        });
        influenceCurveView_->GetStyle().backgroundColor = graph_.curveViewBackgroundColor;
    }
    inputView_ = Query("InputView");
    if (inputView_ != nullptr) {
        inputView_->SetPaint([this](Painter2D& painter, const Rect&) {
            graph_.DrawInputLayer(painter, influenceCurve_, input_, GetLayerSize());
        });
        inputView_->GetStyle().backgroundColor = graph_.inputViewBackgroundColor;
    }
    inputLabel_ = Query<Label>("InputValueLabel");
    scoreLabel_ = Query<Label>("ScoreValueLabel");
    // The setters skip labels that are still null, so an input or curve set before the template
    // loaded gets its text here.
    UpdateLabels();
}

void InfluenceCurveGraphView::SetInput(float input) {
    // A change within the tolerance is dropped whole: the stored input keeps its old value and
    // nothing is repainted. The curve layer is left alone in either case, as it does not depend on
    // the input.
    if (MathUtils::NearlyEqual(input, input_)) {
        return;
    }
    input_ = input;
    RepaintInputView();
    UpdateLabels();
}

void InfluenceCurveGraphView::SetInfluenceCurve(const InfluenceCurve& influenceCurve) {
    if (influenceCurve == influenceCurve_) {
        return;
    }
    influenceCurve_ = influenceCurve;
    RepaintInfluenceCurveView();
    // The marker sits on the curve, so a new curve moves it even though the input stays the same.
    RepaintInputView();
    UpdateLabels();
}

// The score is not cut to the graph's range here, so the label can show a score beyond it while
// the marker is held at the edge.
float InfluenceCurveGraphView::CalculateScore(float input) const {
    return InfluenceCurveUtils::Evaluate(input, influenceCurve_);
}

void InfluenceCurveGraphView::RepaintInputView() {
    if (inputView_ != nullptr) {
        inputView_->MarkDirtyRepaint();
    }
}

void InfluenceCurveGraphView::RepaintInfluenceCurveView() {
    if (influenceCurveView_ != nullptr) {
        influenceCurveView_->MarkDirtyRepaint();
    }
}

void InfluenceCurveGraphView::UpdateLabels() {
    if (inputLabel_ != nullptr) {
        inputLabel_->SetText(InfluenceCurveGraph::FormatLabel(input_));
    }
    if (scoreLabel_ != nullptr) {
        scoreLabel_->SetText(InfluenceCurveGraph::FormatLabel(CalculateScore(input_)));
    }
}

// Both layers take their size from the curve's element, so the marker and the curve share one
// mapping.
Vector2 InfluenceCurveGraphView::GetLayerSize() const {
    if (influenceCurveView_ == nullptr) {
        return {};
    }
    const Rect& layout = influenceCurveView_->GetLayout();
    return {layout.width, layout.height};
}

Value InfluenceCurveGraphView::GetProperty(std::string_view name) const {
    if (name == "Input") {
        return Value::From(input_);
    }
    if (name == "InfluenceCurve") {
        return Value::From(influenceCurve_);
    }
    return BaseView::GetProperty(name);
}

bool InfluenceCurveGraphView::SetProperty(std::string_view name, const Value& value) {
    return WriteProperty(name, value, true) || BaseView::SetProperty(name, value);
}

bool InfluenceCurveGraphView::SetPropertyWithoutNotify(std::string_view name, const Value& value) {
    return WriteProperty(name, value, false) || BaseView::SetPropertyWithoutNotify(name, value);
}

bool InfluenceCurveGraphView::WriteProperty(std::string_view name, const Value& value, bool notify) {
    if (name == "Input") {
        if (const float* input = value.TryGet<float>()) {
            const float previous = input_;
            SetInput(*input);
            // Compares with the stored input, not the one passed in, because SetInput may have
            // dropped the change as too small; no notice is raised then.
            if (notify && input_ != previous) {
                BindablePropertyChanged().Raise("Input");
            }
            return true;
        }
    } else if (name == "InfluenceCurve") {
        if (const InfluenceCurve* curve = value.TryGet<InfluenceCurve>()) {
            const InfluenceCurve previous = influenceCurve_;
            SetInfluenceCurve(*curve);
            if (notify && !(influenceCurve_ == previous)) {
                BindablePropertyChanged().Raise("InfluenceCurve");
            }
            return true;
        }
    }
    // False means an unknown name or a value of the wrong type, and the callers then try the base
    // class. A write that changed nothing has already returned true, since it was handled.
    return false;
}

} // namespace Vantorel::Common::UI
