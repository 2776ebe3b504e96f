/*
 * Sorts and labels type choices under the caller's rules. Compare puts null first, then weighs the
 * group (category, else value type) and last the class name. FormatListItem draws its prefix from
 * the same two sources, category first.
 */
#include "vantorel/editor/common/TypeChoiceOrder.h"

#include "vantorel/common/reflection/TypeExtension.h"
#include "vantorel/editor/common/ItemChoiceField.h"
#include "vantorel/platform/reflection/Attribute.h"

#include <optional>

namespace Vantorel::Cognara::UI {

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

const Platform::CategoryAttribute* CategoryOf(const Platform::Type& type) {
    return type.GetAttribute<Platform::CategoryAttribute>();
}

// The category that sorts: none without the attribute, or with a blank one under NonBlank.
std::optional<std::string> SortingCategory(const Platform::Type& type, const TypeChoiceRules& rules) {
    const Platform::CategoryAttribute* category = CategoryOf(type);
    if (category == nullptr || (rules.category == TypeChoiceRules::CategoryRule::NonBlank &&
                                ItemChoiceOrder::IsBlank(category->category))) {
        return std::nullopt;
    }
    // Unless the rule is NonBlank, a blank category is still a value here, so its type sorts ahead
    // of types without one.
    return category->category;
}

// Null has two meanings: no base was asked for, or the type has no value type for that base.
// Callers test valueTypeBase to tell them apart.
const Platform::Type* ValueTypeOf(const Platform::Type& type, const TypeChoiceRules& rules) {
    return rules.valueTypeBase.empty() ? nullptr
                                       : Common::TypeExtension::GetValueType(type, rules.valueTypeBase);
}

int CompareGroups(const Platform::Type& a, const Platform::Type& b, const TypeChoiceRules& rules) {
    const std::optional<std::string> categoryA = SortingCategory(a, rules);
    const std::optional<std::string> categoryB = SortingCategory(b, rules);
    if (categoryA || categoryB) {
        if (!categoryA || !categoryB) {
            return categoryA ? -1 : 1;
        }
        // Equal categories give 0 at once, so value types are not weighed between two categorised
        // types and the class name decides.
        return Sign(categoryA->compare(*categoryB));
    }
    if (rules.valueTypeBase.empty()) {
        return 0;
    }
    const Platform::Type* valueA = ValueTypeOf(a, rules);
    const Platform::Type* valueB = ValueTypeOf(b, rules);
    // With at least one null, the pointers are equal only when both are; a type lacking a value
    // type comes first.
    if (valueA == nullptr || valueB == nullptr) {
        return valueA == valueB ? 0 : (valueA == nullptr ? -1 : 1);
    }
    return Sign(Common::TypeExtension::GetName(*valueA).compare(Common::TypeExtension::GetName(*valueB)));
}

} // namespace

std::string TypeChoiceOrder::ClassName(const Platform::Type& type, const TypeChoiceRules& rules) {
    return rules.className ? rules.className(type) : std::string(type.GetName());
}

int TypeChoiceOrder::Compare(const Platform::Type* a, const Platform::Type* b, const TypeChoiceRules& rules) {
    if (a == nullptr || b == nullptr) {
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    }
    const int byGroup = CompareGroups(*a, *b, rules);
    // Two types in category "Math" tie at 0, so "Add" against "Max" gives -1 by name.
    return byGroup != 0 ? byGroup : Sign(ClassName(*a, rules).compare(ClassName(*b, rules)));
}

std::string TypeChoiceOrder::FormatListItem(const Platform::Type* type, const TypeChoiceRules& rules) {
    if (type == nullptr) {
        return "None";
    }
    const Platform::Type* valueType = ValueTypeOf(*type, rules);
    // Tested before the category, so with a base set even a categorised type reads "None" when it
    // has no value type.
    if (!rules.valueTypeBase.empty() && valueType == nullptr) {
        return "None";
    }
    std::string name = ClassName(*type, rules);
    if (const Platform::CategoryAttribute* category = CategoryOf(*type)) {
        return category->category + "/" + name;
    }
    if (valueType != nullptr) {
        return std::string(Common::TypeExtension::GetName(*valueType)) + "/" + name;
    }
    return name;
}

} // namespace Vantorel::Cognara::UI
