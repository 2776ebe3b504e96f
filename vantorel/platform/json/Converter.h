#pragma once

#include "vantorel/platform/json/Node.h"

#include <memory>

namespace Vantorel::Platform {
class Object;
class Type;
} // namespace Vantorel::Platform

namespace Vantorel::Platform::Json {

class Reader;
class Writer;

/// Reads and writes the objects of one class family in a layout of its own. Attached to a class when it
/// is registered; used wherever a value declared as that class (or a subclass) is read or written.
class Converter {
public:
    Converter() = default;
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    virtual ~Converter();

    virtual Node Write(Writer& writer, const Object& object) const = 0;
    /// The object read from `node`, which may be of any kind, null included; `declared` is the
    /// expected class. Failures are reported with `reader.Fail()`.
    virtual std::shared_ptr<Object> Read(Reader& reader, const Node& node, const Type& declared) const = 0;
};

} // namespace Vantorel::Platform::Json
