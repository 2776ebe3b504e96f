#pragma once

#include "vantorel/platform/reflection/Type.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

/// The order and the list texts of the type creators' choices, one rule with a few switches.
struct TypeChoiceRules {
    /// Whether a type carrying a blank Category sorts as categorised or as uncategorised.
    enum class CategoryRule { HasAttribute, NonBlank };

    CategoryRule category = CategoryRule::HasAttribute;
    /// The generic base whose argument is the type's value type ("Vantorel.Cognara.Input`1"), or
    /// empty: uncategorised types then sort, and show, by their value type's display name.
    std::string_view valueTypeBase;
    /// The type's name in the list and in the last comparison; empty: the short name.
    std::function<std::string(const Platform::Type&)> className;
};

class TypeChoiceOrder {
public:
    TypeChoiceOrder() = delete;

    /// Negative when `a` comes first: a categorised type before an uncategorised one, categories
    /// ordinally; among uncategorised types with a value-type base, a type without value type first,
    /// then the value types' display names; ties by the class names, ordinally.
    [[nodiscard]] static int Compare(const Platform::Type* a, const Platform::Type* b,
                                     const TypeChoiceRules& rules);
    /// "None" for none (and for a type outside the value-type base); else the category, or the value
    /// type's display name, then "/", then the class name; without either, the class name alone.
    [[nodiscard]] static std::string FormatListItem(const Platform::Type* type, const TypeChoiceRules& rules);
    /// The class name under `rules`.
    [[nodiscard]] static std::string ClassName(const Platform::Type& type, const TypeChoiceRules& rules);
};

} // namespace Vantorel::Cognara::UI
