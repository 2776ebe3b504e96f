#pragma once

#include "vantorel/platform/json/Converter.h"
#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/reflection/TypeOf.h"

namespace Vantorel::Common {

/// A converter that writes models of `T` in a layout of its own and still runs the serialization
/// callbacks that `T` and its bases registered. A type that declares its callbacks wrongly (two of one
/// kind, or one method for two kinds) fails every read and write with a Json::Error.
template <class T>
class ModelConverter : public Platform::Json::Converter {
public:
    void OnSerializing(const T& model, const Platform::SerializationContext& context) const {
        Invoke(model, Platform::SerializationEvent::Serializing, context);
    }
    void OnSerialized(const T& model, const Platform::SerializationContext& context) const {
        Invoke(model, Platform::SerializationEvent::Serialized, context);
    }
    void OnDeserializing(T& model, const Platform::SerializationContext& context) const {
        Invoke(model, Platform::SerializationEvent::Deserializing, context);
    }
    void OnDeserialized(T& model, const Platform::SerializationContext& context) const {
        Invoke(model, Platform::SerializationEvent::Deserialized, context);
    }

private:
    static void Invoke(const T& model, Platform::SerializationEvent event,
                       const Platform::SerializationContext& context) {
        // Callbacks may change the model while it is written, as they may while it is read.
        auto* instance =
            const_cast<Platform::Object*>(static_cast<const Platform::Object*>(&model)); // NOLINT
        Platform::Json::InvokeCallbacks(Platform::TypeOf<T>(), instance, event, context);
    }
};

} // namespace Vantorel::Common
