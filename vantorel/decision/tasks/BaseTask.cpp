#include "vantorel/decision/tasks/BaseTask.h"

namespace Vantorel::Cognara {

BaseTask::~BaseTask() {
    for (LifetimeWatch* watch = watch_; watch != nullptr; watch = watch->outer_) {
        watch->task_ = nullptr;
    }
}

ExecuteStatus BaseTask::Execute(float deltaTime) {
    const LifetimeWatch watch(*this);
    if (IsInactive()) {
        OnStart();
        if (watch.IsDestroyed()) {
            return ExecuteStatus::End;
        }
        SetCurrentStatus(Status::Running);
        if (watch.IsDestroyed()) {
            return ExecuteStatus::End;
        }
    }
    if (currentStatus_ == Status::Running) {
        const UpdateStatus result = OnUpdate(deltaTime);
        if (watch.IsDestroyed()) {
            return ExecuteStatus::End;
        }
        // An update that got its own task aborted or ended (its agent left the world) keeps that.
        if (currentStatus_ == Status::Running) {
            if (result == UpdateStatus::Running) {
                return ExecuteStatus::Running; // the steady step: nothing changes, nothing ends
            }
            SetCurrentStatus(ToStatus(result));
        }
        if (watch.IsDestroyed()) {
            return ExecuteStatus::End;
        }
    }
    End();
    if (watch.IsDestroyed()) {
        return ExecuteStatus::End;
    }
    return ToExecuteStatus(currentStatus_);
}

void BaseTask::Abort() {
    if (currentStatus_ != Status::Running) {
        return;
    }
    const LifetimeWatch watch(*this);
    OnAbort();
    if (!watch.IsDestroyed()) {
        SetCurrentStatus(Status::Aborted);
    }
}

void BaseTask::End() {
    if (currentStatus_ != Status::Success && currentStatus_ != Status::Failure &&
        currentStatus_ != Status::Aborted) {
        return;
    }
    const LifetimeWatch watch(*this);
    OnEnd();
    if (watch.IsDestroyed()) {
        return;
    }
    endStatus_ = ToEndStatus(currentStatus_);
    SetCurrentStatus(Status::End);
}

void BaseTask::ResetTask() {
    const LifetimeWatch watch(*this);
    SetCurrentStatus(Status::Start);
    if (!watch.IsDestroyed()) {
        endStatus_ = EndStatus::Start;
    }
}

void BaseTask::SetCurrentStatus(Status status) {
    if (status == currentStatus_) {
        return;
    }
    const Status oldStatus = currentStatus_;
    currentStatus_ = status;
    const LifetimeWatch watch(*this);
    OnStatusChanged(oldStatus, status);
    if (!watch.IsDestroyed()) {
        StatusChanged.Raise(currentStatus_);
    }
}

} // namespace Vantorel::Cognara
