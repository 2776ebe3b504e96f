/*
 * Lays out and draws an element tree in one depth-first pass of Dear ImGui calls. DrawNode works
 * out an element's box, DrawContent picks the drawing for its role or kind, and DrawChildren turns
 * its children into slots that lead back to DrawNode. Children wait on children_, one stack shared
 * by the levels of the recursion and by width measuring, so it must be cut back after use and
 * references into it do not survive a nested call. Heights that are unknown before drawing come
 * from the size kept from the last drawing, so a layout may need another frame to settle.
 */
#include "vantorel/adapters/imgui/TreeWalker.h"

#include "vantorel/adapters/imgui/DrawHelpers.h"

#include <algorithm>

namespace Vantorel::Adapters::ImGui {

namespace Toolkit = Platform::Toolkit;

namespace {

struct Edges {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// A margin the style leaves unset counts as 0, so the callers can add and subtract edges without
// testing for values.
Edges MarginsOf(const Toolkit::Style& style) {
    return {style.marginLeft.value_or(0.0f), style.marginTop.value_or(0.0f), style.marginRight.value_or(0.0f),
            style.marginBottom.value_or(0.0f)};
}

Edges PaddingsOf(const Toolkit::Style& style) {
    return {style.paddingLeft.value_or(0.0f), style.paddingTop.value_or(0.0f),
            style.paddingRight.value_or(0.0f), style.paddingBottom.value_or(0.0f)};
}

// The style's width within `room`: a set width, minimum or maximum never reaches past the room the
// parent gave, so nothing overlaps its neighbours.
float BoxWidth(const Toolkit::Style& style, float room) {
    float width = style.width ? std::min(*style.width, room) : room;
    if (style.maxWidth) {
        width = std::min(width, *style.maxWidth);
    }
    // Applied after the maximum, so the minimum wins when the two conflict: in a room of 300,
    // maximum 100 and minimum 120 give 120.
    if (style.minWidth) {
        width = std::max(width, std::min(*style.minWidth, room));
    }
    return std::max(0.0f, width);
}

// The height the parent decided, else the style's; the minimum height holds either way.
std::optional<float> BoxHeight(const Toolkit::Style& style, const std::optional<float>& slotHeight,
                               const Edges& margin) {
    std::optional<float> height;
    // A slot's height includes the child's margins, while the result is the box alone: a slot of
    // 50 with margins 4 and 6 leaves a box of 40.
    if (slotHeight) {
        height = std::max(0.0f, *slotHeight - margin.top - margin.bottom);
    } else if (style.height) {
        height = *style.height;
    }
    // With no height decided the result stays empty, meaning that the content decides; DrawNode
    // then applies the minimum height itself once the content is drawn.
    if (height && style.minHeight) {
        height = std::max(*height, *style.minHeight);
    }
    return height;
}

// Turns leftover space into a shift from the start edge: with 40 pixels free, Center gives 20 and
// End gives 40. Stretch gives 0, because a stretched child is handled through its slot's size and
// not by moving it.
float AlignOffset(Toolkit::Align align, float free) {
    switch (align) {
    case Toolkit::Align::Center:
        return free * 0.5f;
    case Toolkit::Align::End:
        return free;
    case Toolkit::Align::Start:
    case Toolkit::Align::Stretch:
        break;
    }
    return 0.0f;
}

// Controls with no natural width of their own (text boxes, drop-downs) ask for this many line heights.
constexpr float kInputWidthInLines = 5.0f;

} // namespace

TreeWalker::TreeWalker(const DrawerOptions& options, ElementStates& states, HitRecords& records,
                       std::vector<Operation>& operations)
    : options_(options)
    , states_(states)
    , records_(records)
    , operations_(operations) {
}

// Starts the pass at the current ImGui cursor and gives the root a slot of exactly `size`, so the
// root's height is decided and its growing children have space to share.
void TreeWalker::Walk(const ElementHandle& root, ImVec2 size, std::uint64_t frame) {
    frame_ = frame;
    // Cleared before the early returns, so a frame that draws nothing leaves no boxes from the
    // frame before to be hit.
    records_.Clear();
    children_.clear();
    Element* element = root.Get();
    if (element == nullptr) {
        return;
    }
    Style style = element->ResolveStyle();
    // CollectChildren filters out children with display none, but nothing collects the root, so it
    // needs its own test.
    if (style.display == Toolkit::Display::None) {
        return;
    }
    const ImVec2 origin = ::ImGui::GetCursorScreenPos();
    DrawNode(root, style, Slot{origin.x, size.x, size.y}, Context{});
}

// Each element is a group: margins outside, then its background, paint, content (inside the paddings)
// and border. A dummy as large as the margin box keeps the room the element was given, so its
// neighbours and its parent flow around its whole box.
TreeWalker::Drawn TreeWalker::DrawNode(const ElementHandle& handle, Style style, const Slot& slot,
                                       Context context) {
    Element* alive = handle.Get();
    if (alive == nullptr) {
        return {};
    }
    Element& element = *alive;
    ElementState& state = states_.Get(element, frame_);
    const Edges margin = MarginsOf(style);
    const Edges padding = PaddingsOf(style);
    const float room = std::max(0.0f, slot.width - margin.left - margin.right);
    const float width = BoxWidth(style, room);
    const std::optional<float> height = BoxHeight(style, slot.height, margin);
    const ImVec2 start = ::ImGui::GetCursorScreenPos();
    // The box is aligned within what the margins leave of the slot: in a slot of 200 with side
    // margins of 10, a centred box of 100 starts 50 pixels from the slot's left edge.
    const ImVec2 min(slot.x + margin.left + AlignOffset(slot.align, room - width), start.y + margin.top);
    // The background, and a paint under the children, are drawn before the content, when an
    // undecided height is not known yet. The height from the last drawing stands in for it.
    const float knownHeight = height.value_or(std::max(style.minHeight.value_or(0.0f), state.size.y));

    // A hidden element is laid out and drawn as usual, so it keeps its room from the first frame, but
    // its subtree is invisible and takes no input.
    const bool hides = style.visibility == Toolkit::Visibility::Hidden && !context.hidden;
    // The context is passed by value, so the flag reaches the whole subtree but not the siblings.
    // `hides` is set just for the topmost hidden element, which therefore applies the zero alpha
    // once for everything below it.
    context.hidden = context.hidden || hides;
    // Opened before the content and closed after it, so the records of the children are opened
    // while their parent's is still open.
    const std::size_t record = records_.Open(element, context.rowRecord);
    records_[record].pickable = !context.hidden;
    ::ImGui::PushID(static_cast<int>(state.id));
    ::ImGui::BeginGroup();
    if (hides) {
        ::ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 0.0f);
    }
    // The element's own flag is enough here: BeginDisabled nests, so a disabled ancestor still has
    // its scope open around this element.
    const bool inert = hides || !element.IsEnabledSelf();
    if (inert) {
        ::ImGui::BeginDisabled();
    }
    if (!context.hidden && style.backgroundColor && width > 0.0f && knownHeight > 0.0f) {
        ::ImGui::GetWindowDrawList()->AddRectFilled(min, ImVec2(min.x + width, min.y + knownHeight),
                                                    ::ImGui::GetColorU32(ToImVec4(*style.backgroundColor)));
    }
    // A paint routine draws over the element's own widget (a button's face), and under its children
    // (a graph's marker layer lies over the graph).
    const bool paints = !context.hidden && element.HasPaint();
    const bool paintsUnderChildren = element.GetChildCount() > 0;
    if (paints && paintsUnderChildren) {
        PaintElement(element, state, min, ImVec2(width, knownHeight));
    }
    // The content height is passed on only when the element's height is decided. Without it, a
    // column has no free space to share and a row does not stretch its children.
    const Box content{ImVec2(min.x + padding.left, min.y + padding.top),
                      std::max(0.0f, width - padding.left - padding.right),
                      height ? std::optional<float>(std::max(0.0f, *height - padding.top - padding.bottom))
                             : std::nullopt};
    ::ImGui::SetCursorScreenPos(content.min);
    ::ImGui::BeginGroup();
    DrawContent(element, state, style, content, context);
    ::ImGui::EndGroup();
    if (paints && !paintsUnderChildren) {
        PaintElement(element, state, min, ImVec2(width, knownHeight));
    }
    // Reads the rectangle of the content group that has just ended, so no other ImGui item may be
    // submitted between that EndGroup and this line. The bottom padding is added because the group
    // ends at the content's edge.
    const float contentHeight = ::ImGui::GetItemRectMax().y - min.y + padding.bottom;
    // Content taller than the decided height makes the box taller instead of running into what
    // follows: a height of 40 with 55 pixels of content and padding draws 55.
    const float drawnHeight = std::max(height.value_or(style.minHeight.value_or(0.0f)), contentHeight);
    ::ImGui::SetCursorScreenPos(start);
    ::ImGui::Dummy(ImVec2(slot.width, margin.top + drawnHeight + margin.bottom));
    // The scopes close in the reverse order of their opening, as Dear ImGui requires: disabled,
    // style variable, group, ID.
    if (inert) {
        ::ImGui::EndDisabled();
    }
    if (hides) {
        ::ImGui::PopStyleVar();
    }
    ::ImGui::EndGroup();
    ::ImGui::PopID();

    // From here on the box uses the height really drawn in this frame, so the border and the hit
    // record fit the content even when the background was sized from an older height.
    const ImVec2 max(min.x + width, min.y + drawnHeight);
    records_.Close(record, min, max, *::ImGui::GetWindowDrawList());
    if (!context.hidden && style.borderColor) {
        ::ImGui::GetWindowDrawList()->AddRect(min, max, ::ImGui::GetColorU32(ToImVec4(*style.borderColor)));
    }
    // Kept without margins for later measuring: MeasuredHeight adds the margins of the style it is
    // given.
    state.size = ImVec2(width, drawnHeight);
    return {min, max};
}

// The role is tested before the kind, so an element that serves as the input of a toggle or a
// choice is drawn as that input whatever its own kind is.
void TreeWalker::DrawContent(Element& element, ElementState& state, const Style& style, const Box& box,
                             const Context& context) {
    switch (context.role) {
    case Role::ToggleInput:
        DrawToggleInput(element);
        return;
    case Role::ChoiceInput:
        DrawChoiceInput(element, box);
        return;
    case Role::Normal:
        break;
    }
    // The casts below are unchecked: they hold only while state.kind matches the element's real
    // type.
    switch (state.kind) {
    case ElementKind::Label:
        DrawLabel(static_cast<Toolkit::Label&>(element), style, box, context);
        break;
    case ElementKind::Button:
        DrawButton(static_cast<Toolkit::Button&>(element), style, box);
        break;
    case ElementKind::TextInput:
        DrawTextInput(static_cast<Toolkit::TextInput&>(element), state, style, box);
        break;
    case ElementKind::Field:
        DrawField(static_cast<Toolkit::FieldBase&>(element), state, box, context);
        break;
    case ElementKind::Foldout:
        DrawFoldout(static_cast<Toolkit::Foldout&>(element), style, box, context);
        break;
    case ElementKind::GroupBox:
        DrawGroupBox(static_cast<Toolkit::GroupBox&>(element), style, box, context);
        break;
    case ElementKind::ScrollView:
        DrawScrollView(static_cast<Toolkit::ScrollView&>(element), state, style, box, context);
        break;
    case ElementKind::TabView:
        DrawTabView(static_cast<Toolkit::TabView&>(element), box, context);
        break;
    case ElementKind::SplitView:
        DrawSplitView(static_cast<Toolkit::TwoPaneSplitView&>(element), style, box, context);
        break;
    case ElementKind::List:
        DrawList(static_cast<Toolkit::BaseListControl&>(element), state, box, context);
        break;
    case ElementKind::Table:
        DrawTable(static_cast<Toolkit::MultiColumnListControl&>(element), state, box, context);
        break;
    case ElementKind::Generic:
        DrawChildren(element, style, box, context);
        break;
    }
}

// Children.

std::size_t TreeWalker::CollectChildren(Element& parent) {
    const std::size_t begin = children_.size();
    for (std::size_t index = 0; index < parent.GetChildCount(); ++index) {
        Element& child = parent.GetChild(index);
        Style style = child.ResolveStyle();
        if (style.display != Toolkit::Display::None) {
            children_.push_back(ChildEntry{ElementHandle(&child), style, 0.0f});
        }
    }
    return begin;
}

// Draws one collected child from its stack entry, including any width that DrawColumn wrote into
// the entry's style.
TreeWalker::Drawn TreeWalker::DrawChild(std::size_t index, const Element& parent, const Slot& slot,
                                        const Context& context) {
    // Copies: the child's own children grow the stack, which may move the entries.
    ElementHandle handle = children_[index].element;
    Style style = children_[index].style;
    const Element* child = handle.Get();
    // The entries were collected before the earlier siblings were drawn, so a child that has since
    // been destroyed or moved to another parent is skipped.
    if (child == nullptr || child->GetParent() != &parent) {
        return {};
    }
    return DrawNode(handle, style, slot, context);
}

void TreeWalker::DrawChildren(Element& element, const Style& style, const Box& box, Context context) {
    // A role belongs to a single element, so children start again as Normal.
    context.role = Role::Normal;
    const std::size_t begin = CollectChildren(element);
    const std::size_t end = children_.size();
    if (style.flexDirection == Toolkit::FlexDirection::Row) {
        // DrawColumn passes the context on unchanged, so the flag also reaches children of a
        // column nested in this row.
        context.alignTextToFrame = true;
        DrawRow(element, style, box, context, begin, end);
    } else {
        DrawColumn(element, style, box, context, begin, end);
    }
    children_.resize(begin);
}

// Children stack up, each across the whole width unless the column aligns them otherwise. When the
// column's height is decided, growing children share what the others (as tall as last frame) leave.
void TreeWalker::DrawColumn(const Element& parent, const Style& style, const Box& box, const Context& context,
                            std::size_t begin, std::size_t end) {
    const float spacing = ::ImGui::GetStyle().ItemSpacing.y;
    const Toolkit::Align align = style.alignItems.value_or(Toolkit::Align::Stretch);
    float totalGrow = 0.0f;
    // One gap fewer than there are children. The test for an empty range keeps the unsigned
    // subtraction from wrapping round.
    float taken = spacing * static_cast<float>(end > begin ? end - begin - 1 : 0);
    for (std::size_t index = begin; index < end; ++index) {
        const ChildEntry& entry = children_[index];
        const Element* child = entry.element.Get();
        if (child == nullptr) {
            continue;
        }
        const float grow = entry.style.flexGrow.value_or(0.0f);
        // A growing child counts with its set height and margins, not with its measured height:
        // last frame's height already contains its share, and counting that would leave nothing to
        // share in this frame.
        if (grow > 0.0f && box.height) {
            totalGrow += grow;
            const Edges margin = MarginsOf(entry.style);
            taken += entry.style.height.value_or(0.0f) + margin.top + margin.bottom;
        } else {
            taken += MeasuredHeight(*child, entry.style);
        }
    }
    // With height 300, gaps of 4, one child of 40 and two growing children without height or
    // margins, taken is 48 and free is 252. Grow factors 1 and 2 then give slots of 84 and 168,
    // which fill the column exactly.
    const float free = box.height ? std::max(0.0f, *box.height - taken) : 0.0f;

    for (std::size_t index = begin; index < end; ++index) {
        Element* child = children_[index].element.Get();
        if (child == nullptr) {
            continue;
        }
        const Style& childStyle = children_[index].style;
        // A slot without a height lets the child's style or content decide how tall it is.
        Slot slot{box.min.x, box.width, std::nullopt, align};
        const float grow = childStyle.flexGrow.value_or(0.0f);
        if (grow > 0.0f && box.height && totalGrow > 0.0f) {
            const Edges margin = MarginsOf(childStyle);
            slot.height =
                childStyle.height.value_or(0.0f) + margin.top + margin.bottom + free * grow / totalGrow;
        }
        // Without a width the child would fill its slot and leave nothing to align. Its natural
        // width is therefore written into the stack entry, which DrawChild reads; the element's
        // own style is not touched.
        if (align != Toolkit::Align::Stretch && !childStyle.width) {
            // Measuring may grow the stack: the entry is looked up again after.
            const float natural = NaturalWidth(*child, childStyle);
            children_[index].style.width = natural;
        }
        ::ImGui::SetCursorScreenPos(ImVec2(box.min.x, ::ImGui::GetCursorScreenPos().y));
        DrawChild(index, parent, slot, context);
    }
}

// Children sit side by side from the row's top; see PlaceRow for how they share the width.
void TreeWalker::DrawRow(const Element& parent, const Style& style, const Box& box, const Context& context,
                         std::size_t begin, std::size_t end) {
    if (begin == end) {
        return;
    }
    const float spacing = ::ImGui::GetStyle().ItemSpacing.x;
    rowItems_.clear();
    float rowHeight = box.height.value_or(0.0f);
    for (std::size_t index = begin; index < end; ++index) {
        // A copy: measuring a child grows the stack.
        const Style childStyle = children_[index].style;
        Element* child = children_[index].element.Get();
        const Edges margin = MarginsOf(childStyle);
        const float margins = margin.left + margin.right;
        RowItem item;
        item.grow = childStyle.flexGrow.value_or(0.0f);
        // A set width comes first, even for a growing child, which then grows from it. A growing
        // child without one starts from its margins alone, so its content does not affect how the
        // free space is split.
        if (childStyle.width) {
            item.basis = *childStyle.width + margins;
        } else if (item.grow > 0.0f || child == nullptr) {
            item.basis = margins;
        } else {
            item.basis = NaturalWidth(*child, childStyle) + margins;
        }
        // The limits take in the margins as the basis does, so shrinking a child never eats into
        // its margins.
        item.minWidth = childStyle.minWidth.value_or(0.0f) + margins;
        item.maxWidth = childStyle.maxWidth ? *childStyle.maxWidth + margins : -1.0f;
        rowItems_.push_back(item);
        // A row with no decided height is as tall as its tallest child was when last drawn; this
        // height serves to align the children vertically.
        if (!box.height && child != nullptr) {
            rowHeight = std::max(rowHeight, MeasuredHeight(*child, childStyle));
        }
    }
    // The gaps come out first, as PlaceRow knows nothing of them: a box of 300 with three children
    // and a spacing of 8 leaves 284.
    const float available = box.width - spacing * static_cast<float>(end - begin - 1);
    PlaceRow(rowItems_, available, style.justifyContent.value_or(Toolkit::Align::Start), rowPlacement_);
    // The widths move into this row's own stack entries because rowItems_ and rowPlacement_ are
    // shared: a row nested in one of the children overwrites both while it is drawn.
    for (std::size_t index = begin; index < end; ++index) {
        children_[index].width = rowPlacement_.widths[index - begin];
    }

    const Toolkit::Align align = style.alignItems.value_or(Toolkit::Align::Stretch);
    float x = box.min.x + rowPlacement_.offset;
    for (std::size_t index = begin; index < end; ++index) {
        const float width = children_[index].width;
        const Element* child = children_[index].element.Get();
        Slot slot{x, width, std::nullopt, Toolkit::Align::Start};
        float y = box.min.y;
        if (child != nullptr) {
            // Stretching needs a decided row height and a child without a height of its own.
            // Otherwise the child keeps its height, and AlignOffset leaves a Stretch child at the
            // top.
            if (align == Toolkit::Align::Stretch && box.height && !children_[index].style.height) {
                slot.height = box.height;
            } else {
                y += AlignOffset(align, rowHeight - MeasuredHeight(*child, children_[index].style));
            }
        }
        ::ImGui::SetCursorScreenPos(ImVec2(x, y));
        DrawChild(index, parent, slot, context);
        x += width + spacing;
    }
}

// Measures.

float TreeWalker::TextWidth(const std::string& text, const Style& style) const {
    // The text must be measured in the font it is drawn with, since bold glyphs may differ in
    // width; without a bold font the current one serves for both.
    const bool bold = style.fontStyle == Toolkit::FontStyle::Bold && options_.boldFont != nullptr;
    if (bold) {
        ::ImGui::PushFont(options_.boldFont);
    }
    const float width = ::ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    if (bold) {
        ::ImGui::PopFont();
    }
    return width;
}

// Estimates the width an element would take if nothing limited it, without drawing it. Margins are
// left out, so a caller that needs the outer width adds them. The style comes by value because
// callers pass one from the stack, which the recursion may move.
float TreeWalker::NaturalWidth(Element& element, Style style) {
    const Edges padding = PaddingsOf(style);
    const ImGuiStyle& imguiStyle = ::ImGui::GetStyle();
    const ElementState& state = states_.Get(element, frame_);
    const float inputWidth = ::ImGui::GetFrameHeight() * kInputWidthInLines;
    float width = 0.0f;
    // A set width is used as it stands, with no paddings added, because DrawNode takes the
    // paddings out of the box's width.
    if (style.width) {
        width = *style.width;
    } else {
        switch (state.kind) {
        case ElementKind::Label:
            width = TextWidth(static_cast<const Toolkit::Label&>(element).GetText(), style);
            break;
        case ElementKind::Button:
            width = TextWidth(static_cast<const Toolkit::Button&>(element).GetText(), style) +
                    imguiStyle.FramePadding.x * 2.0f;
            break;
        case ElementKind::Field: {
            const auto& field = static_cast<const Toolkit::FieldBase&>(element);
            const float label = field.GetLabel().empty()
                                    ? 0.0f
                                    : TextWidth(field.GetLabel(), style) + imguiStyle.ItemSpacing.x;
            width = label + (state.fieldKind == FieldKind::Toggle ? ::ImGui::GetFrameHeight() : inputWidth);
            break;
        }
        case ElementKind::Generic: {
            const std::size_t begin = CollectChildren(element);
            const bool row = style.flexDirection == Toolkit::FlexDirection::Row;
            for (std::size_t index = begin; index < children_.size(); ++index) {
                // Copies, as measuring a child grows the stack.
                ElementHandle handle = children_[index].element;
                Style childStyle = children_[index].style;
                const Edges margin = MarginsOf(childStyle);
                Element* child = handle.Get();
                const float childWidth =
                    (child != nullptr ? NaturalWidth(*child, childStyle) : 0.0f) + margin.left + margin.right;
                // A row adds its children up with gaps between them, while a column is as wide as
                // its widest child. Children of 50 and 70 with a spacing of 8 give 128 in a row
                // and 70 in a column.
                width = row ? width + childWidth + (index > begin ? imguiStyle.ItemSpacing.x : 0.0f)
                            : std::max(width, childWidth);
            }
            children_.resize(begin);
            break;
        }
        default:
            width = std::max(state.size.x, inputWidth);
            break;
        }
        width += padding.left + padding.right;
    }
    if (style.maxWidth) {
        width = std::min(width, *style.maxWidth);
    }
    // The minimum comes last and wins over a smaller maximum, as in BoxWidth.
    if (style.minWidth) {
        width = std::max(width, *style.minWidth);
    }
    return width;
}

// Returns the outer height from the last drawing. An element with no state yet counts with its
// style's height, or 0, so its neighbours may shift once it has been drawn.
float TreeWalker::MeasuredHeight(const Element& element, const Style& style) const {
    const ElementState* state = states_.Find(element);
    const Edges margin = MarginsOf(style);
    const float height = state != nullptr ? state->size.y : style.height.value_or(0.0f);
    return height + margin.top + margin.bottom;
}

// Painting: the routine runs again only when the element asks for a repaint or its size changed; the
// recording is replayed at the element's place, clipped to its box.
void TreeWalker::PaintElement(Element& element, ElementState& state, ImVec2 min, ImVec2 size) {
    PaintCache& cache = state.paint;
    const Toolkit::Rect& layout = element.GetLayout();
    const ImVec2 paintedSize(layout.width, layout.height);
    // The cache is compared with the layout size the element itself reports, not with the `size`
    // argument, which only limits the replay.
    if (cache.version != element.GetRepaintVersion() || cache.size.x != paintedSize.x ||
        cache.size.y != paintedSize.y) {
        PaintRecorder recorder(cache.recording);
        Guarded([&] { element.Paint(recorder); });
        // Stored even if the routine failed inside Guarded, so it is not run again on each frame;
        // a new repaint request or another size starts it again.
        cache.version = element.GetRepaintVersion();
        cache.size = paintedSize;
    }
    if (cache.recording.IsEmpty() || size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    ImDrawList& drawList = *::ImGui::GetWindowDrawList();
    // The last argument intersects the new clip rectangle with the current one, so a painting
    // cannot spill out of a scrolled region that encloses it.
    drawList.PushClipRect(min, ImVec2(min.x + size.x, min.y + size.y), true);
    // The position is applied at replay, so an element that only moves, as when scrolling, is not
    // painted anew.
    cache.recording.Replay(drawList, min);
    drawList.PopClipRect();
}

} // namespace Vantorel::Adapters::ImGui
