#pragma once

#include "vantorel/common/world/IEntity.h"
#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/decision/world/UtilityEntity.h"

#include <cstdint>
#include <memory>

namespace Vantorel::Cognara {

/// An entity that decides: it carries an intelligence, which knows it as its agent.
class UtilityAgent final : public UtilityEntity, public virtual Common::IAgent {
public:
    /// Takes `intelligence` (a new empty one for none) and becomes its agent.
    explicit UtilityAgent(std::shared_ptr<ICognara> intelligence = nullptr);
    UtilityAgent(const UtilityAgent&) = delete;
    UtilityAgent& operator=(const UtilityAgent&) = delete;
    ~UtilityAgent() override;

    [[nodiscard]] UtilityAgent* AsAgent() override { return this; }

    [[nodiscard]] ICognara* GetIntelligence() const { return intelligence_.get(); }
    /// Only stores it; the intelligence is not told.
    void SetIntelligence(std::shared_ptr<ICognara> intelligence) { intelligence_ = std::move(intelligence); }

    /// The intelligence's pass over these targets, when there is an intelligence.
    void MakeDecision(TargetRange* targets);
    /// The intelligence's execution step, when there is an intelligence.
    void ExecuteDecision(float deltaTime);
    /// Aborts, then ends, the running decision, when there is an intelligence.
    void AbortDecision();

private:
    friend class Brinmoor;

    std::shared_ptr<ICognara> intelligence_;
    std::int32_t agentSlot_ = -1; // place in the world's set of enabled agents
};

} // namespace Vantorel::Cognara
