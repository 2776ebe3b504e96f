// Foldouts, group boxes, scroll views, tab views and split views.
#include "vantorel/adapters/imgui/DrawHelpers.h"
#include "vantorel/adapters/imgui/TreeWalker.h"

#include <algorithm>
#include <string>

namespace Vantorel::Adapters::ImGui {

namespace Toolkit = Platform::Toolkit;

namespace {

// The divider between split panes, in pixels: wide enough to catch with the mouse.
constexpr float kDividerThickness = Toolkit::TwoPaneSplitView::DividerThickness;

// What a scrolling region without a height of its own takes: the rest of the window, but at least a
// few lines.
float FillHeight(const std::optional<float>& height) {
    if (height) {
        return *height;
    }
    return std::max(::ImGui::GetContentRegionAvail().y, ::ImGui::GetFrameHeightWithSpacing() * 4.0f);
}

} // namespace

// The header is a tree node whose open state is the foldout's value; a click on it sets the value,
// and the content shows while the value says open. The header is drawn for the foldout's label, so
// a press on it reaches the label.
void TreeWalker::DrawFoldout(Toolkit::Foldout& foldout, const Style& style, const Box& box,
                             const Context& context) {
    Toolkit::Label& header = foldout.GetLabelElement();
    Style headerStyle = style;
    headerStyle.Overlay(header.ResolveStyle());
    const bool open = foldout.GetValue();
    const std::size_t headerRecord = records_.Open(header, context.rowRecord);
    bool clickedOpen = false;
    {
        const ScopedTextStyle textStyle(headerStyle, options_.boldFont);
        label_ = foldout.GetText();
        label_ += "###foldout";
        ::ImGui::SetNextItemOpen(open, ImGuiCond_Always);
        clickedOpen = ::ImGui::TreeNodeEx(label_.c_str(), ImGuiTreeNodeFlags_NoTreePushOnOpen);
    }
    const ImVec2 headerMin = ::ImGui::GetItemRectMin();
    const ImVec2 headerMax(box.min.x + box.width, ::ImGui::GetItemRectMax().y);
    records_.Close(headerRecord, headerMin, headerMax, *::ImGui::GetWindowDrawList());
    if (clickedOpen != open) {
        Later(foldout, [clickedOpen](Toolkit::Foldout& target) { target.SetValue(clickedOpen); });
    }
    if (!open) {
        return;
    }
    const ElementHandle content(&foldout.GetContent());
    Style contentStyle = content->ResolveStyle();
    if (contentStyle.display == Toolkit::Display::None) {
        return;
    }
    const float indent = ::ImGui::GetTreeNodeToLabelSpacing();
    const float x = box.min.x + indent;
    ::ImGui::SetCursorScreenPos(ImVec2(x, ::ImGui::GetCursorScreenPos().y));
    DrawNode(content, contentStyle, Slot{x, std::max(0.0f, box.width - indent), std::nullopt}, context);
}

// A frame around the children, with the title on its top edge.
void TreeWalker::DrawGroupBox(Toolkit::GroupBox& group, const Style& style, const Box& box,
                              const Context& context) {
    const float padding = ::ImGui::GetStyle().FramePadding.x * 2.0f;
    const ImVec2 start = box.min;
    float titleHeight = 0.0f;
    if (!group.GetText().empty()) {
        const ScopedTextStyle textStyle(style, options_.boldFont);
        ::ImGui::SetCursorScreenPos(ImVec2(start.x + padding, start.y + padding * 0.5f));
        ::ImGui::TextUnformatted(group.GetText().c_str());
        titleHeight = ::ImGui::GetItemRectMax().y - start.y;
    }
    const Box inner{ImVec2(start.x + padding, start.y + titleHeight + padding * 0.5f),
                    std::max(0.0f, box.width - padding * 2.0f), std::nullopt};
    ::ImGui::SetCursorScreenPos(inner.min);
    ::ImGui::BeginGroup();
    DrawChildren(group, style, inner, context);
    ::ImGui::EndGroup();
    const float bottom = std::max(::ImGui::GetItemRectMax().y, inner.min.y) + padding * 0.5f;
    ::ImGui::GetWindowDrawList()->AddRect(start, ImVec2(start.x + box.width, bottom),
                                          ::ImGui::GetColorU32(ImGuiCol_Border),
                                          ::ImGui::GetStyle().FrameRounding);
    ::ImGui::SetCursorScreenPos(ImVec2(start.x, bottom));
    ::ImGui::Dummy(ImVec2(box.width, 0.0f));
}

void TreeWalker::DrawScrollView(Toolkit::ScrollView& view, ElementState& state, const Style& style,
                                const Box& box, const Context& context) {
    const float height = FillHeight(box.height);
    if (::ImGui::BeginChild("##scroll", ImVec2(std::max(box.width, 1.0f), std::max(height, 1.0f)))) {
        view.SetScrollOffset(SyncScroll(state.scroll, view.GetScrollOffset()));
        Style content = style;
        content.flexDirection = Toolkit::FlexDirection::Column;
        DrawChildren(view, content,
                     Box{::ImGui::GetCursorScreenPos(), ::ImGui::GetContentRegionAvail().x, std::nullopt},
                     context);
    }
    ::ImGui::EndChild();
}

// The toolkit decides which tab is active, and its page is the one drawn; Dear ImGui only draws the
// headers. The active tab's header is asked to be the selected one (Dear ImGui selects it at the next
// frame), and its page goes under the bar at once. A press on another header is the user's pick,
// seen here: a selection Dear ImGui makes could not be told apart from one code asked for in the same
// frame, and it makes none for a press while another of its items is active. The right button picks
// too, as it does in Dear ImGui.
void TreeWalker::DrawTabView(Toolkit::TabView& view, const Box& box, const Context& context) {
    if (!::ImGui::BeginTabBar("##tabs")) {
        return;
    }
    const Element* active = view.GetActiveTab();
    const bool pressed =
        ::ImGui::IsMouseClicked(ImGuiMouseButton_Left) || ::ImGui::IsMouseClicked(ImGuiMouseButton_Right);
    const std::size_t begin = CollectChildren(view);
    const std::size_t end = children_.size();
    std::optional<std::size_t> page;
    for (std::size_t index = begin; index < end; ++index) {
        auto* tab = dynamic_cast<Toolkit::Tab*>(children_[index].element.Get());
        if (tab == nullptr || tab->GetParent() != &view) {
            continue;
        }
        label_ = tab->GetLabel();
        label_ += "###tab";
        label_ += std::to_string(states_.Get(*tab, frame_).id);
        const bool isActive = tab == active;
        if (isActive) {
            page = index;
        }
        if (::ImGui::BeginTabItem(label_.c_str(), nullptr, isActive ? ImGuiTabItemFlags_SetSelected : 0)) {
            ::ImGui::EndTabItem();
        }
        const bool picked =
            ::ImGui::IsItemActivated() ||
            (pressed && ::ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem));
        if (!isActive && picked) {
            Later(view, [pick = Platform::Handle<Toolkit::Tab>(tab)](Toolkit::TabView& target) {
                if (Toolkit::Tab* chosen = pick.Get()) {
                    target.Activate(*chosen);
                }
            });
        }
    }
    ::ImGui::EndTabBar();

    if (page) {
        const float y = ::ImGui::GetCursorScreenPos().y;
        std::optional<float> height;
        if (box.height) {
            height = std::max(0.0f, box.min.y + *box.height - y);
        }
        ::ImGui::SetCursorScreenPos(ImVec2(box.min.x, y));
        DrawChild(*page, view, Slot{box.min.x, box.width, height}, context);
    }
    children_.resize(begin);
}

// Two child regions and a divider between them that the mouse drags. The fixed pane keeps the size
// the toolkit resolves for the room there is; the other takes the rest.
void TreeWalker::DrawSplitView(Toolkit::TwoPaneSplitView& view, const Style& style, const Box& box,
                               const Context& context) {
    if (view.GetChildCount() < 2) {
        DrawChildren(view, style, box, context);
        return;
    }
    const ElementHandle first(&view.GetChild(0));
    const ElementHandle second(&view.GetChild(1));
    Style firstStyle = first->ResolveStyle();
    Style secondStyle = second->ResolveStyle();
    const bool horizontal = view.GetOrientation() == Toolkit::SplitOrientation::Horizontal;
    const float width = std::max(box.width, 1.0f);
    const float height = std::max(FillHeight(box.height), 1.0f);
    const bool showFirst = firstStyle.display != Toolkit::Display::None;
    const bool showSecond = secondStyle.display != Toolkit::Display::None;
    if (!showFirst || !showSecond) {
        if (showFirst || showSecond) {
            DrawPane("##pane", showFirst ? first : second, showFirst ? firstStyle : secondStyle, box.min,
                     ImVec2(width, height), context);
        }
        return;
    }

    const float room = std::max(0.0f, (horizontal ? width : height) - kDividerThickness);
    const float fixed = view.ResolveFixedPaneDimension(room);
    const float firstSize = view.GetFixedPaneIndex() == 1 ? room - fixed : fixed;
    const float secondSize = room - firstSize;
    const ImVec2 origin = box.min;
    DrawPane("##first", first, firstStyle, origin,
             horizontal ? ImVec2(firstSize, height) : ImVec2(width, firstSize), context);

    const ImVec2 dividerMin =
        horizontal ? ImVec2(origin.x + firstSize, origin.y) : ImVec2(origin.x, origin.y + firstSize);
    const ImVec2 dividerSize =
        horizontal ? ImVec2(kDividerThickness, height) : ImVec2(width, kDividerThickness);
    ::ImGui::SetCursorScreenPos(dividerMin);
    ::ImGui::InvisibleButton("##divider", dividerSize);
    const bool hovered = ::ImGui::IsItemHovered();
    const bool held = ::ImGui::IsItemActive();
    if (hovered || held) {
        ::ImGui::SetMouseCursor(horizontal ? ImGuiMouseCursor_ResizeEW : ImGuiMouseCursor_ResizeNS);
    }
    const ImVec2 lineMin = horizontal ? ImVec2(dividerMin.x + kDividerThickness * 0.5f - 0.5f, dividerMin.y)
                                      : ImVec2(dividerMin.x, dividerMin.y + kDividerThickness * 0.5f - 0.5f);
    const ImVec2 lineMax = horizontal ? ImVec2(lineMin.x + 1.0f, dividerMin.y + height)
                                      : ImVec2(dividerMin.x + width, lineMin.y + 1.0f);
    ::ImGui::GetWindowDrawList()->AddRectFilled(lineMin, lineMax,
                                                ::ImGui::GetColorU32(held      ? ImGuiCol_SeparatorActive
                                                                     : hovered ? ImGuiCol_SeparatorHovered
                                                                               : ImGuiCol_Separator));
    const ImVec2 delta = ::ImGui::GetIO().MouseDelta;
    const float pixels = horizontal ? delta.x : delta.y;
    if (held && !::ImGui::IsItemActivated() && pixels != 0.0f) {
        Later(view, [pixels](Toolkit::TwoPaneSplitView& target) { target.DragDivider(pixels); });
    }

    const ImVec2 secondMin = horizontal ? ImVec2(dividerMin.x + kDividerThickness, origin.y)
                                        : ImVec2(origin.x, dividerMin.y + kDividerThickness);
    DrawPane("##second", second, secondStyle, secondMin,
             horizontal ? ImVec2(secondSize, height) : ImVec2(width, secondSize), context);
}

void TreeWalker::DrawPane(const char* id, const ElementHandle& pane, const Style& style, ImVec2 min,
                          ImVec2 size, const Context& context) {
    ::ImGui::SetCursorScreenPos(min);
    if (::ImGui::BeginChild(id, ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f))) && pane) {
        const ImVec2 start = ::ImGui::GetCursorScreenPos();
        DrawNode(pane, style, Slot{start.x, ::ImGui::GetContentRegionAvail().x, size.y}, context);
    }
    ::ImGui::EndChild();
}

} // namespace Vantorel::Adapters::ImGui
