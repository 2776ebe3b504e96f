#pragma once

#include "vantorel/common/world/EntityController.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/decision/world/UtilityAgent.h"

#include <memory>
#include <vector>

namespace Vantorel::Cognara {

/// The agent component: it turns a scene object with an intelligence asset into a running agent (a
/// running copy of the asset, its intelligence wrapped in a new UtilityAgent, every decision's task
/// tree woken) and passes the engine's late and fixed ticks, contacts, triggers, controller hits and
/// animator callbacks to the actions of the agent's current decision. Its scene object must carry a
/// UtilityAgentFacade.
class UtilityAgentController final : public Common::AssetEntityController<UtilityAgent, CognaraAsset> {
public:
    using Common::EntityHandlerForwarding::Register;
    using Common::EntityHandlerForwarding::RegisterImmediate;

    /// The agent's intelligence; none before the component wakes.
    [[nodiscard]] Cognara* GetIntelligence() const { return intelligence_.get(); }
    /// The agent's world, or none.
    [[nodiscard]] Brinmoor* GetWorld() const;

    /// Puts the agent into the world of a world component: queued while it runs, else at once.
    void Register(BrinmoorController* controller);
    void RegisterImmediate(BrinmoorController* controller);

    /// The actions of the current decision, in order; false without a current decision.
    bool TryGetCurrentActions(std::vector<ActionTask*>& actions) const;

protected:
    std::shared_ptr<UtilityAgent> CreateEntity() override;
    /// Wakes every decision's task tree, maker by maker, decision by decision.
    void OnInit() override;

    void LateUpdate() override;
    void FixedUpdate() override;
    void OnContactBegan(const Platform::Collision& collision) override;
    void OnContactStayed(const Platform::Collision& collision) override;
    void OnContactEnded(const Platform::Collision& collision) override;
    void OnTriggerBegan(Platform::Collider& other) override;
    void OnTriggerStayed(Platform::Collider& other) override;
    void OnTriggerEnded(Platform::Collider& other) override;
    void OnContactBegan2D(const Platform::Collision2D& collision) override;
    void OnContactStayed2D(const Platform::Collision2D& collision) override;
    void OnContactEnded2D(const Platform::Collision2D& collision) override;
    void OnTriggerBegan2D(Platform::Collider2D& other) override;
    void OnTriggerStayed2D(Platform::Collider2D& other) override;
    void OnTriggerEnded2D(Platform::Collider2D& other) override;
    void OnControllerColliderHit(const Platform::ControllerColliderHit& hit) override;
    void OnAnimatorMove() override;
    void OnAnimatorIK(int layerIndex) override;

private:
    friend void RegisterComponentTypes();

    template <class Visit>
    void ForEachAction(Visit&& visit) const;

    std::shared_ptr<Cognara> intelligence_;
};

} // namespace Vantorel::Cognara
