/*
 * Holds the text helpers that the item templates share and that need no template parameter.
 */
#include "vantorel/editor/common/NamedItemViewModels.h"

namespace Vantorel::Cognara::UI::Detail {

std::string SettingRecordName(std::string_view prefix, std::string_view valueText) {
    std::string name;
    name.reserve(prefix.size() + valueText.size());
    name.append(prefix).append(valueText);
    return name;
}

// Static, because callers return this by reference.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

} // namespace Vantorel::Cognara::UI::Detail
