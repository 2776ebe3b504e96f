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
    const PaneExtent fixed = GetFixedPaneExtent();
    const float room = GetLaidOutRoom();
    if (room <= 0.0f) {
        fixedPaneDimension_ = std::max(fixed.minimum, fixedPaneDimension_ + grown);
    } else {
        // From the size the user sees, so that a pane drawn narrower than chosen moves at once.
        const float most = std::max(fixed.minimum, room - GetFlexiblePaneExtent().minimum);
        const float shown = std::clamp(ResolveFixedPaneDimension(room) + grown, fixed.minimum, most);
        fixedPaneDimension_ = ChosenDimensionShownAs(shown, room);
    }
    (horizontal ? pane->GetStyle().width : pane->GetStyle().height) = fixedPaneDimension_;
}

float TwoPaneSplitView::ResolveFixedPaneDimension(float room) const {
    room = std::max(0.0f, room);
    const PaneExtent fixed = GetFixedPaneExtent();
    const PaneExtent flexible = GetFlexiblePaneExtent();
    if (room >= fixed.preferred + flexible.preferred) {
        return fixed.preferred;
    }
    if (room >= fixed.minimum + flexible.minimum) {
        // Short of room, both sides give up the same share of what they may give (a split view in the
        // other pane passes its share on), so that nested panes shrink alike.
        const float shortage = fixed.preferred + flexible.preferred - room;
        const float give = (fixed.preferred - fixed.minimum) + (flexible.preferred - flexible.minimum);
        return fixed.preferred - shortage * (fixed.preferred - fixed.minimum) / give;
    }
    const float minimums = fixed.minimum + flexible.minimum;
    return minimums > 0.0f ? room * fixed.minimum / minimums : 0.0f;
}

// The inverse of ResolveFixedPaneDimension for `room`: the chosen size that is drawn as `shown`.
float TwoPaneSplitView::ChosenDimensionShownAs(float shown, float room) const {
    const float minimum = GetFixedPaneExtent().minimum;
    const PaneExtent flexible = GetFlexiblePaneExtent();
    const float spare = room - minimum - flexible.minimum; // what both may share above their minimums
    const float give = flexible.preferred - flexible.minimum;
    if (shown + flexible.preferred <= room || spare <= 0.0f || give <= 0.0f) {
        return shown;
    }
    // Shown = minimum + x * spare / (x + give), x being the chosen size above the minimum; the other
    // pane at its very minimum is reached only in the limit, so stop half a pixel short of it.
    const float above = std::min(shown - minimum, spare - 0.5f);
    return minimum + above * give / (spare - above);
}

float TwoPaneSplitView::GetMinimumDimension() const {
    return GetFixedPaneExtent().minimum + DividerThickness + GetFlexiblePaneExtent().minimum + GetPaddings();
}

float TwoPaneSplitView::GetPreferredDimension() const {
    return GetFixedPaneExtent().preferred + DividerThickness + GetFlexiblePaneExtent().preferred +
           GetPaddings();
}

namespace {

float MinimumAlong(const Style& style, SplitOrientation orientation) {
    const std::optional<float>& minimum =
        orientation == SplitOrientation::Horizontal ? style.minWidth : style.minHeight;
    return std::max(0.0f, minimum.value_or(0.0f));
}

// A split view of the same orientation that is the pane, or that the pane holds alone (a view that
// wraps one), whose sizes the pane then needs.
const TwoPaneSplitView* FindNestedSplitView(const Element& pane, SplitOrientation orientation) {
    const Element* element = &pane;
    while (element != nullptr && element->ResolveStyle().display != Display::None) {
        if (const auto* split = dynamic_cast<const TwoPaneSplitView*>(element)) {
            return split->GetOrientation() == orientation && split->GetChildCount() >= 2 ? split : nullptr;
        }
        element = element->GetChildCount() == 1 ? &element->GetChild(0) : nullptr;
    }
    return nullptr;
}

} // namespace

TwoPaneSplitView::PaneExtent TwoPaneSplitView::GetFixedPaneExtent() const {
    const Element* pane = GetFixedPane();
    const float minimum = pane != nullptr ? MinimumAlong(pane->ResolveStyle(), orientation_) : 0.0f;
    return {minimum, std::max(minimum, fixedPaneDimension_)};
}

TwoPaneSplitView::PaneExtent TwoPaneSplitView::GetFlexiblePaneExtent() const {
    const Element* fixed = GetFixedPane();
    if (fixed == nullptr) {
        return {};
    }
    const Element& pane = GetChild(fixed == &GetChild(0) ? 1 : 0);
    const Style style = pane.ResolveStyle();
    if ((orientation_ == SplitOrientation::Horizontal ? style.minWidth : style.minHeight).has_value()) {
        const float minimum = MinimumAlong(style, orientation_);
        return {minimum, minimum};
    }
    if (const TwoPaneSplitView* nested = FindNestedSplitView(pane, orientation_)) {
        return {nested->GetMinimumDimension(), nested->GetPreferredDimension()};
    }
    return {MinFlexiblePaneDimension, MinFlexiblePaneDimension};
}

float TwoPaneSplitView::GetLaidOutRoom() const {
    const Rect& layout = GetLayout();
    const float length = orientation_ == SplitOrientation::Horizontal ? layout.width : layout.height;
    return length > 0.0f ? std::max(0.0f, length - GetPaddings() - DividerThickness) : 0.0f;
}

float TwoPaneSplitView::GetPaddings() const {
    const Style style = ResolveStyle();
    return orientation_ == SplitOrientation::Horizontal
               ? style.paddingLeft.value_or(0.0f) + style.paddingRight.value_or(0.0f)
               : style.paddingTop.value_or(0.0f) + style.paddingBottom.value_or(0.0f);
}

} // namespace Vantorel::Platform::Toolkit
