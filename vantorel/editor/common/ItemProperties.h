#pragma once

#include "vantorel/platform/reflection/Value.h"
#include "vantorel/ui/viewmodels/ViewModelBase.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// The properties an editor item serves by name to the toolkit's bindings (GetProperty, SetProperty),
// written as a table of its getters and setters instead of a chain of name tests.
namespace Vantorel::Cognara::UI {

/// One property served by name. Make entries with ServeProperty; a table is read only for items of
/// the classes whose members its entries name.
struct ItemProperty {
    std::string_view name;
    Platform::Value (*read)(const Common::UI::ViewModelBase& item) = nullptr;
    /// False for a value of another type than the setter takes, which leaves the property alone.
    /// Null for a read-only property.
    bool (*write)(Common::UI::ViewModelBase& item, const Platform::Value& value) = nullptr;
};

using ItemPropertyTable = std::span<const ItemProperty>;

/// The value of the property `name` from the first table that serves it; empty when none does.
[[nodiscard]] Platform::Value ReadItemProperty(const Common::UI::ViewModelBase& item, std::string_view name,
                                               std::initializer_list<ItemPropertyTable> tables);
/// Writes the property `name` through the first table that serves it. False when none does, when it
/// is read only, or for a value of another type.
bool WriteItemProperty(Common::UI::ViewModelBase& item, std::string_view name, const Platform::Value& value,
                       std::initializer_list<ItemPropertyTable> tables);

namespace Detail {

template <class T>
Platform::Value Boxed(T&& value) {
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, Platform::Value>) {
        return std::forward<T>(value);
    } else {
        return Platform::Value::From(std::forward<T>(value));
    }
}

template <class TGetter>
struct PropertyGetter;
template <class TClass, class TResult>
struct PropertyGetter<TResult (TClass::*)() const> {
    using Class = TClass;
};

template <class TSetter>
struct PropertySetter;
template <class TClass, class TArgument>
struct PropertySetter<void (TClass::*)(TArgument)> {
    using Class = TClass;
    using Value = std::remove_cvref_t<TArgument>;
};

} // namespace Detail

/// The entry of the getter `Getter` (a value, or a Platform::Value returned as it is) and the setter
/// `Setter` (none: read only). A setter of Platform::Value takes any value; any other setter takes
/// only a value of its own type.
template <auto Getter, auto Setter = nullptr>
constexpr ItemProperty ServeProperty(std::string_view name) {
    // The entries turn the item back into the class that declares the member.
    static_assert(std::is_base_of_v<Common::UI::ViewModelBase,
                                    typename Detail::PropertyGetter<decltype(Getter)>::Class>,
                  "ServeProperty takes a getter declared by a view model class");
    ItemProperty property{name, +[](const Common::UI::ViewModelBase& item) {
                              using Class = typename Detail::PropertyGetter<decltype(Getter)>::Class;
                              return Detail::Boxed((static_cast<const Class&>(item).*Getter)());
                          }};
    if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
        property.write = +[](Common::UI::ViewModelBase& item, const Platform::Value& value) {
            using Set = Detail::PropertySetter<decltype(Setter)>;
            auto& self = static_cast<typename Set::Class&>(item);
            if constexpr (std::is_same_v<typename Set::Value, Platform::Value>) {
                (self.*Setter)(value);
            } else if (const auto* typed = value.template TryGet<typename Set::Value>()) {
                (self.*Setter)(*typed);
            } else {
                return false;
            }
            return true;
        };
    }
    return property;
}

} // namespace Vantorel::Cognara::UI
