#pragma once

#include "vantorel/decision/statemachines/IState.h"
#include "vantorel/decision/tasks/BaseTask.h"
#include "vantorel/platform/core/Handle.h"

#include <string>

namespace Vantorel::Cognara {

/// The untyped logic of BaseStateMachine<TState>: a task that runs one state at a time. A pass only
/// names the next state; the switch happens at the machine's next update, and a running state that
/// allows it is aborted and ended at once when another state is named.
///
/// The current and next states are not owned and are watched: a state destroyed while the machine
/// holds it reads as none.
class StateMachineCore : public BaseTask {
public:
    /// The machine runs in a live world (set by its owner).
    [[nodiscard]] virtual bool IsRuntime() const { return isRuntime_; }
    virtual void SetIsRuntime(bool isRuntime) { isRuntime_ = isRuntime; }
    /// The name of the agent whose machine this is, for messages.
    [[nodiscard]] virtual std::string GetAgentName() const = 0;

    /// The current state's CanGoToNextState; true when there is no state.
    [[nodiscard]] virtual bool CanGoToNextState() const;
    /// A next state was named since the last transition, and the current state may be left.
    [[nodiscard]] bool CanTransitionToNextState() const { return nextStateUpdated_ && CanGoToNextState(); }
    /// Switches to the named next state: false when none was named or the current state refuses to
    /// be left; a running current state is aborted and ended first.
    bool TryTransitionToNextState();

protected:
    /// A state seen through both of its faces; `role` is read only while `task` is alive.
    struct StateRef {
        Platform::Handle<BaseTask> task;
        IState* role = nullptr;

        [[nodiscard]] BaseTask* Get() const { return task.Get(); }
    };

    [[nodiscard]] BaseTask* GetCurrentTask() const { return state_.Get(); }
    [[nodiscard]] BaseTask* GetNextTask() const { return nextState_.Get(); }

    /// Sets the current state, with no equality test: the old state exits and its events are
    /// unregistered, the new one is stored, its events registered and it enters, the old one is reset
    /// when it differs, then the state-changed hook and event.
    void SwitchState(BaseTask* task, IState* role);
    /// Names the state of the next transition.
    void NameNextState(BaseTask* task, IState* role);
    /// Current state to none (the full switch), next state none, flag cleared.
    void ClearStates();

    UpdateStatus OnUpdate(float deltaTime) final;
    void OnEnd() override;
    void OnAbort() override;

    // The typed hooks and event of BaseStateMachine<TState>, called by the switch.
    virtual void DispatchStateChanged(BaseTask* oldState, BaseTask* newState) = 0;
    virtual void DispatchRegisterStateEvents(BaseTask& state) = 0;
    virtual void DispatchUnregisterStateEvents(BaseTask& state) = 0;

private:
    /// Aborts and ends the state if it runs, so that it is in End with end status Aborted.
    static void AbortAndEnd(const StateRef& state);

    StateRef state_;
    StateRef nextState_;
    bool nextStateUpdated_ = false;
    bool isRuntime_ = false;
};

} // namespace Vantorel::Cognara
