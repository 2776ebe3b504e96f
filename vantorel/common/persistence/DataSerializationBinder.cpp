/*
 * Gives a type's full name for writing and finds a type by name for reading; the module name is
 * ignored, so the type name alone must identify it.
 */
#include "vantorel/common/persistence/DataSerializationBinder.h"

#include "vantorel/common/reflection/TypeUtils.h"
#include "vantorel/platform/reflection/Type.h"

namespace Vantorel::Common {

const std::string& DataSerializationBinder::BindToName(const Platform::Type& type) {
    return type.GetFullName();
}

const Platform::Type* DataSerializationBinder::BindToType(std::string_view /*moduleName*/,
                                                          std::string_view typeName) {
    return TypeUtils::GetType(typeName);
}

} // namespace Vantorel::Common
