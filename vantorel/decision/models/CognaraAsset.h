#pragma once

#include "vantorel/common/persistence/DataAsset.h"
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/models/CognaraModel.h"

#include <cstdint>
#include <string>

namespace Vantorel::Cognara {

/// The versions and names that this build of the framework writes.
struct FrameworkConsts {
    static constexpr const char* FrameworkVersion = "2.3.2";
    static constexpr std::int32_t DataVersion = 2;
    static constexpr const char* DataExtension = "json";
    static constexpr const char* AssetFileName = "New Cognara Asset";
};

/// The engine-stored home of one intelligence document. The agent clones it at start and runs the
/// clone's intelligence; the editor opens on it.
class CognaraAsset : public Common::DataAssetOf<CognaraModel, Cognara> {
public:
    /// Free texts kept with the asset for the designer; nothing in the framework reads them.
    std::string type;
    std::string description;

    [[nodiscard]] std::int32_t GetCurrentDataVersion() const override { return FrameworkConsts::DataVersion; }
    [[nodiscard]] std::string GetFrameworkVersion() const override {
        return FrameworkConsts::FrameworkVersion;
    }

    static void RegisterTypes();
};

} // namespace Vantorel::Cognara
