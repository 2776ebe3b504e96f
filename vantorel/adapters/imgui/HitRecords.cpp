/*
 * Lists the boxes of drawn elements in drawing order and tells which element lies under a point.
 * Open appends a record and returns its index, Close fills in the box under that index, and Find
 * searches the list backwards.
 */
#include "vantorel/adapters/imgui/HitRecords.h"

#include <algorithm>

namespace Vantorel::Adapters::ImGui {

std::size_t HitRecords::Open(Platform::Toolkit::Element& element, std::int32_t rowRecord) {
    HitRecord& record = records_.emplace_back();
    record.element = Platform::Handle<Platform::Toolkit::Element>(&element);
    record.rowRecord = rowRecord;
    // An index, since records opened later may reallocate the vector and leave a reference
    // dangling.
    return records_.size() - 1;
}

void HitRecords::Close(std::size_t index, ImVec2 min, ImVec2 max, const ImDrawList& drawList) {
    HitRecord& record = records_[index];
    record.min = min;
    record.max = max;
    const ImVec2 clipMin = drawList.GetClipRectMin();
    const ImVec2 clipMax = drawList.GetClipRectMax();
    // A box wholly clipped away comes out inverted and holds no point: x from 120 to 150 clipped
    // to 0 to 100 gives 120 to 100.
    record.visibleMin = ImVec2(std::max(min.x, clipMin.x), std::max(min.y, clipMin.y));
    record.visibleMax = ImVec2(std::min(max.x, clipMax.x), std::min(max.y, clipMax.y));
}

std::int32_t HitRecords::Find(ImVec2 point) const {
    for (std::size_t index = records_.size(); index-- > 0;) {
        const HitRecord& record = records_[index];
        if (!record.pickable || point.x < record.visibleMin.x || point.y < record.visibleMin.y ||
            point.x >= record.visibleMax.x || point.y >= record.visibleMax.y) {
            continue;
        }
        const Platform::Toolkit::Element* element = record.element.Get();
        if (element != nullptr && !element->IsPickingIgnored()) {
            return static_cast<std::int32_t>(index);
        }
    }
    return -1;
}

} // namespace Vantorel::Adapters::ImGui
