#pragma once

#include "vantorel/decision/tasks/Task.h"

#include <memory>

namespace Vantorel::Cognara {

/// A node with one child or none, which it owns. Aborting, ending, a new intelligence and a new
/// context reach the child.
class Decorator : public Task {
public:
    [[nodiscard]] Task* GetChild() const { return child_.get(); }
    /// Nothing when `child` is the current child. Else the old child loses its intelligence and parent
    /// and is given back to the caller, and the new one gets the decorator's intelligence and the
    /// decorator as parent.
    std::unique_ptr<Task> SetChild(std::unique_ptr<Task> child);

    void Wake() override;

protected:
    void OnEnd() override;
    void OnAbort() override;
    void OnRootObjectChanged(ICognara* intelligence) override;
    void OnContextChanged(const DecisionContext& context) override;

private:
    std::unique_ptr<Task> child_;
};

} // namespace Vantorel::Cognara
