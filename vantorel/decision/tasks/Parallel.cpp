#include "vantorel/decision/tasks/Parallel.h"

#include "vantorel/common/extensions/ListExtension.h"

#include <optional>
#include <stdexcept>

namespace Vantorel::Cognara {

void ParallelBase::OnStart() {
    childrenStatus_.assign(GetChildCount(), ExecuteStatus::Start);
}

void ParallelBase::OnChildAdded(Task& child) {
    // Running, not ended: a child added during a run runs at the next update.
    const auto children = GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == &child) {
            childrenStatus_.insert(childrenStatus_.begin() + static_cast<std::ptrdiff_t>(i),
                                   ExecuteStatus::Running);
            return;
        }
    }
}

void ParallelBase::OnChildMoved(std::size_t sourceIndex, std::size_t destIndex) {
    Common::Extensions::ListExtension::Move(childrenStatus_, sourceIndex, destIndex);
}

void ParallelBase::OnChildRemoved(std::size_t index) {
    childrenStatus_.erase(childrenStatus_.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class Decide>
UpdateStatus ParallelBase::RunChildren(float deltaTime, Decide decide) {
    if (GetChildCount() == 0) {
        return UpdateStatus::Failure;
    }
    UpdateStatus result = UpdateStatus::Success;
    for (std::size_t i = 0; i < GetChildCount(); ++i) {
        if (childrenStatus_[i] == ExecuteStatus::End) {
            continue;
        }
        ExecuteStatus childResult{};
        EndStatus endStatus{};
        if (!ExecuteChild(i, deltaTime, childResult, endStatus)) {
            return UpdateStatus::Running; // the list changed under the child: go on next frame
        }
        childrenStatus_[i] = childResult;
        if (childResult == ExecuteStatus::Running) {
            result = UpdateStatus::Running;
        } else if (childResult == ExecuteStatus::End) {
            if (const std::optional<UpdateStatus> outcome = decide(endStatus)) {
                const LifetimeWatch watch(*this);
                AbortChildren();
                return watch.IsDestroyed() ? UpdateStatus::Running : *outcome;
            }
        }
    }
    return result;
}

UpdateStatus Parallel::OnUpdate(float deltaTime) {
    return RunChildren(deltaTime, [](EndStatus endStatus) -> std::optional<UpdateStatus> {
        if (endStatus == EndStatus::Failure) {
            return UpdateStatus::Failure;
        }
        return std::nullopt; // Success or Aborted: this child is done
    });
}

UpdateStatus ParallelComplete::OnUpdate(float deltaTime) {
    return RunChildren(deltaTime, [](EndStatus endStatus) -> std::optional<UpdateStatus> {
        if (endStatus == EndStatus::Success || endStatus == EndStatus::Failure) {
            return ToUpdateStatus(endStatus);
        }
        throw std::out_of_range("ParallelComplete: a child ended in an outcome the composite does not know");
    });
}

} // namespace Vantorel::Cognara
