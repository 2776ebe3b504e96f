#pragma once

#include "vantorel/common/models/GenericModel.h"
#include "vantorel/common/persistence/ModelConverter.h"

#include <memory>
#include <string_view>

namespace Vantorel::Common {

namespace Detail {
/// Writes "$type" (the runtime class) and then one key per stored field, in table order.
Platform::Json::Node WriteGenericModel(Platform::Json::Writer& writer, const GenericModel& model);
/// Binds the model by its "$type" and reads the keys of its fields; see GenericModelConverter.
void ReadGenericModel(Platform::Json::Reader& reader, const Platform::Json::Node& node, GenericModel& model);
[[noreturn]] void FailToSerialize(const Platform::Object& value);
} // namespace Detail

/// The document form of a generic model `T`: "$type" with the runtime class's full name, then one key
/// per stored field in table order, a layer mask as its integer. Reading binds a new `T` by "$type"
/// (which fails the read when it names no class the model accepts, or comes twice) and stores each
/// key of a known field; keys before "$type" and unknown keys are skipped, and a value that does not
/// read as its field's type stores the type's default. An object without "$type" fails the read; a
/// node that is not an object reads as none.
template <class T>
class GenericModelConverter : public ModelConverter<T> {
public:
    static constexpr std::string_view TypePropertyName = "$type";

    Platform::Json::Node Write(Platform::Json::Writer& writer, const Platform::Object& value) const override {
        const auto* model = dynamic_cast<const T*>(&value);
        if (model == nullptr || !model->IsInitialized()) {
            Detail::FailToSerialize(value);
        }
        this->OnSerializing(*model, writer.GetContext());
        Platform::Json::Node node = Detail::WriteGenericModel(writer, *model);
        this->OnSerialized(*model, writer.GetContext());
        return node;
    }

    std::shared_ptr<Platform::Object> Read(Platform::Json::Reader& reader, const Platform::Json::Node& node,
                                           const Platform::Type& /*declared*/) const override {
        if (!node.IsObject()) {
            return nullptr;
        }
        auto model = std::make_shared<T>();
        this->OnDeserializing(*model, reader.GetContext());
        Detail::ReadGenericModel(reader, node, *model);
        this->OnDeserialized(*model, reader.GetContext());
        return model;
    }
};

} // namespace Vantorel::Common
