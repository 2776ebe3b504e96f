/*
 * Ties models to the data asset they are read for, makes random identifiers and registers both
 * model classes for reflection; the asset arrives through the Deserialized callback registered
 * here.
 */
#include "vantorel/common/models/Model.h"

#include "vantorel/common/persistence/IDataAsset.h"

#include <array>
#include <cstdint>
#include <random>

namespace Vantorel::Common {

void Model::OnDeserialized(const Platform::SerializationContext& context) {
    // A null or non-asset object in the context fails this cast, and asset_ stays as it was.
    if (auto* asset = dynamic_cast<IDataAsset*>(context.additional)) {
        asset_ = Platform::Handle<IDataAsset>(asset);
    }
}

std::string NewGuid() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = generator();
        for (std::size_t k = 0; k < 8; ++k) {
            bytes[i + k] = static_cast<std::uint8_t>(word >> (k * 8));
        }
    }
    // Only the high four bits are forced: 0xA7 becomes 0x47, so the third group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0Fu) | 0x40u); // version 4: random
    // Forces the top two bits to 10: 0xFF becomes 0xBF, so the fourth group starts with 8, 9, a or
    // b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3Fu) | 0x80u); // the standard variant
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += Hex[bytes[i] >> 4];
        text += Hex[bytes[i] & 0x0F];
    }
    return text;
}

void ModelWithId::RegisterTypes() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Class<Model>("Vantorel.Common.Model")
        .Callback(Platform::SerializationEvent::Deserialized, "OnDeserialized", &Model::OnDeserialized);
    types.Class<ModelWithId, Model>("Vantorel.Common.ModelWithId")
        .DataContract()
        .DataMember("Id", &ModelWithId::id_);
}

} // namespace Vantorel::Common
