/*
 * Builds a view's element tree from a template and raises events when the view is shown, hidden or
 * has a property changed. The constructor only stores the path; Initialize later loads the
 * template, subscribes to the panel and geometry events and runs OnInitialize. Loading a template
 * or style sheet first makes sure that the element types and shared resources are registered.
 */
#include "vantorel/ui/views/BaseView.h"

#include "vantorel/common/models/Model.h"
#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/LoomworkResources.h"
#include "vantorel/ui/curves/InfluenceCurveField.h"
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"
#include "vantorel/ui/curves/InfluenceCurvePresetView.h"
#include "vantorel/ui/items/RemoveButton.h"
#include "vantorel/ui/views/ElementExtension.h"

namespace Vantorel::Common::UI {

using Platform::Toolkit::Resources;

void EnsureViewResources() {
    // The initialiser of a local static runs on the first call only, so repeated calls register
    // nothing twice.
    static const bool ready = [] {
        RemoveButton::RegisterElementType();
        InfluenceCurveField::RegisterElementType();
        InfluenceCurveGraphView::RegisterElementType();
        InfluenceCurvePresetView::RegisterElementType();
        EnsureLoomworkResources();
        return true;
    }();
    (void)ready;
}

void AddStyleSheetFromPath(Platform::Toolkit::Element& element, std::string_view path) {
    if (path.empty()) {
        return;
    }
    EnsureViewResources();
    // A sheet that does not load is skipped and the element keeps the styles it has.
    if (const Platform::Toolkit::StyleSheet* sheet = Resources::LoadStyleSheet(path)) {
        element.AddStyleSheet(*sheet);
    }
}

BaseView::BaseView(std::string visualAssetPath)
    : id_(NewGuid())
    , visualAssetPath_(std::move(visualAssetPath)) {
}

BaseView::~BaseView() = default;

void BaseView::Initialize() {
    if (initialized_) {
        return;
    }
    // Set before the work, so a hook that calls Initialize again returns at once. A failed load is
    // therefore not retried through here.
    initialized_ = true;
    LoadVisualAsset(visualAssetPath_);
    // The handlers run on later events, when the view is whole, so they reach the overrides.
    attached_ = AttachedToPanel().Subscribe([this](const auto& event) { OnAttachToPanel(event); });
    detached_ = DetachedFromPanel().Subscribe([this](const auto& event) { OnDetachFromPanel(event); });
    geometryChanged_ = GeometryChanged().Subscribe([this](const auto& event) { OnGeometryChanged(event); });
    // Runs after a failed template load too, so overrides cannot count on the template's elements.
    OnInitialize();
}

void BaseView::Show(bool show) {
    // The earlier state is not compared: calling Show(true) twice raises the shown event twice.
    Extensions::ElementExtension::SetDisplay(*this, show);
    if (show) {
        HandleShownEvent();
    } else {
        HandleHiddenEvent();
    }
}

// A handler may destroy the view: the hook runs only when it is still there.
void BaseView::HandleShownEvent() {
    Platform::Handle<BaseView> self(this);
    shown_.Raise();
    if (self) {
        OnShown();
    }
}

void BaseView::HandleHiddenEvent() {
    Platform::Handle<BaseView> self(this);
    hidden_.Raise();
    if (self) {
        OnHidden();
    }
}

void BaseView::Notify(std::string_view property) {
    if (propertyChanged_.HasSubscribers()) {
        propertyChanged_.Raise(*this, {std::string(property)});
    }
}

void BaseView::LoadVisualAsset(std::string_view visualAssetPath) {
    // Cloning again would add a second copy of the tree. Failures leave the flag false, so a later
    // call may still load.
    if (hasLoadedVisualAsset_) {
        return;
    }
    if (visualAssetPath.empty()) {
        OnLoadVisualAssetFailed();
        return;
    }
    EnsureViewResources();
    visualAsset_ = Resources::LoadTemplate(visualAssetPath);
    if (visualAsset_ == nullptr) {
        OnLoadVisualAssetFailed();
        return;
    }
    visualAsset_->CloneTree(*this);
    hasLoadedVisualAsset_ = true;
    OnLoadVisualAssetSuccess();
}

void BaseView::LoadStyleSheet(std::string_view styleSheetPath) {
    AddStyleSheetFromPath(*this, styleSheetPath);
}

} // namespace Vantorel::Common::UI
