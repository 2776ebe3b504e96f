#pragma once

#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/ElementEvents.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Vantorel::Platform::Toolkit {
class TemplateAsset;
}

namespace Vantorel::Common::UI {

/// The input area of a custom field: named "VisualInput", transparent to the mouse (what lies in it
/// takes the clicks), its children in a row.
class CustomFieldInput final : public Platform::Toolkit::Element {
public:
    static constexpr std::string_view VisualInputName = "VisualInput";

    CustomFieldInput();
    [[nodiscard]] std::string_view GetTypeName() const override { return "CustomFieldInput"; }
};

/// The non-template part of CustomField.
class CustomFieldTemplate {
public:
    CustomFieldTemplate() = delete;

    /// The element named "VisualInput" in `field` (the field itself included), or null.
    [[nodiscard]] static Platform::Toolkit::Element* FindVisualInput(Platform::Toolkit::Element& field);
    /// Clones the template at `path` into `visualInput` and gives it; null, with nothing cloned, for an
    /// empty path or a path without a template.
    static const Platform::Toolkit::TemplateAsset* Load(Platform::Toolkit::Element* visualInput,
                                                        std::string_view path);
};

/// A labelled field of `TValueType` whose input area comes from a template. Children added to the
/// field (by Add or Insert, or by a template) go into the input area.
///
/// Built in two phases, so that OnVisualAssetLoaded reaches the most-derived class: construct, then
/// Initialize() once before anyone else sees the field. Overrides of OnVisualAssetLoaded see the
/// members that the derived class initialises in their declarations, and its constructor body has
/// run as well.
template <class TValueType>
class CustomField : public Platform::Toolkit::BaseField<TValueType> {
    using Base = Platform::Toolkit::BaseField<TValueType>;

public:
    /// Loads the template into the input area and runs OnVisualAssetLoaded when there is one, then
    /// follows the field's panel. Only the first call does anything.
    void Initialize() {
        if (initialized_) {
            return;
        }
        initialized_ = true;
        LoadVisualAsset(visualAssetPath_);
        attached_ = this->AttachedToPanel().Subscribe(
            [this](const Platform::Toolkit::PanelEvent& event) { OnAttachToPanel(event); });
        detached_ = this->DetachedFromPanel().Subscribe(
            [this](const Platform::Toolkit::PanelEvent& event) { OnDetachFromPanel(event); });
    }
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    /// The input area, or null when the input element given has no "VisualInput".
    [[nodiscard]] Platform::Toolkit::Element* GetVisualInput() const { return visualInput_; }
    /// The template cloned into the input area, or null.
    [[nodiscard]] const Platform::Toolkit::TemplateAsset* GetVisualAsset() const { return visualAsset_; }

    [[nodiscard]] Platform::Toolkit::Element& GetContentContainer() override {
        return visualInput_ != nullptr ? *visualInput_ : Base::GetContentContainer();
    }
    /// Add and Insert put children into the input area as well; the label and the input area that
    /// the field builds in its constructor stay its own.
    [[nodiscard]] Platform::Toolkit::Element& GetChildTarget() override {
        return visualInput_ != nullptr ? *visualInput_ : Base::GetChildTarget();
    }

protected:
    /// A new CustomFieldInput is the input area.
    CustomField(std::string label, std::string visualAssetPath)
        : CustomField(std::move(label), std::make_unique<CustomFieldInput>(), std::move(visualAssetPath)) {}
    /// `input` is, or holds, the element named "VisualInput".
    CustomField(std::string label, std::unique_ptr<Platform::Toolkit::Element> input,
                std::string visualAssetPath)
        : Base(std::move(label), std::move(input))
        , visualAssetPath_(std::move(visualAssetPath)) {
        visualInput_ = CustomFieldTemplate::FindVisualInput(this->GetInputElement());
    }

    /// Runs once the template is in the input area; not at all without one.
    virtual void OnVisualAssetLoaded() {}
    virtual void OnAttachToPanel(const Platform::Toolkit::PanelEvent& /*event*/) {}
    virtual void OnDetachFromPanel(const Platform::Toolkit::PanelEvent& /*event*/) {}

    void LoadVisualAsset(std::string_view path) {
        visualAsset_ = CustomFieldTemplate::Load(visualInput_, path);
        if (visualAsset_ != nullptr) {
            OnVisualAssetLoaded();
        }
    }

private:
    std::string visualAssetPath_;
    Platform::Toolkit::Element* visualInput_ = nullptr;
    const Platform::Toolkit::TemplateAsset* visualAsset_ = nullptr;
    bool initialized_ = false;
    Platform::Subscription attached_;
    Platform::Subscription detached_;
};

} // namespace Vantorel::Common::UI
