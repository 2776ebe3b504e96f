// Lists and multi-column lists: only the rows in view are drawn, and the list is told its viewport so
// that it realises just those rows.
#include "vantorel/adapters/imgui/DrawHelpers.h"
#include "vantorel/adapters/imgui/TreeWalker.h"

#include <algorithm>
#include <cstring>

namespace Vantorel::Adapters::ImGui {

namespace Toolkit = Platform::Toolkit;

namespace {

// Dear ImGui's selectable flag that lets later items (the row's own controls) take the mouse.
#if IMGUI_VERSION_NUM >= 18970
constexpr ImGuiSelectableFlags kAllowOverlap = ImGuiSelectableFlags_AllowOverlap;
#else
constexpr ImGuiSelectableFlags kAllowOverlap = ImGuiSelectableFlags_AllowItemOverlap;
#endif

constexpr const char* kRowPayload = "vantorel.list-row";

// What a dragged row carries: its list (the list's drawer id) and its entry.
struct RowPayload {
    std::uint32_t list;
    std::int32_t index;
};

// A list without a height of its own is as tall as its entries, between one row and the rest of the
// window.
float ListHeight(const std::optional<float>& height, float contentHeight, float itemHeight) {
    if (height) {
        return std::max(*height, 1.0f);
    }
    const float room = std::max(::ImGui::GetContentRegionAvail().y, itemHeight * 3.0f);
    return std::clamp(contentHeight, itemHeight, room);
}

} // namespace

void TreeWalker::DrawList(Toolkit::BaseListControl& list, ElementState& state, const Box& box,
                          const Context& context) {
    const float itemHeight = std::max(1.0f, list.GetFixedItemHeight());
    const auto count = static_cast<float>(list.GetItemCount());
    const ImVec2 size(std::max(box.width, 1.0f), ListHeight(box.height, itemHeight * count, itemHeight));
    // Rows follow each other exactly one item height apart, as the list lays them out.
    ::ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(::ImGui::GetStyle().ItemSpacing.x, 0.0f));
    const ImVec2 min = ::ImGui::GetCursorScreenPos();
    if (::ImGui::BeginChild("##list", size)) {
        const float scroll = SyncScroll(state.scroll, list.GetScrollOffset());
        list.SetViewport(scroll, ::ImGui::GetWindowHeight());
        DrawRows(list, state.id, false, context);
    }
    ::ImGui::EndChild();
    ::ImGui::PopStyleVar();
    ::ImGui::GetWindowDrawList()->AddRect(min, ImVec2(min.x + size.x, min.y + size.y),
                                          ::ImGui::GetColorU32(ImGuiCol_Border));
}

void TreeWalker::DrawTable(Toolkit::MultiColumnListControl& table, ElementState& state, const Box& box,
                           const Context& context) {
    const std::size_t columnCount = table.GetColumns().size();
    if (columnCount == 0) {
        DrawList(table, state, box, context);
        return;
    }
    const float itemHeight = std::max(1.0f, table.GetFixedItemHeight());
    const float headerHeight = ::ImGui::GetFrameHeight();
    const float contentHeight = itemHeight * static_cast<float>(table.GetItemCount()) + headerHeight;
    const ImVec2 size(std::max(box.width, 1.0f),
                      ListHeight(box.height, contentHeight, itemHeight + headerHeight));
    const ImGuiStyle& style = ::ImGui::GetStyle();
    ::ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(style.CellPadding.x, 0.0f));
    ::ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(style.ItemSpacing.x, 0.0f));
    constexpr ImGuiTableFlags kFlags = ImGuiTableFlags_ScrollY | ImGuiTableFlags_Resizable |
                                       ImGuiTableFlags_BordersOuter | ImGuiTableFlags_BordersInnerV;
    if (::ImGui::BeginTable("##table", static_cast<int>(columnCount), kFlags, size)) {
        ::ImGui::TableSetupScrollFreeze(0, 1);
        for (const Toolkit::Column& column : table.GetColumns()) {
            const bool fixed = column.width && !column.stretchable;
            ::ImGui::TableSetupColumn(column.title.c_str(),
                                      fixed ? ImGuiTableColumnFlags_WidthFixed
                                            : ImGuiTableColumnFlags_WidthStretch,
                                      column.width.value_or(0.0f));
        }
        ::ImGui::TableHeadersRow();
        // The header stays put; the rows scroll beneath it.
        const float scroll = SyncScroll(state.scroll, table.GetScrollOffset());
        table.SetViewport(scroll, std::max(0.0f, ::ImGui::GetWindowHeight() - headerHeight));
        DrawRows(table, state.id, true, context);
        ::ImGui::EndTable();
    }
    ::ImGui::PopStyleVar(2);
}

// The clipper names the entries in view from the scroll position; each gets its row if the list
// realised one (the rows follow the viewport reported a frame before), and a blank line otherwise.
void TreeWalker::DrawRows(Toolkit::BaseListControl& list, std::uint32_t listId, bool inTable,
                          const Context& context) {
    const Platform::Handle<Toolkit::BaseListControl> handle(&list);
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(list.GetItemCount()), std::max(1.0f, list.GetFixedItemHeight()));
    while (clipper.Step()) {
        for (int index = clipper.DisplayStart; index < clipper.DisplayEnd; ++index) {
            DrawListRow(handle, listId, index, inTable, context);
        }
    }
    clipper.End();
}

// A row is a selectable line (its highlight, and the handle by which it is dragged), with the row's
// element drawn over it. A press on it reaches the row's element through the drawer, which then
// selects the row (see the hit records' rows).
void TreeWalker::DrawListRow(const Platform::Handle<Toolkit::BaseListControl>& handle, std::uint32_t listId,
                             std::int32_t index, bool inTable, const Context& context) {
    Toolkit::BaseListControl* list = handle.Get();
    const float itemHeight = list != nullptr ? std::max(1.0f, list->GetFixedItemHeight()) : 1.0f;
    if (inTable) {
        ::ImGui::TableNextRow(ImGuiTableRowFlags_None, itemHeight);
        ::ImGui::TableSetColumnIndex(0);
    }
    const ImVec2 rowMin = ::ImGui::GetCursorScreenPos();
    if (list == nullptr) {
        ::ImGui::Dummy(ImVec2(0.0f, itemHeight));
        return;
    }
    const float rowWidth = inTable ? 0.0f : ::ImGui::GetContentRegionAvail().x;
    ::ImGui::PushID(index);
    const bool selected = list->GetSelectedIndex() == index;
    const ImGuiSelectableFlags flags = kAllowOverlap | (inTable ? ImGuiSelectableFlags_SpanAllColumns : 0);
    ::ImGui::Selectable("##row", selected, flags, ImVec2(rowWidth, itemHeight));
    const ImVec2 selectableMin = ::ImGui::GetItemRectMin();
    const ImVec2 selectableMax = ::ImGui::GetItemRectMax();
    if (list->IsReorderable()) {
        DragAndDropRow(*list, listId, index);
    }

    Element* row = list->GetRow(static_cast<std::size_t>(index));
    if (row != nullptr) {
        Context rowContext = context;
        rowContext.role = Role::Normal;
        rowContext.rowRecord = static_cast<std::int32_t>(records_.GetCount());
        if (inTable) {
            // A table draws no row element, only its cells: the row's own background (a style
            // class may give it one) goes behind the whole line.
            if (const Style rowStyle = row->ResolveStyle(); rowStyle.backgroundColor) {
                ::ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg0,
                                         ::ImGui::GetColorU32(ToImVec4(*rowStyle.backgroundColor)));
            }
            const std::size_t record = records_.Open(*row, rowContext.rowRecord);
            DrawCells(static_cast<Toolkit::MultiColumnListControl&>(*list), *row, rowMin, rowContext);
            records_.Close(record, selectableMin, selectableMax, *::ImGui::GetWindowDrawList());
        } else if (Style rowStyle = row->ResolveStyle(); rowStyle.display != Toolkit::Display::None) {
            ::ImGui::SetCursorScreenPos(rowMin);
            DrawNode(ElementHandle(row), rowStyle, Slot{rowMin.x, rowWidth, itemHeight}, rowContext);
        }
        if (static_cast<std::size_t>(rowContext.rowRecord) < records_.GetCount()) {
            HitRecord& record = records_[static_cast<std::size_t>(rowContext.rowRecord)];
            record.list = handle;
            record.rowIndex = index;
        }
    }
    if (!inTable) {
        ::ImGui::SetCursorScreenPos(ImVec2(rowMin.x, rowMin.y + itemHeight));
    }
    ::ImGui::PopID();
}

void TreeWalker::DrawCells(Toolkit::MultiColumnListControl& table, Element& row, ImVec2 rowMin,
                           const Context& context) {
    const float itemHeight = std::max(1.0f, table.GetFixedItemHeight());
    for (std::size_t column = 0; column < table.GetColumns().size(); ++column) {
        if (column == 0) {
            ::ImGui::SetCursorScreenPos(rowMin);
        } else {
            ::ImGui::TableSetColumnIndex(static_cast<int>(column));
        }
        Element* cell = table.GetCell(row, table.GetColumns()[column].name);
        if (cell == nullptr) {
            continue;
        }
        Style cellStyle = cell->ResolveStyle();
        if (cellStyle.display == Toolkit::Display::None) {
            continue;
        }
        const ImVec2 min = ::ImGui::GetCursorScreenPos();
        DrawNode(ElementHandle(cell), cellStyle, Slot{min.x, ::ImGui::GetContentRegionAvail().x, itemHeight},
                 context);
    }
}

// A reorderable list's rows drag onto each other: dropped on the upper half of a row the entry goes
// before it, on the lower half after it. The toolkit counts the destination after the entry was taken
// out.
void TreeWalker::DragAndDropRow(Toolkit::BaseListControl& list, std::uint32_t listId, std::int32_t index) {
    const ImVec2 rowMin = ::ImGui::GetItemRectMin();
    const ImVec2 rowMax = ::ImGui::GetItemRectMax();
    if (::ImGui::BeginDragDropSource(ImGuiDragDropFlags_SourceNoPreviewTooltip)) {
        const RowPayload payload{listId, index};
        ::ImGui::SetDragDropPayload(kRowPayload, &payload, sizeof payload);
        ::ImGui::EndDragDropSource();
    }
    if (!::ImGui::BeginDragDropTarget()) {
        return;
    }
    constexpr ImGuiDragDropFlags kPeek =
        ImGuiDragDropFlags_AcceptBeforeDelivery | ImGuiDragDropFlags_AcceptNoDrawDefaultRect;
    const ImGuiPayload* dropped = ::ImGui::AcceptDragDropPayload(kRowPayload, kPeek);
    RowPayload payload{};
    if (dropped != nullptr && dropped->DataSize == static_cast<int>(sizeof payload)) {
        std::memcpy(&payload, dropped->Data, sizeof payload);
    }
    if (dropped != nullptr && payload.list == listId) {
        const bool below = ::ImGui::GetIO().MousePos.y >= (rowMin.y + rowMax.y) * 0.5f;
        const float lineY = below ? rowMax.y : rowMin.y;
        ::ImGui::GetWindowDrawList()->AddLine(ImVec2(rowMin.x, lineY), ImVec2(rowMax.x, lineY),
                                              ::ImGui::GetColorU32(ImGuiCol_DragDropTarget), 2.0f);
        const std::int32_t insertAt = index + (below ? 1 : 0);
        const std::int32_t destination = insertAt > payload.index ? insertAt - 1 : insertAt;
        if (dropped->IsDelivery() && destination != payload.index && payload.index >= 0) {
            Later(list, [source = payload.index, destination](Toolkit::BaseListControl& target) {
                // The entries may have changed since the drag began.
                const std::size_t count = target.GetItemCount();
                if (static_cast<std::size_t>(source) < count &&
                    static_cast<std::size_t>(destination) < count) {
                    target.DragRow(static_cast<std::size_t>(source), static_cast<std::size_t>(destination));
                }
            });
        }
    }
    ::ImGui::EndDragDropTarget();
}

} // namespace Vantorel::Adapters::ImGui
