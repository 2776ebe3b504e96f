/*
 * Orders and labels popup choices from plain key texts alone, without touching an item or a view.
 * Compare settles which keys to weigh and breaks ties by name; FormatListItem picks its prefix
 * from one item's keys only.
 */
#include "vantorel/editor/common/ItemChoiceField.h"

#include <algorithm>
#include <cctype>

namespace Vantorel::Cognara::UI {

// Empty text is blank because all_of holds for an empty range. The cast is needed since isspace is
// undefined for a negative char.
bool ItemChoiceOrder::IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// A non-blank key before a blank one, then ordinal; 0 when both are blank or equal.
int CompareKeys(std::string_view a, std::string_view b) {
    const bool aBlank = ItemChoiceOrder::IsBlank(a);
    const bool bBlank = ItemChoiceOrder::IsBlank(b);
    if (aBlank || bBlank) {
        return aBlank == bBlank ? 0 : (aBlank ? 1 : -1);
    }
    return Sign(a.compare(b));
}

} // namespace

int ItemChoiceOrder::Compare(const Keys* a, const Keys* b) {
    if (a == nullptr) {
        return b == nullptr ? 0 : -1;
    }
    if (b == nullptr) {
        return 1;
    }
    // One non-blank category keeps both secondary keys out: "A" against "" gives -1, whatever the
    // secondary keys hold.
    const bool categoriesBlank = IsBlank(a->category) && IsBlank(b->category);
    const std::string_view keyA =
        categoriesBlank ? std::string_view(a->secondary) : std::string_view(a->category);
    const std::string_view keyB =
        categoriesBlank ? std::string_view(b->secondary) : std::string_view(b->category);
    const int byKey = CompareKeys(keyA, keyB);
    return byKey != 0 ? byKey : Sign(a->name.compare(b->name));
}

std::string ItemChoiceOrder::FormatListItem(const Keys& keys) {
    if (!IsBlank(keys.category)) {
        return keys.category + "/" + keys.name;
    }
    if (!IsBlank(keys.secondary)) {
        return keys.secondary + "/" + keys.name;
    }
    return keys.name;
}

} // namespace Vantorel::Cognara::UI
