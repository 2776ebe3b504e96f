/*
 * Keeps the message building for a failed `Move` out of the header's template.
 */
#include "vantorel/common/extensions/ListExtension.h"

#include <stdexcept>
#include <string>

namespace Vantorel::Common::Extensions {

// For `Move(1, 4)` on four items the text is "Move from 1 to 4 in a list of 4 items".
void ListExtension::ThrowMoveOutOfRange(std::size_t size, std::size_t sourceIndex, std::size_t destIndex) {
    throw std::out_of_range("Move from " + std::to_string(sourceIndex) + " to " + std::to_string(destIndex) +
                            " in a list of " + std::to_string(size) + " items");
}

} // namespace Vantorel::Common::Extensions
