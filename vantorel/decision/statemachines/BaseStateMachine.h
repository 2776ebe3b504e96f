#pragma once

#include "vantorel/decision/statemachines/StateMachineCore.h"
#include "vantorel/platform/core/Event.h"

#include <concepts>

namespace Vantorel::Cognara {

/// A task that runs one state of type `TState`, a task that is a state, at a time (see
/// StateMachineCore). `TState` may be incomplete where the machine class is declared.
template <class TState>
class BaseStateMachine : public StateMachineCore {
public:
    /// Raised after every set of the current state, also to the same state, with the new state.
    Platform::Event<TState*> StateChanged;

    [[nodiscard]] TState* GetState() const { return AsState(GetCurrentTask()); }
    /// No equality test: setting the current state again exits and enters it again.
    void SetState(TState* state) { SwitchState(state, state); }
    [[nodiscard]] TState* GetNextState() const { return AsState(GetNextTask()); }
    /// Names the state of the next transition; a different running state that allows leaving is
    /// aborted and ended at once.
    void SetNextState(TState* state) { NameNextState(state, state); }

protected:
    virtual void OnStateChanged(TState* /*oldState*/, TState* /*newState*/) {}
    virtual void OnRegisterStateEvents(TState& /*state*/) {}
    virtual void OnUnregisterStateEvents(TState& /*state*/) {}

private:
    static TState* AsState(BaseTask* task) {
        static_assert(std::derived_from<TState, BaseTask> && std::derived_from<TState, IState>,
                      "the states of a machine are tasks (BaseTask) that are states (IState)");
        return static_cast<TState*>(task);
    }

    void DispatchStateChanged(BaseTask* oldState, BaseTask* newState) final {
        const LifetimeWatch watch(*this);
        OnStateChanged(AsState(oldState), AsState(newState));
        if (!watch.IsDestroyed()) {
            StateChanged.Raise(AsState(newState));
        }
    }
    void DispatchRegisterStateEvents(BaseTask& state) final { OnRegisterStateEvents(*AsState(&state)); }
    void DispatchUnregisterStateEvents(BaseTask& state) final { OnUnregisterStateEvents(*AsState(&state)); }
};

} // namespace Vantorel::Cognara
