#pragma once

#include "vantorel/platform/json/Converter.h"
#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantorel::Common {

namespace Detail {
/// Reads every element of an array as an object of `itemType` and hands it on, in order. A null
/// node holds no items; anything but an array, and any element that is not an object, fails the read.
void ReadContainerItems(Platform::Json::Reader& reader, const Platform::Json::Node& node,
                        const Platform::Type& itemType,
                        const std::function<void(std::shared_ptr<Platform::Object>)>& add);
} // namespace Detail

/// The document form of a container model of named items: a JSON array of its items in container
/// order, each an object with its own "$type". Reading builds a new `TModel` and adds the items by
/// their names without building their runtime objects (the container's own reading callbacks run
/// around that); an item whose name is empty or taken is
/// dropped silently, as the container refuses it.
template <class TModel, class TItem>
class ItemContainerConverter : public Platform::Json::Converter {
public:
    Platform::Json::Node Write(Platform::Json::Writer& writer, const Platform::Object& value) const override {
        Platform::Json::Node array = Platform::Json::Node::Array();
        if (const auto* container = dynamic_cast<const TModel*>(&value)) {
            for (const auto& item : container->GetItems()) {
                array.items.push_back(item ? writer.WriteObject(*item) : Platform::Json::Node::Null());
            }
        }
        return array;
    }

    std::shared_ptr<Platform::Object> Read(Platform::Json::Reader& reader, const Platform::Json::Node& node,
                                           const Platform::Type& /*declared*/) const override {
        auto container = std::make_shared<TModel>();
        // The container is a model of the document too: its callbacks run, so it learns its asset.
        const Platform::Type& type = Platform::TypeOf<TModel>();
        Platform::Json::InvokeCallbacks(type, static_cast<Platform::Object*>(container.get()),
                                        Platform::SerializationEvent::Deserializing, reader.GetContext());
        Detail::ReadContainerItems(reader, node, Platform::TypeOf<TItem>(),
                                   [&](std::shared_ptr<Platform::Object> read) {
                                       if (auto item = std::dynamic_pointer_cast<TItem>(std::move(read))) {
                                           const std::string name = item->GetName();
                                           container->TryAddItemWithoutRuntime(name, std::move(item));
                                       }
                                   });
        Platform::Json::InvokeCallbacks(type, static_cast<Platform::Object*>(container.get()),
                                        Platform::SerializationEvent::Deserialized, reader.GetContext());
        return container;
    }
};

} // namespace Vantorel::Common
