/*
 * Checks the shape of a container's array and passes its items one at a time to a callback, which
 * decides what to keep. Items before a failing element have already been handed on by then.
 */
#include "vantorel/common/persistence/ItemContainerConverter.h"

namespace Vantorel::Common::Detail {

void ReadContainerItems(Platform::Json::Reader& reader, const Platform::Json::Node& node,
                        const Platform::Type& itemType,
                        const std::function<void(std::shared_ptr<Platform::Object>)>& add) {
    if (node.IsNull()) {
        return;
    }
    if (!node.IsArray()) {
        reader.Fail("expected an array of " + itemType.GetFullName() + ", found " + node.KindPhrase());
    }
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        // Puts the index on the reader's path while this element is read, "[2]" for the third.
        Platform::Json::Reader::PathScope scope(reader, "[" + std::to_string(i) + "]");
        const Platform::Json::Node& item = node.items[i];
        if (!item.IsObject()) {
            reader.Fail("container items must be objects, found " + item.KindPhrase());
        }
        add(reader.ReadObject(item, itemType));
    }
}

} // namespace Vantorel::Common::Detail
