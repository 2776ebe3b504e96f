#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/platform/toolkit/ListControls.h"

#include <imgui.h>

#include <cstdint>
#include <vector>

namespace Vantorel::Adapters::ImGui {

/// Where one element was drawn in a frame, in screen pixels.
struct HitRecord {
    Platform::Handle<Platform::Toolkit::Element> element;
    /// The border box.
    ImVec2 min;
    ImVec2 max;
    /// The part of the box that was not clipped away (by a scrolled region, say).
    ImVec2 visibleMin;
    ImVec2 visibleMax;
    /// False inside an element with visibility hidden: presses pass through to what is under it.
    bool pickable = true;
    /// The record of the list row the element is drawn in, or -1.
    std::int32_t rowRecord = -1;
    /// On a row's own record: its list and the entry it shows.
    Platform::Handle<Platform::Toolkit::BaseListControl> list;
    std::int32_t rowIndex = -1;
};

/// The elements drawn in a frame, parents before their children. The next frame finds under the mouse
/// what the user saw when pressing, and sets each element's layout from its box.
class HitRecords {
public:
    void Clear() { records_.clear(); }
    /// Records an element about to be drawn; its box follows once it is drawn (Close).
    std::size_t Open(Platform::Toolkit::Element& element, std::int32_t rowRecord);
    /// The element's box, clipped by the clip rectangle of the draw list it was drawn into.
    void Close(std::size_t index, ImVec2 min, ImVec2 max, const ImDrawList& drawList);

    [[nodiscard]] HitRecord& operator[](std::size_t index) { return records_[index]; }
    [[nodiscard]] const HitRecord& operator[](std::size_t index) const { return records_[index]; }
    [[nodiscard]] std::size_t GetCount() const { return records_.size(); }

    /// The deepest live, pickable element whose visible box holds `point` and that does not pass picking
    /// on, or -1. Children are recorded after their parents, so the last hit is the deepest.
    [[nodiscard]] std::int32_t Find(ImVec2 point) const;

private:
    std::vector<HitRecord> records_;
};

} // namespace Vantorel::Adapters::ImGui
