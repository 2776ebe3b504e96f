/*
 * Works out the widths of a row's children from plain numbers, with no drawing and no state kept
 * between calls. PlaceRow first clamps each basis to its limits and sums the results; the sign of
 * the space left over then picks one path: grow, justify or Shrink. Growing and justifying exclude
 * each other, so the offset stays 0 whenever a child can grow.
 */
#include "vantorel/adapters/imgui/RowLayout.h"

#include <algorithm>

namespace Vantorel::Adapters::ImGui {

namespace {

// The minimum wins over a smaller maximum: with minimum 80 and maximum 50, a width of 60 becomes
// 80.
float Clamp(const RowItem& item, float width) {
    width = std::max(width, item.minWidth);
    return item.maxWidth >= 0.0f ? std::min(width, std::max(item.maxWidth, item.minWidth)) : width;
}

// Takes the overflow from the children in proportion to their widths; a child that reaches its minimum
// stops there and the others give up the rest. Each round pins at least one child, so it ends.
void Shrink(std::span<const RowItem> items, float available, std::vector<float>& widths) {
    std::vector<bool> pinned(items.size(), false);
    for (std::size_t round = 0; round < items.size(); ++round) {
        float pinnedWidth = 0.0f;
        float flexibleWidth = 0.0f;
        for (std::size_t index = 0; index < items.size(); ++index) {
            (pinned[index] ? pinnedWidth : flexibleWidth) += widths[index];
        }
        // Past this check the flexible width is above 0, which the division below relies on.
        if (flexibleWidth <= 0.0f || pinnedWidth + flexibleWidth <= available) {
            return;
        }
        // Widths 100 and 200 with minimums 90 and 0 in 240 pixels: round one keeps 0.8 of each,
        // giving 80, pinned back to 90, and 160. Round two has 150 left for the second child,
        // which ends at 150.
        const float keep = std::max(0.0f, available - pinnedWidth) / flexibleWidth;
        bool pinnedMore = false;
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (pinned[index]) {
                continue;
            }
            widths[index] *= keep;
            if (widths[index] <= items[index].minWidth) {
                widths[index] = items[index].minWidth;
                pinned[index] = true;
                pinnedMore = true;
            }
        }
        if (!pinnedMore) {
            return;
        }
    }
}

} // namespace

void PlaceRow(std::span<const RowItem> items, float available, Platform::Toolkit::Align justify,
              RowPlacement& placement) {
    placement.widths.assign(items.size(), 0.0f);
    placement.offset = 0.0f;
    float used = 0.0f;
    float totalGrow = 0.0f;
    for (std::size_t index = 0; index < items.size(); ++index) {
        placement.widths[index] = Clamp(items[index], items[index].basis);
        used += placement.widths[index];
        totalGrow += std::max(0.0f, items[index].grow);
    }
    const float free = std::max(0.0f, available) - used;
    if (free > 0.0f && totalGrow > 0.0f) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            const float share = free * std::max(0.0f, items[index].grow) / totalGrow;
            placement.widths[index] = Clamp(items[index], placement.widths[index] + share);
        }
        return;
    }
    if (free > 0.0f) {
        using Platform::Toolkit::Align;
        placement.offset = justify == Align::Center ? free * 0.5f : justify == Align::End ? free : 0.0f;
        return;
    }
    if (free < 0.0f) {
        Shrink(items, std::max(0.0f, available), placement.widths);
    }
}

} // namespace Vantorel::Adapters::ImGui
