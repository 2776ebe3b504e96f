/*
 * Range checks that container models run before changing their list, so a bad index throws and
 * leaves the order untouched.
 */
#include "vantorel/common/containers/ItemContainerModel.h"

#include <string>

namespace Vantorel::Common::Detail {

void CheckInsertIndex(std::int32_t index, std::size_t count) {
    // An index equal to `count` appends: with 3 items, 0 to 3 pass and 4 throws.
    if (index < 0 || static_cast<std::size_t>(index) > count) {
        throw std::out_of_range("insert position " + std::to_string(index) + " outside 0.." +
                                std::to_string(count));
    }
}

void CheckMoveIndices(std::int32_t sourceIndex, std::int32_t destIndex, std::size_t count) {
    // Both indices must name existing items: with 3 items, 2 is the last valid one.
    const auto inside = [count](std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    };
    if (!inside(sourceIndex) || !inside(destIndex)) {
        throw std::out_of_range("move from " + std::to_string(sourceIndex) + " to " +
                                std::to_string(destIndex) + " in a list of " + std::to_string(count));
    }
}

} // namespace Vantorel::Common::Detail
