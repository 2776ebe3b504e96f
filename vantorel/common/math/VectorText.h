#pragma once

#include "vantorel/common/extensions/NumberText.h"

#include <string>

namespace Vantorel::Common {

/// The text form of the vectors: "(x, y)" or "(x, y, z)", each component in its default form.
template <class T, class... Ts>
std::string VectorText(T first, Ts... rest) {
    std::string text = "(";
    Extensions::AppendNumber(text, first);
    ((text += ", ", Extensions::AppendNumber(text, rest)), ...);
    text += ')';
    return text;
}

} // namespace Vantorel::Common
