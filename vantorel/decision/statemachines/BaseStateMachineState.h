#pragma once

#include "vantorel/decision/statemachines/BaseStateMachine.h"
#include "vantorel/decision/statemachines/IState.h"

namespace Vantorel::Cognara {

/// A state machine that is itself a state of another machine.
template <class TState>
class BaseStateMachineState : public BaseStateMachine<TState>, public virtual IState {
public:
    /// The machine's own: the current state's, true without one.
    [[nodiscard]] bool CanGoToNextState() const override { return StateMachineCore::CanGoToNextState(); }
    /// Only in status Start: OnEnter().
    void Enter() override {
        if (this->GetCurrentStatus() == Status::Start) {
            OnEnter();
        }
    }
    /// Only in status End: status Start, end status Start, then OnExit().
    void Exit() override {
        if (this->GetCurrentStatus() != Status::End) {
            return;
        }
        const typename BaseTask::LifetimeWatch watch(*this);
        this->ResetTask();
        if (!watch.IsDestroyed()) {
            OnExit();
        }
    }
    /// Drops the current state (the full switch to none) and the next state, then ResetState().
    void Reset() override {
        const typename BaseTask::LifetimeWatch watch(*this);
        this->ClearStates();
        if (!watch.IsDestroyed()) {
            ResetState();
        }
    }

protected:
    virtual void ResetState() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
};

} // namespace Vantorel::Cognara
