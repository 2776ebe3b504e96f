#pragma once

#include "vantorel/common/containers/ContainerRoles.h"
#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/common/world/EntitySet.h"
#include "vantorel/common/world/IEntityHandler.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <cstdint>

namespace Vantorel::Common {
class Blackboard;
} // namespace Vantorel::Common

namespace Vantorel::Cognara {

class UtilityAgent;
class UtilityEntity;

/// The shared services an intelligence and its members reach: its blackboard, its agent, the agent's
/// scene facade, and component lookup on the agent's scene object.
class ICognaraComponent {
public:
    virtual ~ICognaraComponent() = default;

    [[nodiscard]] virtual Common::Blackboard* GetBlackboard() const = 0;
    [[nodiscard]] virtual UtilityAgent* GetAgent() const = 0;
    [[nodiscard]] virtual Common::IEntityFacade* GetAgentFacade() const = 0;

    /// A component of type `T` (a component class or a role) on the agent's scene object, or on it
    /// and its children; none without an agent or a facade.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        Common::IEntityFacade* facade = GetAgentFacade();
        return facade == nullptr ? nullptr : facade->GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren() const {
        Common::IEntityFacade* facade = GetAgentFacade();
        return facade == nullptr ? nullptr : facade->GetComponentInChildren<T>();
    }
};

/// The candidate targets of one pass: the world's enabled entities, in the world's order.
using TargetRange = Common::EntityRange<UtilityEntity>;

/// The intelligence's own role: a root object that offers the shared services, and what the world
/// of agents asks of an agent's intelligence.
class ICognara : public virtual Common::IRootObject, public virtual ICognaraComponent {
public:
    /// One decision-making pass over `targets`; none for a pass without entities (the editor's).
    virtual void MakeDecision(TargetRange* targets) = 0;
    /// The execution step of every frame: the running decision's task tree.
    virtual void ExecuteDecision(float deltaTime) = 0;
    /// Aborts, then ends, the running decision (the agent leaves the world's loop).
    virtual void AbortDecision() = 0;
    /// Tells the intelligence the agent it decides for (not owned; null to forget it).
    virtual void SetAgent(UtilityAgent* agent) = 0;
    /// Decisions raise each consideration's score by the compensation factor 1 - 1/n.
    [[nodiscard]] virtual bool GetEnableCompensationFactor() const = 0;
    /// Multiplies the score of the decision running on the same target.
    [[nodiscard]] virtual float GetMomentumBonus() const = 0;
    /// The number of the decision-making pass under way, unique among every intelligence's passes;
    /// 0 outside a pass. Within one pass the target filters keep what they accepted, so what depends
    /// on them alone may be worked out once.
    [[nodiscard]] virtual std::uint64_t GetRunningPass() const { return 0; }
};

/// A runtime part of one intelligence, which it knows as its root object (not owned). Members know
/// the intelligence through its role, so that each layer of the engine can be built and tested below
/// the intelligence itself.
class ICognaraMember : public virtual Common::IRootObjectMember<ICognara>, public virtual ICognaraComponent {
public:
    [[nodiscard]] virtual ICognara* GetIntelligence() const = 0;
};

/// A container item that may need no target: it then computes once per pass.
class INoTargetItem : public virtual Common::IContainerItem {
public:
    [[nodiscard]] virtual bool HasNoTarget() const = 0;
};

} // namespace Vantorel::Cognara
