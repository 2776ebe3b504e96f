#pragma once

#include "vantorel/common/world/EntityController.h"
#include "vantorel/common/world/EntityFacade.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/world/UtilityAgent.h"
#include "vantorel/decision/world/UtilityEntity.h"

#include <memory>

namespace Vantorel::Cognara {

/// Registers the entity with the world of a world component, or with a world; nothing while the
/// entity or the world does not exist yet. Queued while the world runs, at once while it is stopped.
void RegisterWith(Common::IEntity* entity, BrinmoorController* controller, bool immediate);
void RegisterWith(Common::IEntity* entity, Brinmoor* world, bool immediate);

/// The scene partner of a plain entity that agents can target.
class UtilityEntityFacade final : public Common::EntityFacade<UtilityEntity> {
public:
    using Common::EntityHandlerForwarding::Register;
    void Register(Brinmoor* world) { RegisterWith(GetEntity(), world, false); }
};

/// The component that makes a plain entity of its scene object (which must carry a
/// UtilityEntityFacade).
class UtilityEntityController final : public Common::EntityController<UtilityEntity> {
public:
    using Common::EntityHandlerForwarding::Register;
    [[nodiscard]] Brinmoor* GetWorld() const;
    void Register(BrinmoorController* controller) { RegisterWith(GetEntity(), controller, false); }
    void Register(Brinmoor* world) { RegisterWith(GetEntity(), world, false); }

protected:
    std::shared_ptr<UtilityEntity> CreateEntity() override { return std::make_shared<UtilityEntity>(); }
};

/// The scene partner of an agent.
class UtilityAgentFacade final : public Common::EntityFacade<UtilityAgent> {
public:
    using Common::EntityHandlerForwarding::Register;
    using Common::EntityHandlerForwarding::RegisterImmediate;
    void Register(Brinmoor* world) { RegisterWith(GetEntity(), world, false); }
    void RegisterImmediate(BrinmoorController* controller) { RegisterWith(GetEntity(), controller, true); }
};

} // namespace Vantorel::Cognara
