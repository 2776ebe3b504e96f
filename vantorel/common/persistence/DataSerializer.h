#pragma once

#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Common {

/// The one writer and reader of stored documents: a root model as one line of JSON, every object
/// tagged with "$type" first, and types resolved by `TypeUtils` when read. Main thread only.
class DataSerializer {
public:
    /// The rules of every document, with `context` handed to the serialization callbacks.
    static Platform::Json::Settings MakeSettings(const Platform::SerializationContext& context);

    /// The document text of `model`. False, with `serializedModel` empty, for a null model or a
    /// model that breaks the rules (a reference loop, a wrongly declared callback); other failures
    /// propagate.
    static bool TrySerialize(const Platform::Object* model, const Platform::SerializationContext& context,
                             std::string& serializedModel);

    /// A `T` read from `json`. False, with `model` null, for an empty text or a document that cannot
    /// be read; `reason` then says why and where (line and column, or the path of keys). The text
    /// `null` reads as true with a null model.
    template <class T>
    static bool TryDeserialize(std::string_view json, const Platform::SerializationContext& context,
                               std::shared_ptr<T>& model, std::string* reason = nullptr) {
        std::shared_ptr<Platform::Object> object;
        const bool read = TryDeserialize(json, context, Platform::TypeOf<T>(), object, reason);
        model = std::dynamic_pointer_cast<T>(std::move(object));
        return read;
    }
    static bool TryDeserialize(std::string_view json, const Platform::SerializationContext& context,
                               const Platform::Type& type, std::shared_ptr<Platform::Object>& model,
                               std::string* reason = nullptr);

    /// The document indented, one key or element per line, for display. Throws Json::Error for text
    /// that is not JSON.
    static std::string Format(std::string_view serializedModel);
};

} // namespace Vantorel::Common
