#pragma once

#include <concepts>

namespace Vantorel::Common {

/// A value with read-write components x and y of type T.
template <class V, class T>
concept Type2 = requires(V& value) {
    { value.x } -> std::same_as<T&>;
    { value.y } -> std::same_as<T&>;
};

/// A value with read-write components x, y and z of type T.
template <class V, class T>
concept Type3 = Type2<V, T> && requires(V& value) {
    { value.z } -> std::same_as<T&>;
};

} // namespace Vantorel::Common
