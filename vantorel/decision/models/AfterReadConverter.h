#pragma once

#include "vantorel/common/persistence/ModelConverter.h"
#include "vantorel/platform/json/Serializer.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <memory>
#include <string>

namespace Vantorel::Cognara {

/// The ordinary document form of a model `T` ("$type", then its written members, its callbacks
/// run), with one more step after a read: `T::OnAfterRead(reader)`, which may connect what was read
/// or fail the read through `reader.Fail`. A type keeps its one after-reading callback for the
/// asset's back-reference, so this step cannot be a second callback.
template <class T>
class AfterReadConverter final : public Common::ModelConverter<T> {
public:
    Platform::Json::Node Write(Platform::Json::Writer& writer, const Platform::Object& value) const override {
        const auto& model = dynamic_cast<const T&>(value);
        const Platform::Type& type = Platform::TypeOf<T>();
        this->OnSerializing(model, writer.GetContext());
        Platform::Json::Node node = Platform::Json::Node::Object();
        node.Add("$type", Platform::Json::Node::String(type.GetFullName()));
        writer.WriteMembers(type, static_cast<const Platform::Object*>(&model), node);
        this->OnSerialized(model, writer.GetContext());
        return node;
    }

    std::shared_ptr<Platform::Object> Read(Platform::Json::Reader& reader, const Platform::Json::Node& node,
                                           const Platform::Type& /*declared*/) const override {
        if (node.IsNull()) {
            return nullptr;
        }
        if (!node.IsObject()) {
            reader.Fail("expected an object of type " + Platform::TypeOf<T>().GetFullName() + ", found " +
                        node.KindPhrase());
        }
        auto model = std::make_shared<T>();
        this->OnDeserializing(*model, reader.GetContext());
        reader.ReadMembers(node, Platform::TypeOf<T>(), static_cast<Platform::Object*>(model.get()));
        this->OnDeserialized(*model, reader.GetContext());
        model->OnAfterRead(reader);
        return model;
    }
};

} // namespace Vantorel::Cognara
