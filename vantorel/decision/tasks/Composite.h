#pragma once

#include "vantorel/decision/tasks/Task.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Vantorel::Cognara {

/// A node with ordered children, which it owns. Aborting, ending, a new intelligence and a new
/// context reach every child in list order. The children may be edited while the composite runs,
/// also from inside a child's handlers: the walks re-read the list at every step.
class Composite : public Task {
public:
    Composite()
        : Task(this) {}

    [[nodiscard]] std::size_t GetChildCount() const { return children_.size(); }
    [[nodiscard]] std::span<const std::unique_ptr<Task>> GetChildren() const { return children_; }

    /// Appends; nothing for no child.
    void AddChild(std::unique_ptr<Task> child);
    /// Inserts at `index` (at most ChildCount, else std::out_of_range); nothing for no child. The child
    /// gets the composite's intelligence and the composite as its parent.
    void AddChild(std::size_t index, std::unique_ptr<Task> child);
    /// Moves by the one move rule of the system's lists; std::out_of_range for an index outside the list.
    void MoveChild(std::size_t sourceIndex, std::size_t destIndex);
    /// Detaches the child and gives it back to the caller (none when it is not a child here). Safe while
    /// the child runs: the composite notices if the caller destroys it.
    std::unique_ptr<Task> RemoveChild(Task* child);

    void Wake() override;

protected:
    void OnEnd() override;
    void OnAbort() override;
    void OnRootObjectChanged(ICognara* intelligence) override;
    void OnContextChanged(const DecisionContext& context) override;

    virtual void OnChildAdded(Task& /*child*/) {}
    virtual void OnChildMoved(std::size_t /*sourceIndex*/, std::size_t /*destIndex*/) {}
    virtual void OnChildRemoved(std::size_t /*index*/) {}

    /// The composite's abort: Abort() of every child in list order.
    void AbortChildren();

    /// Executes the child at `index`. False when the walk must stop because the composite was
    /// destroyed, or the child was removed or moved while it ran; else `result` is its outcome and
    /// `endStatus` its end status.
    [[nodiscard]] bool ExecuteChild(std::size_t index, float deltaTime, ExecuteStatus& result,
                                    EndStatus& endStatus);

private:
    /// Calls `action` on every child in list order; stops if the composite is destroyed meanwhile.
    template <class Action>
    void ForEachChild(Action action);

    std::vector<std::unique_ptr<Task>> children_;
};

} // namespace Vantorel::Cognara
