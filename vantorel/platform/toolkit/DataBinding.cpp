#include "vantorel/platform/toolkit/DataBinding.h"

namespace Vantorel::Platform::Toolkit {

// Paths.

PropertyPath::PropertyPath(std::string_view path) {
    while (!path.empty()) {
        std::size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        if (!part.empty()) {
            parts_.emplace_back(part);
        }
        if (dot == std::string_view::npos) {
            break;
        }
        path.remove_prefix(dot + 1);
    }
}

std::string PropertyPath::ToString() const {
    std::string text;
    for (const std::string& part : parts_) {
        if (!text.empty()) {
            text += '.';
        }
        text += part;
    }
    return text;
}

PropertyPath PropertyPath::Append(const PropertyPath& other) const {
    PropertyPath joined = *this;
    joined.parts_.insert(joined.parts_.end(), other.parts_.begin(), other.parts_.end());
    return joined;
}

} // namespace Vantorel::Platform::Toolkit
