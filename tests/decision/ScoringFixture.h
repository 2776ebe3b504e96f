#pragma once

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/decision/world/Brinmoor.h"
#include "vantorel/decision/world/UtilityAgent.h"
#include "vantorel/decision/world/UtilityEntity.h"
#include "vantorel/platform/core/Object.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A stand-in intelligence with the settings that members read, and a world that gives its entities
// identifiers, for testing the members of an intelligence on their own.

namespace Vantorel::Cognara::Testing {

class TestIntelligence final : public Platform::Object, public ICognara {
public:
    bool isRuntime = true;
    std::int32_t editorOpeningCount = 0;
    UtilityAgent* agent = nullptr;
    Common::Blackboard blackboard;

    [[nodiscard]] bool IsRuntimeEditorOpening() const override { return false; }
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const override { return editorOpeningCount; }
    [[nodiscard]] bool IsEditorOpening() const override { return editorOpeningCount > 0; }
    [[nodiscard]] bool IsRuntime() const override { return isRuntime; }
    [[nodiscard]] Common::Blackboard* GetBlackboard() const override {
        return const_cast<Common::Blackboard*>(&blackboard);
    }
    [[nodiscard]] UtilityAgent* GetAgent() const override { return agent; }
    [[nodiscard]] Common::IEntityFacade* GetAgentFacade() const override {
        return agent == nullptr ? nullptr : agent->GetEntityFacade();
    }
    void MakeDecision(TargetRange* /*targets*/) override {}
    void ExecuteDecision(float /*deltaTime*/) override {}
    void AbortDecision() override {}
    void SetAgent(UtilityAgent* newAgent) override { agent = newAgent; }
    [[nodiscard]] bool GetEnableCompensationFactor() const override { return enableCompensationFactor; }
    [[nodiscard]] float GetMomentumBonus() const override { return momentumBonus; }
    bool enableCompensationFactor = false;
    float momentumBonus = 1.0f;

    /// Binds `reference` to the variable `name` of this blackboard.
    template <class TValue>
    void Bind(Common::VariableReference<TValue>& reference, std::string name) {
        reference.SetBlackboard(&blackboard);
        reference.SetName(std::move(name));
        reference.SetIsBlackboardReference(true);
    }
};

/// Entities registered in a world of their own, so each has an identifier.
class TestTargets {
public:
    /// A registered plain entity.
    std::shared_ptr<UtilityEntity> Add() { return Register(std::make_shared<UtilityEntity>()); }
    /// A registered agent.
    std::shared_ptr<UtilityAgent> AddAgent() { return Register(std::make_shared<UtilityAgent>()); }

private:
    template <class T>
    std::shared_ptr<T> Register(std::shared_ptr<T> entity) {
        entity->OnActivated();
        entity->RegisterImmediate(&world_);
        entities_.push_back(entity);
        return entity;
    }

    Brinmoor world_;
    std::vector<std::shared_ptr<UtilityEntity>> entities_;
};

} // namespace Vantorel::Cognara::Testing
