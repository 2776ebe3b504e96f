/*
 * Ties the enter and exit hooks to the task status; Exit watches its own lifetime because
 * StatusChanged handlers may destroy the state during ResetTask.
 */
#include "vantorel/decision/statemachines/BaseState.h"

namespace Vantorel::Cognara {

void BaseState::Enter() {
    if (GetCurrentStatus() == Status::Start) {
        OnEnter();
    }
}

void BaseState::Exit() {
    if (GetCurrentStatus() != Status::End) {
        return;
    }
    const LifetimeWatch watch(*this);
    ResetTask();
    if (!watch.IsDestroyed()) {
        OnExit();
    }
}

void BaseState::Reset() {
    ResetState();
}

} // namespace Vantorel::Cognara
