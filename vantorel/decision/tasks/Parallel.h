#pragma once

#include "vantorel/decision/tasks/Composite.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Vantorel::Cognara {

/// What the parallel composites share: all children run in the same frame, and each child's last
/// outcome is kept at its index, so a child that ended is not run again in this run.
class ParallelBase : public Composite {
public:
    /// The last outcome of each child in this run, at the child's index.
    [[nodiscard]] std::span<const ExecuteStatus> GetChildrenStatus() const { return childrenStatus_; }

protected:
    void OnStart() override;
    void OnChildAdded(Task& child) override;
    void OnChildMoved(std::size_t sourceIndex, std::size_t destIndex) override;
    void OnChildRemoved(std::size_t index) override;

    /// Runs every child that has not ended in this run, in list order, until `decide` gives an
    /// outcome for a child that ended; that outcome stops the walk after every child was aborted.
    /// Else Running while a child runs, Success once none does.
    template <class Decide>
    UpdateStatus RunChildren(float deltaTime, Decide decide);

private:
    std::vector<ExecuteStatus> childrenStatus_;
};

/// Fails as soon as one child fails, aborting the others; succeeds once every child has ended with
/// Success or Aborted.
class Parallel final : public ParallelBase {
protected:
    UpdateStatus OnUpdate(float deltaTime) override;
};

/// Ends with the outcome of the first child that ends, aborting the others.
class ParallelComplete final : public ParallelBase {
protected:
    UpdateStatus OnUpdate(float deltaTime) override;
};

} // namespace Vantorel::Cognara
