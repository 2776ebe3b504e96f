#pragma once

#include "vantorel/platform/reflection/Value.h"

#include <string_view>

namespace Vantorel::Cognara::UI::Detail {

/// A cell's own bindable property of type T, written by name through the cell's setter: false for
/// another name or a value of another type. The change is announced only when the setter changed
/// what the getter reads.
template <class T, class TCell>
bool WriteCellProperty(TCell& cell, std::string_view name, std::string_view propertyName,
                       const Platform::Value& value, bool notify, T (TCell::*get)() const,
                       void (TCell::*set)(T)) {
    const T* written = name == propertyName ? value.TryGet<T>() : nullptr;
    if (written == nullptr) {
        return false;
    }
    const T previous = (cell.*get)();
    (cell.*set)(*written);
    if (notify && !((cell.*get)() == previous)) {
        cell.BindablePropertyChanged().Raise(propertyName);
    }
    return true;
}

} // namespace Vantorel::Cognara::UI::Detail
