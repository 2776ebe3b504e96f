#include "vantorel/platform/toolkit/Style.h"

namespace Vantorel::Platform::Toolkit {

namespace {

template <class T>
void Take(std::optional<T>& target, const std::optional<T>& source) {
    if (source.has_value()) {
        target = source;
    }
}

} // namespace

void Style::Overlay(const Style& other) {
    Take(display, other.display);
    Take(visibility, other.visibility);
    Take(flexDirection, other.flexDirection);
    Take(flexGrow, other.flexGrow);
    Take(alignItems, other.alignItems);
    Take(justifyContent, other.justifyContent);
    Take(width, other.width);
    Take(minWidth, other.minWidth);
    Take(maxWidth, other.maxWidth);
    Take(height, other.height);
    Take(minHeight, other.minHeight);
    Take(marginLeft, other.marginLeft);
    Take(marginTop, other.marginTop);
    Take(marginRight, other.marginRight);
    Take(marginBottom, other.marginBottom);
    Take(textAlign, other.textAlign);
    Take(fontStyle, other.fontStyle);
    Take(fontSize, other.fontSize);
    Take(color, other.color);
    Take(backgroundColor, other.backgroundColor);
    Take(borderColor, other.borderColor);
    Take(paddingLeft, other.paddingLeft);
    Take(paddingTop, other.paddingTop);
    Take(paddingRight, other.paddingRight);
    Take(paddingBottom, other.paddingBottom);
}

} // namespace Vantorel::Platform::Toolkit
