#pragma once

#include "vantorel/platform/toolkit/Controls.h"

#include <cstddef>
#include <string>

namespace Vantorel::Platform::Toolkit {

/// A titled box around its children.
class GroupBox : public Element {
public:
    explicit GroupBox(std::string text = {})
        : text_(std::move(text)) {}
    [[nodiscard]] std::string_view GetTypeName() const override { return "GroupBox"; }
    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// "text".
    bool ApplyAttribute(std::string_view name, std::string_view value) override;

private:
    std::string text_;
};

/// A header that shows or hides its children. Bindable property: "value" (open).
class Foldout : public BaseField<bool> {
public:
    explicit Foldout(std::string text = {});
    [[nodiscard]] std::string_view GetTypeName() const override { return "Foldout"; }
    [[nodiscard]] const std::string& GetText() const { return GetLabel(); }
    void SetText(std::string text) { SetLabel(std::move(text)); }
    /// Children added to a foldout go to its content area.
    [[nodiscard]] Element& GetContent() const { return GetInputElement(); }
    [[nodiscard]] Element& GetChildTarget() override { return GetContent(); }
    /// "text", and "value" ("true" open, "false" closed).
    bool ApplyAttribute(std::string_view name, std::string_view value) override;

protected:
    void OnValueSet() override;
};

/// A box that scrolls its content vertically. The drawing side reports the scroll offset back.
class ScrollView : public Element {
public:
    ScrollView();
    [[nodiscard]] std::string_view GetTypeName() const override { return "ScrollView"; }
    /// What scrolls: add the scrolled elements here.
    [[nodiscard]] Element& GetContent() const { return *content_; }
    [[nodiscard]] Element& GetContentContainer() override { return *content_; }
    /// The scrolled area, once it exists.
    [[nodiscard]] Element& GetChildTarget() override { return content_ != nullptr ? *content_ : *this; }
    [[nodiscard]] float GetScrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(float offset) { scrollOffset_ = offset; }

private:
    Element* content_ = nullptr;
    float scrollOffset_ = 0.0f;
};

/// One page of a tab view: its header's text and, as children, its content.
class Tab : public Element {
public:
    explicit Tab(std::string label = {})
        : label_(std::move(label)) {}
    [[nodiscard]] std::string_view GetTypeName() const override { return "Tab"; }
    [[nodiscard]] const std::string& GetLabel() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }
    /// "label".
    bool ApplyAttribute(std::string_view name, std::string_view value) override;

private:
    std::string label_;
};

/// Pages of which one shows at a time. Its children are Tabs; the first one added is active until
/// another is activated.
class TabView : public Element {
public:
    [[nodiscard]] std::string_view GetTypeName() const override { return "TabView"; }
    /// The active tab, or null when there is no tab.
    [[nodiscard]] Tab* GetActiveTab() const;
    /// The user's pick, or code's: nothing for a tab that is not a child of this view. Raises
    /// ActiveTabChanged when the active tab changes.
    void Activate(Tab& tab);
    [[nodiscard]] Event<Tab&>& ActiveTabChanged() { return activeTabChanged_; }

private:
    Handle<Tab> active_;
    Event<Tab&> activeTabChanged_;
};

enum class SplitOrientation { Horizontal, Vertical };

/// Two panes, side by side or one above the other, with a divider the user drags. One pane is fixed
/// (it keeps its size as the view resizes); the other takes the rest. The panes are the first two
/// children.
///
/// The fixed pane's chosen size is kept as the user left it, but where the view has too little room
/// for it the fixed pane is drawn narrower (ResolveFixedPaneDimension), never leaving the other pane
/// less than its minimum: the size set on its style (minWidth side by side, minHeight stacked), else
/// what a split view inside it needs, else MinFlexiblePaneDimension.
class TwoPaneSplitView : public Element {
public:
    /// Pixels along the orientation that the drawing side gives the divider between the panes.
    static constexpr float DividerThickness = 6.0f;
    /// The least pixels along the orientation that the pane which takes the rest keeps when it sets
    /// no minimum of its own: enough for a label and a short value, so text never wraps letter by letter.
    static constexpr float MinFlexiblePaneDimension = 200.0f;

    TwoPaneSplitView() = default;
    TwoPaneSplitView(std::size_t fixedPaneIndex, float fixedPaneInitialDimension,
                     SplitOrientation orientation);

    [[nodiscard]] std::string_view GetTypeName() const override { return "TwoPaneSplitView"; }
    [[nodiscard]] std::size_t GetFixedPaneIndex() const { return fixedPaneIndex_; }
    void SetFixedPaneIndex(std::size_t index) { fixedPaneIndex_ = index; }
    [[nodiscard]] float GetFixedPaneInitialDimension() const { return fixedPaneInitialDimension_; }
    void SetFixedPaneInitialDimension(float dimension);
    [[nodiscard]] SplitOrientation GetOrientation() const { return orientation_; }
    void SetOrientation(SplitOrientation orientation) { orientation_ = orientation; }

    /// The fixed pane, or null while the view has fewer than two children.
    [[nodiscard]] Element* GetFixedPane() const;
    /// The fixed pane's size along the orientation now: its width side by side, its height stacked.
    [[nodiscard]] float GetFixedPaneDimension() const { return fixedPaneDimension_; }
    /// The user drags the divider by `pixels` (right or down positive). The fixed pane's size follows
    /// from the size it is drawn at, within its minimum and, once the view has been laid out, within
    /// what leaves the other pane its minimum; the drawing side lays it out, which raises its
    /// GeometryChanged.
    void DragDivider(float pixels);

    /// The fixed pane's size when the panes share `room` pixels (the view's length along the
    /// orientation, less its paddings and the divider). With room for the chosen size and what the
    /// other pane prefers (its minimum, or a nested split view's preferred size), the chosen size;
    /// short of that, both give up the same share of what they have above their minimums; with less
    /// than both minimums, they share the room in proportion to them.
    [[nodiscard]] float ResolveFixedPaneDimension(float room) const;
    /// The least length along the orientation that shows both panes at their minimums, divider and
    /// paddings included.
    [[nodiscard]] float GetMinimumDimension() const;
    /// The length along the orientation that shows the fixed pane at its chosen size and the other at
    /// its preferred size, divider and paddings included.
    [[nodiscard]] float GetPreferredDimension() const;

private:
    struct PaneExtent {
        float minimum = 0.0f;
        float preferred = 0.0f;
    };
    [[nodiscard]] PaneExtent GetFixedPaneExtent() const;
    [[nodiscard]] PaneExtent GetFlexiblePaneExtent() const;
    [[nodiscard]] float ChosenDimensionShownAs(float shown, float room) const;
    // The room the panes shared at the last layout; 0 before the view has been laid out.
    [[nodiscard]] float GetLaidOutRoom() const;
    [[nodiscard]] float GetPaddings() const;

    std::size_t fixedPaneIndex_ = 0;
    float fixedPaneInitialDimension_ = 300.0f;
    float fixedPaneDimension_ = 300.0f;
    SplitOrientation orientation_ = SplitOrientation::Horizontal;
};

} // namespace Vantorel::Platform::Toolkit
