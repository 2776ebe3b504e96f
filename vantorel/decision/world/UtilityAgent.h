#pragma once

#include "vantorel/common/world/IEntity.h"
#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/decision/world/UtilityEntity.h"
#include "vantorel/platform/core/Handle.h"

namespace Vantorel::Cognara {

/// An entity that decides: it has an intelligence (watched, not owned).
class UtilityAgent final : public UtilityEntity, public virtual Common::IAgent {
public:
    UtilityAgent() = default;
    explicit UtilityAgent(ICognara* intelligence)
        : intelligence_(intelligence) {}

    [[nodiscard]] UtilityAgent* AsAgent() override { return this; }

    [[nodiscard]] ICognara* GetIntelligence() const { return intelligence_.Get(); }
    void SetIntelligence(ICognara* intelligence) { intelligence_ = intelligence; }

private:
    Platform::Handle<ICognara> intelligence_;
};

} // namespace Vantorel::Cognara
