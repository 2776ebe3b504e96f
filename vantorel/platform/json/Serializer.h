#pragma once

#include "vantorel/platform/json/Error.h"
#include "vantorel/platform/json/Node.h"
#include "vantorel/platform/reflection/SerializationContext.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Platform {
class Field;
class Object;
class Type;
} // namespace Vantorel::Platform

namespace Vantorel::Platform::Json {

/// What one read or write is done with.
struct Settings {
    SerializationContext context;
    /// Resolves a stored "$type"; by default the registry's exact names.
    std::function<const Type*(std::string_view fullName)> resolveType;
};

/// The members that documents hold for a type: its data members for a data contract, else its
/// public fields; base classes first.
std::vector<const Field*> GetWrittenFields(const Type& type);

/// Calls the type's serialization callbacks of one kind on an instance. Throws Json::Error when the
/// type declares its callbacks wrongly (two of one kind, or one method for two kinds).
void InvokeCallbacks(const Type& type, void* instance, SerializationEvent event,
                     const SerializationContext& context);

/// Turns reflected values into nodes: every object carries "$type" first, then its written members.
class Writer {
public:
    explicit Writer(Settings settings);

    /// The node of the value of `type` stored at `address`.
    Node Write(const Type& type, const void* address);
    /// The node of an object, by its dynamic type.
    Node WriteObject(const Object& object);
    /// Appends the written members of an instance of `type` to an object node.
    void WriteMembers(const Type& type, const void* instance, Node& objectNode);

    [[nodiscard]] const SerializationContext& GetContext() const { return settings_.context; }

private:
    Node WriteStruct(const Type& type, const void* address);

    Settings settings_;
    std::vector<const Object*> writing_; // objects being written, to refuse reference loops
};

/// Turns nodes into reflected values, failing with a Json::Error that names the path of keys.
class Reader {
public:
    explicit Reader(Settings settings);

    /// Reads `node` as a value of `type` into `address`.
    void Read(const Node& node, const Type& type, void* address);
    /// A new object of `declared` or a subclass named by "$type"; null for a JSON null. A class with a
    /// converter is read by its converter, whatever the node's kind.
    std::shared_ptr<Object> ReadObject(const Node& node, const Type& declared);
    /// Reads the members of an object node into an instance of `type`, skipping a leading "$type".
    void ReadMembers(const Node& node, const Type& type, void* instance);
    /// The type that a leading "$type" names, checked against `declared`; `declared` without one.
    const Type& ResolveObjectType(const Node& node, const Type& declared);
    const Type* ResolveType(std::string_view fullName) const;

    [[noreturn]] void Fail(const std::string& message) const;
    [[nodiscard]] std::string CurrentPath() const;
    [[nodiscard]] const SerializationContext& GetContext() const { return settings_.context; }

    /// Names the key or index being read until it goes out of scope, for messages.
    class PathScope {
    public:
        PathScope(Reader& reader, std::string step);
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;
        ~PathScope();

    private:
        Reader& reader_;
    };

private:
    void ReadPrimitive(const Node& node, const Type& type, void* address);
    void ReadStruct(const Node& node, const Type& type, void* address);
    void ReadList(const Node& node, const Type& type, void* address);

    Settings settings_;
    std::vector<std::string> path_;
};

} // namespace Vantorel::Platform::Json
