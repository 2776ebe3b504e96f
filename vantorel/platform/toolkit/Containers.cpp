#include "vantorel/platform/toolkit/Containers.h"

#include "vantorel/platform/toolkit/DeliveryScope.h"

#include <algorithm>

namespace Vantorel::Platform::Toolkit {

namespace {

std::optional<bool> ReadBool(std::string_view value) {
    if (value == "true" || value == "True") {
        return true;
    }
    if (value == "false" || value == "False") {
        return false;
    }
    return std::nullopt;
}

} // namespace

bool GroupBox::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        SetText(std::string(value));
        return true;
    }
    return Element::ApplyAttribute(name, value);
}

// Foldout: open at first, its body is the input area of the field.

Foldout::Foldout(std::string text)
    : BaseField<bool>(std::move(text), nullptr, true) {
    GetContent().AddClass("foldout-content"); // open: its display is left to the style sheets
}

void Foldout::OnValueSet() {
    // Open leaves the display to the style sheets; closed takes the body out of the layout.
    if (GetValue()) {
        GetContent().GetStyle().display.reset();
    } else {
        GetContent().GetStyle().display = Display::None;
    }
}

bool Foldout::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        SetText(std::string(value));
        return true;
    }
    if (name == "value") {
        std::optional<bool> open = ReadBool(value);
        if (open) {
            SetValueWithoutNotify(*open);
        }
        return open.has_value();
    }
    return BaseField<bool>::ApplyAttribute(name, value);
}

// The content area is made in the body: until it exists, Add puts children on the view itself.
ScrollView::ScrollView() {
    content_ = &Add(std::make_unique<Element>("content"));
    content_->AddClass("scroll-view-content");
}

bool Tab::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "label") {
        SetLabel(std::string(value));
        return true;
    }
    return Element::ApplyAttribute(name, value);
}

// Tab view: the active tab is whichever was activated last while it is still a child, else the
// first tab.

Tab* TabView::GetActiveTab() const {
    Tab* active = active_.Get();
    if (active != nullptr && active->GetParent() == this) {
        return active;
    }
    for (std::size_t index = 0; index < GetChildCount(); ++index) {
        if (auto* tab = dynamic_cast<Tab*>(&GetChild(index))) {
            return tab;
        }
    }
    return nullptr;
}

void TabView::Activate(Tab& tab) {
    if (tab.GetParent() != this || GetActiveTab() == &tab) {
        return;
    }
    active_ = Handle<Tab>(&tab);
    DeliveryScope scope;
    activeTabChanged_.Raise(tab);
}

// Split view.

TwoPaneSplitView::TwoPaneSplitView(std::size_t fixedPaneIndex, float fixedPaneInitialDimension,
                                   SplitOrientation orientation)
    : fixedPaneIndex_(fixedPaneIndex)
    , fixedPaneInitialDimension_(std::max(0.0f, fixedPaneInitialDimension))
    , fixedPaneDimension_(fixedPaneInitialDimension_)
    , orientation_(orientation) {
}

void TwoPaneSplitView::SetFixedPaneInitialDimension(float dimension) {
    fixedPaneInitialDimension_ = std::max(0.0f, dimension);
    fixedPaneDimension_ = fixedPaneInitialDimension_;
    if (Element* pane = GetFixedPane()) {
        (orientation_ == SplitOrientation::Horizontal ? pane->GetStyle().width : pane->GetStyle().height) =
            fixedPaneDimension_;
    }
}

Element* TwoPaneSplitView::GetFixedPane() const {
    if (GetChildCount() < 2) {
        return nullptr;
    }
    return &GetChild(std::min<std::size_t>(fixedPaneIndex_, 1));
}

void TwoPaneSplitView::DragDivider(float pixels) {
    Element* pane = GetFixedPane();
    if (pane == nullptr || !IsEnabledInHierarchy()) {
        return;
    }
    const bool horizontal = orientation_ == SplitOrientation::Horizontal;
    // The divider sits after the first pane: dragging it right or down grows the first, shrinks the second.
    const float grown = fixedPaneIndex_ == 0 ? pixels : -pixels;
    const Style paneStyle = pane->ResolveStyle();
    const float minimum =
        std::max(0.0f, (horizontal ? paneStyle.minWidth : paneStyle.minHeight).value_or(0.0f));
    fixedPaneDimension_ = std::max(minimum, fixedPaneDimension_ + grown);
    (horizontal ? pane->GetStyle().width : pane->GetStyle().height) = fixedPaneDimension_;
}

} // namespace Vantorel::Platform::Toolkit
