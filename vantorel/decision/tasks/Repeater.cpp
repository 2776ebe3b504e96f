#include "vantorel/decision/tasks/Repeater.h"

#include <stdexcept>

namespace Vantorel::Cognara {

void Repeater::SetCurrentRepeatCount(int count) {
    if (count == currentRepeatCount_) {
        return;
    }
    currentRepeatCount_ = count;
    CurrentRepeatCountChanged.Raise();
}

void Repeater::OnStart() {
    SetCurrentRepeatCount(0);
}

UpdateStatus Repeater::OnUpdate(float deltaTime) {
    Task* child = GetChild();
    if (child == nullptr) {
        return UpdateStatus::Failure;
    }
    const LifetimeWatch self(*this);
    const LifetimeWatch watchChild(*child);
    const ExecuteStatus result = child->Execute(deltaTime);
    if (self.IsDestroyed() || watchChild.IsDestroyed() || GetChild() != child) {
        return UpdateStatus::Running; // replaced while it ran: the new child runs next frame
    }
    if (result == ExecuteStatus::Running) {
        SetSteadyChild(*child);
        return UpdateStatus::Running;
    }
    return OnSteadyChildEnded(*child, result);
}

UpdateStatus Repeater::OnSteadyChildEnded(BaseTask& child, ExecuteStatus result) {
    const EndStatus endStatus = child.GetEndStatus();
    if (result == ExecuteStatus::End) {
        if (endStatus == EndStatus::Success || endStatus == EndStatus::Aborted) {
            if (RepeatForever()) {
                return UpdateStatus::Running;
            }
            const LifetimeWatch self(*this);
            SetCurrentRepeatCount(currentRepeatCount_ + 1);
            if (self.IsDestroyed()) {
                return UpdateStatus::Running;
            }
            return CanRepeat() ? UpdateStatus::Running : UpdateStatus::Success;
        }
        if (endStatus == EndStatus::Failure) {
            return UpdateStatus::Failure;
        }
    }
    throw std::out_of_range("Repeater: the child ended in an outcome a repeater does not know");
}

} // namespace Vantorel::Cognara
