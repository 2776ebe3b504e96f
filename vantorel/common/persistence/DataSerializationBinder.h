#pragma once

#include <string>
#include <string_view>

namespace Vantorel::Platform {
class Type;
}

namespace Vantorel::Common {

/// The names under which documents store types: the full name, never a module name.
class DataSerializationBinder {
public:
    /// The type's full name, closed generic types with their arguments in square brackets.
    static const std::string& BindToName(const Platform::Type& type);
    /// The type of a stored name, looked up by `TypeUtils::GetType`; the module name plays no part.
    static const Platform::Type* BindToType(std::string_view moduleName, std::string_view typeName);
};

} // namespace Vantorel::Common
