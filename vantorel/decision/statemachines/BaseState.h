#pragma once

#include "vantorel/decision/statemachines/IState.h"
#include "vantorel/decision/tasks/BaseTask.h"

namespace Vantorel::Cognara {

/// A task that is a state of a state machine.
class BaseState : public BaseTask, public virtual IState {
public:
    /// Only in status Start: OnEnter(). The status is not changed here.
    void Enter() override;
    /// Only in status End: status Start (with its StatusChanged), end status Start, then OnExit().
    void Exit() override;
    /// ResetState().
    void Reset() override;

protected:
    virtual void ResetState() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
};

} // namespace Vantorel::Cognara
