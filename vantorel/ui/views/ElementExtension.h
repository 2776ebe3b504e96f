#pragma once

#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/platform/toolkit/Element.h"

#include <string>
#include <string_view>

namespace Vantorel::Common::UI::Extensions {

/// Style and binding shorthands on any element.
class ElementExtension {
public:
    ElementExtension() = delete;

    /// Display flex (true) or none (false).
    static void SetDisplay(Platform::Toolkit::Element& element, bool display);
    /// True when the display style set on the element is flex; unset reads false.
    [[nodiscard]] static bool IsDisplaying(const Platform::Toolkit::Element& element);
    /// Visibility visible (true) or hidden (false).
    static void SetVisibility(Platform::Toolkit::Element& element, bool visibility);
    /// True when the visibility style set on the element is visible; unset reads false.
    [[nodiscard]] static bool IsVisible(const Platform::Toolkit::Element& element);
    /// The element itself or its nearest ancestor that carries the class, or null.
    [[nodiscard]] static Platform::Toolkit::Element*
    GetFirstAncestorWithClass(Platform::Toolkit::Element& element, std::string_view className);
    /// Binds the element's `targetPropertyName` to the data source's single property
    /// `sourcePropertyName`, replacing the binding set under that identifier.
    static void SetDataBinding(
        Platform::Toolkit::Element& element, const std::string& targetPropertyName,
        std::string_view sourcePropertyName, Platform::Toolkit::BindingMode bindingMode,
        Platform::Toolkit::UpdateTrigger updateTrigger = Platform::Toolkit::UpdateTrigger::OnSourceChanged);
};

} // namespace Vantorel::Common::UI::Extensions
