#pragma once

namespace Vantorel::Platform {

class Object;

/// What a document's reader or writer hands to a type's serialization callbacks.
struct SerializationContext {
    /// The object on whose behalf the document is read or written (a data asset), or null.
    Object* additional = nullptr;
};

/// The four moments at which a type may ask to be called during reading and writing.
enum class SerializationEvent { Serializing, Serialized, Deserializing, Deserialized };

} // namespace Vantorel::Platform
