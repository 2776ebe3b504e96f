/*
 * Registers the asset class with the type registry under its full name and base class, and exposes
 * its two texts as settings that each carry a former name too.
 */
#include "vantorel/decision/models/CognaraAsset.h"

#include "vantorel/platform/reflection/Attribute.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Cognara {

void CognaraAsset::RegisterTypes() {
    Platform::TypeRegistry::Instance()
        .Class<CognaraAsset, Common::DataAsset>("Vantorel.Cognara.CognaraAsset")
        .Setting("type", &CognaraAsset::type, Platform::FormerNameAttribute("agentType"))
        .Setting("description", &CognaraAsset::description,
                 Platform::FormerNameAttribute("agentDescription"));
}

} // namespace Vantorel::Cognara
