#pragma once

#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/decision/tasks/Task.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Vantorel::Cognara::Testing {

/// The results of successive updates, in order, then the last one for ever.
class UpdateScript {
public:
    explicit UpdateScript(std::deque<UpdateStatus> steps)
        : steps_(std::move(steps)) {}

    UpdateStatus Next() {
        const UpdateStatus result = steps_.front();
        if (steps_.size() > 1) {
            steps_.pop_front();
        }
        return result;
    }

private:
    std::deque<UpdateStatus> steps_;
};

/// A leaf whose updates return the scripted results in order, then the last one for ever. Every hook
/// appends "<name>.<hook>" to a shared log, so tests can check the order across a tree.
class ScriptedTask : public Task {
public:
    ScriptedTask(std::string name, std::vector<std::string>& log,
                 std::deque<UpdateStatus> script = {UpdateStatus::Running})
        : name_(std::move(name))
        , log_(&log)
        , script_(std::move(script)) {}

    int updates = 0;

protected:
    void OnStart() override { Note("start"); }
    UpdateStatus OnUpdate(float /*deltaTime*/) override {
        ++updates;
        Note("update");
        return script_.Next();
    }
    void OnEnd() override { Note("end"); }
    void OnAbort() override { Note("abort"); }
    void OnWake() override { Note("wake"); }

private:
    void Note(const char* hook) { log_->push_back(name_ + "." + hook); }

    std::string name_;
    std::vector<std::string>* log_;
    UpdateScript script_;
};

/// An intelligence with nothing behind it but its flags.
class FakeIntelligence final : public Platform::Object, public ICognara {
public:
    bool runtime = false;
    int editorOpeningCount = 0;

    [[nodiscard]] bool IsEditorOpening() const override { return editorOpeningCount > 0; }
    [[nodiscard]] bool IsRuntime() const override { return runtime; }
    [[nodiscard]] bool IsRuntimeEditorOpening() const override { return false; }
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const override { return editorOpeningCount; }
    [[nodiscard]] Common::Blackboard* GetBlackboard() const override { return nullptr; }
    [[nodiscard]] UtilityAgent* GetAgent() const override { return nullptr; }
    [[nodiscard]] Common::IEntityFacade* GetAgentFacade() const override { return nullptr; }
    void MakeDecision(TargetRange* /*targets*/) override {}
    void ExecuteDecision(float /*deltaTime*/) override {}
    void AbortDecision() override {}
    void SetAgent(UtilityAgent* /*agent*/) override {}
    [[nodiscard]] bool GetEnableCompensationFactor() const override { return enableCompensationFactor; }
    [[nodiscard]] float GetMomentumBonus() const override { return momentumBonus; }
    bool enableCompensationFactor = false;
    float momentumBonus = 1.0f;
};

} // namespace Vantorel::Cognara::Testing
