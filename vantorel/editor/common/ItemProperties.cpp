/*
 * Finds a property by name in the tables, in the order given, and calls the entry's function
 * pointers on the item. Reads and writes share one linear search, so with the same tables they
 * reach the same entry.
 */
#include "vantorel/editor/common/ItemProperties.h"

namespace Vantorel::Cognara::UI {

namespace {

// For a duplicate name the earlier table wins, then the earlier entry. The result points into the
// array behind a span, not into the copied span.
const ItemProperty* FindItemProperty(std::string_view name, std::initializer_list<ItemPropertyTable> tables) {
    for (const ItemPropertyTable table : tables) {
        for (const ItemProperty& property : table) {
            if (property.name == name) {
                return &property;
            }
        }
    }
    return nullptr;
}

} // namespace

Platform::Value ReadItemProperty(const Common::UI::ViewModelBase& item, std::string_view name,
                                 std::initializer_list<ItemPropertyTable> tables) {
    const ItemProperty* property = FindItemProperty(name, tables);
    return property != nullptr ? property->read(item) : Platform::Value();
}

bool WriteItemProperty(Common::UI::ViewModelBase& item, std::string_view name, const Platform::Value& value,
                       std::initializer_list<ItemPropertyTable> tables) {
    const ItemProperty* property = FindItemProperty(name, tables);
    return property != nullptr && property->write != nullptr && property->write(item, value);
}

} // namespace Vantorel::Cognara::UI
