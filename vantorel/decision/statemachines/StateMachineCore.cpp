#include "vantorel/decision/statemachines/StateMachineCore.h"

namespace Vantorel::Cognara {

bool StateMachineCore::CanGoToNextState() const {
    return state_.Get() == nullptr || state_.role->CanGoToNextState();
}

void StateMachineCore::AbortAndEnd(const StateRef& state) {
    if (BaseTask* task = state.Get(); task != nullptr && task->IsRunning()) {
        task->Abort();
        if (BaseTask* stillThere = state.Get()) {
            stillThere->End();
        }
    }
}

bool StateMachineCore::TryTransitionToNextState() {
    if (!nextStateUpdated_ || !CanGoToNextState()) {
        return false;
    }
    const LifetimeWatch watch(*this);
    const StateRef current = state_; // held: the abort's handlers may switch or destroy
    AbortAndEnd(current);
    if (watch.IsDestroyed()) {
        return false;
    }
    const StateRef next = nextState_;
    BaseTask* nextTask = next.Get();
    SwitchState(nextTask, nextTask == nullptr ? nullptr : next.role);
    if (!watch.IsDestroyed()) {
        nextStateUpdated_ = false;
    }
    return true;
}

void StateMachineCore::SwitchState(BaseTask* task, IState* role) {
    const LifetimeWatch watch(*this);
    ForgetSteadyChild();
    const StateRef old = state_;
    if (old.Get() != nullptr) {
        old.role->Exit();
        if (watch.IsDestroyed()) {
            return;
        }
        if (BaseTask* oldTask = old.Get()) {
            DispatchUnregisterStateEvents(*oldTask);
            if (watch.IsDestroyed()) {
                return;
            }
        }
    }
    state_ = StateRef{task, role};
    const StateRef now = state_;
    if (now.Get() != nullptr) {
        DispatchRegisterStateEvents(*now.Get());
        if (watch.IsDestroyed()) {
            return;
        }
        if (now.Get() != nullptr) {
            now.role->Enter();
            if (watch.IsDestroyed()) {
                return;
            }
        }
    }
    if (BaseTask* oldTask = old.Get(); oldTask != nullptr && oldTask != task) {
        old.role->Reset();
        if (watch.IsDestroyed()) {
            return;
        }
    }
    DispatchStateChanged(old.Get(), now.Get());
}

void StateMachineCore::NameNextState(BaseTask* task, IState* role) {
    nextState_ = StateRef{task, role};
    nextStateUpdated_ = true;
    BaseTask* current = state_.Get();
    if (current != nullptr && current != task && state_.role->CanGoToNextState() && current->IsRunning()) {
        const StateRef held = state_;
        AbortAndEnd(held);
    }
}

void StateMachineCore::ClearStates() {
    const LifetimeWatch watch(*this);
    SwitchState(nullptr, nullptr);
    if (!watch.IsDestroyed()) {
        nextState_ = StateRef{};
        nextStateUpdated_ = false;
    }
}

UpdateStatus StateMachineCore::OnUpdate(float deltaTime) {
    const LifetimeWatch watch(*this);
    BaseTask* current = state_.Get();
    if (current == nullptr || current->IsEnd()) {
        if (!TryTransitionToNextState() || watch.IsDestroyed()) {
            return UpdateStatus::Running;
        }
        current = state_.Get();
        if (current == nullptr) {
            return UpdateStatus::Failure;
        }
    }
    const LifetimeWatch watchState(*current);
    const ExecuteStatus result = current->Execute(deltaTime);
    if (watch.IsDestroyed() || watchState.IsDestroyed()) {
        return UpdateStatus::Running; // the state is gone: wait for the next one to be named
    }
    if (result == ExecuteStatus::Running) {
        SetSteadyChild(*current);
        return UpdateStatus::Running;
    }
    return OnSteadyChildEnded(*current, result);
}

void StateMachineCore::OnEnd() {
    if (BaseTask* current = state_.Get()) {
        current->End();
    }
}

void StateMachineCore::OnAbort() {
    if (BaseTask* current = state_.Get()) {
        current->Abort();
    }
}

} // namespace Vantorel::Cognara
