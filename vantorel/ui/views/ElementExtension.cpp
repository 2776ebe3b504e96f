/*
 * Stateless shorthands that write or read the display and visibility styles held by the element
 * itself, and pass ancestor lookup and binding set-up on to the toolkit.
 */
#include "vantorel/ui/views/ElementExtension.h"

#include <memory>

namespace Vantorel::Common::UI::Extensions {

using Platform::Toolkit::Display;
using Platform::Toolkit::Element;
using Platform::Toolkit::Visibility;

void ElementExtension::SetDisplay(Element& element, bool display) {
    element.GetStyle().display = display ? Display::Flex : Display::None;
}

bool ElementExtension::IsDisplaying(const Element& element) {
    // Looks at this element's own style only: one set to flex reads true even under a parent set
    // to none.
    return element.GetStyle().display == Display::Flex;
}

void ElementExtension::SetVisibility(Element& element, bool visibility) {
    element.GetStyle().visibility = visibility ? Visibility::Visible : Visibility::Hidden;
}

bool ElementExtension::IsVisible(const Element& element) {
    // Independent of display: an element set visible still reads true after SetDisplay(element,
    // false).
    return element.GetStyle().visibility == Visibility::Visible;
}

Element* ElementExtension::GetFirstAncestorWithClass(Element& element, std::string_view className) {
    return element.GetFirstAncestorWithClass(className);
}

void ElementExtension::SetDataBinding(Element& element, const std::string& targetPropertyName,
                                      std::string_view sourcePropertyName,
                                      Platform::Toolkit::BindingMode bindingMode,
                                      Platform::Toolkit::UpdateTrigger updateTrigger) {
    // Each call makes a new binding and hands its ownership over, so no two elements share one
    // made here.
    element.SetBinding(targetPropertyName, std::make_unique<Platform::Toolkit::DataBinding>(
                                               sourcePropertyName, bindingMode, updateTrigger));
}

} // namespace Vantorel::Common::UI::Extensions
