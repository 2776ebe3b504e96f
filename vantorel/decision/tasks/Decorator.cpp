#include "vantorel/decision/tasks/Decorator.h"

namespace Vantorel::Cognara {

std::unique_ptr<Task> Decorator::SetChild(std::unique_ptr<Task> child) {
    if (child.get() == child_.get()) {
        (void)child.release(); // the same object, already owned here
        return nullptr;
    }
    std::unique_ptr<Task> old = std::move(child_);
    ForgetSteadyChild();
    if (old) {
        old->SetRootObject(nullptr);
        old->SetParent(nullptr);
    }
    child_ = std::move(child);
    if (child_) {
        child_->SetRootObject(GetRootObject());
        child_->SetParent(this);
    }
    return old;
}

void Decorator::Wake() {
    if (IsAwakened()) {
        return;
    }
    const LifetimeWatch watch(*this);
    if (child_) {
        child_->Wake();
    }
    if (!watch.IsDestroyed()) {
        CompleteWake();
    }
}

void Decorator::OnEnd() {
    if (child_) {
        child_->End();
    }
}

void Decorator::OnAbort() {
    if (child_) {
        child_->Abort();
    }
}

void Decorator::OnRootObjectChanged(ICognara* intelligence) {
    if (child_) {
        child_->SetRootObject(intelligence);
    }
}

void Decorator::OnContextChanged(const DecisionContext& context) {
    if (child_) {
        child_->SetContext(context);
    }
}

} // namespace Vantorel::Cognara
