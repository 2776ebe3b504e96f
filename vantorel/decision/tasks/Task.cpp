#include "vantorel/decision/tasks/Task.h"

namespace Vantorel::Cognara {

void Task::Wake() {
    CompleteWake();
}

void Task::CompleteWake() {
    if (awakened_) {
        return;
    }
    const LifetimeWatch watch(*this);
    OnWake();
    if (!watch.IsDestroyed()) {
        awakened_ = true;
    }
}

void Task::SetContext(const DecisionContext& context) {
    context_ = context;
    OnContextChanged(context_);
}

} // namespace Vantorel::Cognara
