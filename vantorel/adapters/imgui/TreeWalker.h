#pragma once

#include "vantorel/adapters/imgui/ChoiceTree.h"
#include "vantorel/adapters/imgui/ElementStates.h"
#include "vantorel/adapters/imgui/HitRecords.h"
#include "vantorel/adapters/imgui/PanelDrawer.h"
#include "vantorel/adapters/imgui/RowLayout.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/platform/toolkit/ListControls.h"

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantorel::Adapters::ImGui {

/// Something the user asked of a control, run once the frame's drawing is over.
using Operation = std::function<void()>;

/// Draws an element tree top down with Dear ImGui, from the cursor of the current window. It records
/// where each element went, and queues what the user's input asks of the controls: during the walk it
/// changes nothing in the tree but the viewports and scroll offsets it reports.
class TreeWalker {
public:
    TreeWalker(const DrawerOptions& options, ElementStates& states, HitRecords& records,
               std::vector<Operation>& operations);

    /// Draws `root` and what it holds from the cursor, over `size` pixels (the root fills them).
    void Walk(const Platform::Handle<Platform::Toolkit::Element>& root, ImVec2 size, std::uint64_t frame);

private:
    using Element = Platform::Toolkit::Element;
    using Style = Platform::Toolkit::Style;
    using ElementHandle = Platform::Handle<Element>;

    /// What a parent gives a child: the left edge and width of its margin box, in screen pixels; its
    /// height when the parent decides it; and where it goes when it is narrower.
    struct Slot {
        float x = 0.0f;
        float width = 0.0f;
        std::optional<float> height;
        Platform::Toolkit::Align align = Platform::Toolkit::Align::Stretch;
    };
    /// An element's content box: top left in screen pixels, width, and height when it is decided.
    struct Box {
        ImVec2 min;
        float width = 0.0f;
        std::optional<float> height;
    };
    /// The part a field's child plays.
    enum class Role : std::uint8_t { Normal, ToggleInput, ChoiceInput };
    struct Context {
        /// Inside a labelled field's input: the parts' labels take only their text's width.
        bool inFieldInput = false;
        /// Labels sit on the line of the controls beside them.
        bool alignTextToFrame = false;
        /// Inside an element with visibility hidden.
        bool hidden = false;
        /// The record of the list row being drawn, or -1.
        std::int32_t rowRecord = -1;
        Role role = Role::Normal;
    };
    struct Drawn {
        ImVec2 min;
        ImVec2 max;
    };
    /// A displayed child, its style resolved once for the parent's layout and its own drawing.
    struct ChildEntry {
        ElementHandle element;
        Style style;
        float width = 0.0f;
    };

    // Layout (TreeWalker.cpp).
    Drawn DrawNode(const ElementHandle& handle, Style style, const Slot& slot, Context context);
    void DrawContent(Element& element, ElementState& state, const Style& style, const Box& box,
                     const Context& context);
    void DrawChildren(Element& element, const Style& style, const Box& box, Context context);
    void DrawColumn(const Element& parent, const Style& style, const Box& box, const Context& context,
                    std::size_t begin, std::size_t end);
    void DrawRow(const Element& parent, const Style& style, const Box& box, const Context& context,
                 std::size_t begin, std::size_t end);
    /// Pushes the displayed children of `parent` on the scratch stack and gives the first one's index.
    std::size_t CollectChildren(Element& parent);
    /// Draws the child at `index` of the scratch stack, which the drawing may grow.
    Drawn DrawChild(std::size_t index, const Element& parent, const Slot& slot, const Context& context);
    /// The width the element's content asks for, without margins.
    float NaturalWidth(Element& element, Style style);
    /// The height the element took last frame, margins included.
    float MeasuredHeight(const Element& element, const Style& style) const;
    float TextWidth(const std::string& text, const Style& style) const;
    void PaintElement(Element& element, ElementState& state, ImVec2 min, ImVec2 size);

    // Controls (TreeWalkerControls.cpp).
    void DrawLabel(const Platform::Toolkit::Label& label, const Style& style, const Box& box,
                   const Context& context);
    void DrawButton(Platform::Toolkit::Button& button, const Style& style, const Box& box);
    void DrawTextInput(Platform::Toolkit::TextInput& input, ElementState& state, const Style& style,
                       const Box& box);
    void DrawField(Platform::Toolkit::FieldBase& field, const ElementState& state, const Box& box,
                   const Context& context);
    void DrawLabelDragHandle(Platform::Toolkit::FieldBase& field, const Drawn& label);
    void DrawToggleInput(const Element& input);
    void DrawChoiceInput(const Element& input, const Box& box);
    std::int32_t DrawChoiceNodes(const std::vector<ChoiceNode>& nodes, std::optional<std::size_t> selected);
    float LabelColumnWidth(const Platform::Toolkit::Label& label, const Style& labelStyle, float fieldWidth,
                           bool compact) const;

    // Containers (TreeWalkerContainers.cpp).
    void DrawFoldout(Platform::Toolkit::Foldout& foldout, const Style& style, const Box& box,
                     const Context& context);
    void DrawGroupBox(Platform::Toolkit::GroupBox& group, const Style& style, const Box& box,
                      const Context& context);
    void DrawScrollView(Platform::Toolkit::ScrollView& view, ElementState& state, const Style& style,
                        const Box& box, const Context& context);
    void DrawTabView(Platform::Toolkit::TabView& view, const Box& box, const Context& context);
    void DrawSplitView(Platform::Toolkit::TwoPaneSplitView& view, const Style& style, const Box& box,
                       const Context& context);
    void DrawPane(const char* id, const ElementHandle& pane, const Style& style, ImVec2 min, ImVec2 size,
                  const Context& context);

    // Lists (TreeWalkerLists.cpp).
    void DrawList(Platform::Toolkit::BaseListControl& list, ElementState& state, const Box& box,
                  const Context& context);
    void DrawTable(Platform::Toolkit::MultiColumnListControl& table, ElementState& state, const Box& box,
                   const Context& context);
    void DrawRows(Platform::Toolkit::BaseListControl& list, std::uint32_t listId, bool inTable,
                  const Context& context);
    void DrawListRow(const Platform::Handle<Platform::Toolkit::BaseListControl>& list, std::uint32_t listId,
                     std::int32_t index, bool inTable, const Context& context);
    void DrawCells(Platform::Toolkit::MultiColumnListControl& table, Element& row, ImVec2 rowMin,
                   const Context& context);
    void DragAndDropRow(Platform::Toolkit::BaseListControl& list, std::uint32_t listId, std::int32_t index);

    /// Queues `action` on `element` for the end of the frame; it is dropped if the element is gone by
    /// then, or out of its panel.
    template <class T, class F>
    void Later(T& element, F action) {
        operations_.emplace_back([handle = Platform::Handle<T>(&element), action = std::move(action)] {
            if (T* alive = handle.Get(); alive != nullptr && alive->GetPanel() != nullptr) {
                action(*alive);
            }
        });
    }

    const DrawerOptions& options_;
    ElementStates& states_;
    HitRecords& records_;
    std::vector<Operation>& operations_;
    std::uint64_t frame_ = 0;

    std::vector<ChildEntry> children_; // a stack: each container's children above its parent's
    std::vector<RowItem> rowItems_;
    RowPlacement rowPlacement_;
    std::vector<std::string> choiceTexts_;
    std::string label_; // scratch for Dear ImGui labels
};

} // namespace Vantorel::Adapters::ImGui
