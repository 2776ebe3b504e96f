#include "vantorel/decision/tasks/Composite.h"

#include "vantorel/common/extensions/ListExtension.h"

#include <algorithm>
#include <stdexcept>

namespace Vantorel::Cognara {

void Composite::AddChild(std::unique_ptr<Task> child) {
    AddChild(children_.size(), std::move(child));
}

void Composite::AddChild(std::size_t index, std::unique_ptr<Task> child) {
    if (!child) {
        return;
    }
    if (index > children_.size()) {
        throw std::out_of_range("Composite.AddChild: index is outside the list of children");
    }
    Task& added = *child;
    added.SetRootObject(GetRootObject());
    added.SetParent(this);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    ForgetSteadyChild(); // the indices moved: the next step reads the list again
    OnChildAdded(added);
}

void Composite::MoveChild(std::size_t sourceIndex, std::size_t destIndex) {
    Common::Extensions::ListExtension::Move(children_, sourceIndex, destIndex);
    ForgetSteadyChild();
    OnChildMoved(sourceIndex, destIndex);
}

std::unique_ptr<Task> Composite::RemoveChild(Task* child) {
    const auto found =
        std::find_if(children_.begin(), children_.end(),
                     [child](const std::unique_ptr<Task>& held) { return held.get() == child; });
    if (child == nullptr || found == children_.end()) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(found - children_.begin());
    std::unique_ptr<Task> removed = std::move(*found);
    children_.erase(found);
    ForgetSteadyChild();
    removed->SetRootObject(nullptr);
    removed->SetParent(nullptr);
    OnChildRemoved(index);
    return removed;
}

template <class Action>
void Composite::ForEachChild(Action action) {
    const LifetimeWatch watch(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        action(*children_[i]);
        if (watch.IsDestroyed()) {
            return;
        }
    }
}

void Composite::Wake() {
    if (IsAwakened()) {
        return;
    }
    const LifetimeWatch watch(*this);
    ForEachChild([](Task& child) { child.Wake(); });
    if (!watch.IsDestroyed()) {
        CompleteWake();
    }
}

void Composite::OnEnd() {
    ForEachChild([](Task& child) { child.End(); });
}

void Composite::OnAbort() {
    AbortChildren();
}

void Composite::AbortChildren() {
    ForEachChild([](Task& child) { child.Abort(); });
}

void Composite::OnRootObjectChanged(ICognara* intelligence) {
    ForEachChild([intelligence](Task& child) { child.SetRootObject(intelligence); });
}

void Composite::OnContextChanged(const DecisionContext& context) {
    ForEachChild([&context](Task& child) { child.SetContext(context); });
}

bool Composite::ExecuteChild(std::size_t index, float deltaTime, ExecuteStatus& result,
                             EndStatus& endStatus) {
    Task* child = children_[index].get();
    const LifetimeWatch self(*this);
    const LifetimeWatch watchChild(*child);
    result = child->Execute(deltaTime);
    if (self.IsDestroyed() || watchChild.IsDestroyed() || index >= children_.size() ||
        children_[index].get() != child) {
        return false;
    }
    endStatus = child->GetEndStatus();
    return true;
}

} // namespace Vantorel::Cognara
