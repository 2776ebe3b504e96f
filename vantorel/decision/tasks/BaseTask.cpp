#include "vantorel/decision/tasks/BaseTask.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Vantorel::Cognara {

namespace {

/// Counts every change that could make a level of a running tree step otherwise: a status change,
/// a steady child named or forgotten, a task destroyed. A steady step that leaves it as it was has
/// changed nothing above the task it stepped.
thread_local std::uint64_t treeChanges = 0;

} // namespace

/// The tasks of one steady step, top to bottom, and which of them were destroyed during it. Paths
/// nest (a step of a deeper tree or a step from inside a step); every destroyed task marks itself
/// in each of them, so one path costs one registration rather than a watch per level.
class BaseTask::SteadyPath {
public:
    /// Levels one loop walks; a deeper tree goes on from the last of them.
    static constexpr std::size_t MaxDepth = 8;

    /// Goes down from `top` through its steady children as far as the steps may go straight to
    /// them, then registers the path, so that destruction marks it, until it is destroyed.
    SteadyPath(BaseTask& top, BaseTask& child)
        : outer_(innermost) {
        tasks_[0] = &top;
        std::size_t depth = 0;
        for (BaseTask* next = &child; next != nullptr && depth < MaxDepth;
             next = next->SteppableSteadyChild()) {
            tasks_[++depth] = next;
        }
        depth_ = depth;
        innermost = this;
    }
    SteadyPath(const SteadyPath&) = delete;
    SteadyPath& operator=(const SteadyPath&) = delete;
    ~SteadyPath() { innermost = outer_; }

    [[nodiscard]] std::size_t GetDepth() const { return depth_; }
    [[nodiscard]] BaseTask& At(std::size_t level) const { return *tasks_[level]; }
    [[nodiscard]] bool IsDestroyed(std::size_t level) const { return (destroyed_ >> level & 1U) != 0; }

    /// Called by every task's destructor.
    static void NoteDestroyed(const BaseTask& task) {
        for (SteadyPath* path = innermost; path != nullptr; path = path->outer_) {
            for (std::size_t level = 0; level <= path->depth_; ++level) {
                if (path->tasks_[level] == &task) {
                    path->destroyed_ |= 1U << level;
                }
            }
        }
    }

private:
    static thread_local SteadyPath* innermost;

    std::array<BaseTask*, MaxDepth + 1> tasks_; // only [0, depth_] are set
    std::size_t depth_ = 0;
    std::uint32_t destroyed_ = 0; // a bit per level
    SteadyPath* outer_;
};

thread_local BaseTask::SteadyPath* BaseTask::SteadyPath::innermost = nullptr;

BaseTask::~BaseTask() {
    for (LifetimeWatch* watch = watch_; watch != nullptr; watch = watch->outer_) {
        watch->task_ = nullptr;
    }
    LinkSteadyChild(nullptr);
    if (steadyParent_ != nullptr) {
        steadyParent_->LinkSteadyChild(nullptr);
    }
    ++treeChanges;
    SteadyPath::NoteDestroyed(*this);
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
        return FinishStep(Update(deltaTime, watch), watch);
    }
    End();
    if (watch.IsDestroyed()) {
        return ExecuteStatus::End;
    }
    return ToExecuteStatus(currentStatus_);
}

ExecuteStatus BaseTask::FinishStep(UpdateStatus update, const LifetimeWatch& watch) {
    if (watch.IsDestroyed()) {
        return ExecuteStatus::End;
    }
    // An update that got its own task aborted or ended (its agent left the world) keeps that.
    if (currentStatus_ == Status::Running) {
        if (update == UpdateStatus::Running) {
            return ExecuteStatus::Running; // the steady step: nothing changes, nothing ends
        }
        SetCurrentStatus(ToStatus(update));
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

UpdateStatus BaseTask::Update(float deltaTime, const LifetimeWatch& watch) {
    if (BaseTask* child = SteppableSteadyChild()) {
        return StepSteadyChildren(*child, deltaTime, watch);
    }
    LinkSteadyChild(nullptr); // OnUpdate names it again when the step is steady
    return OnUpdate(deltaTime);
}

BaseTask* BaseTask::SteppableSteadyChild() const {
    BaseTask* child = steadyChild_;
    return child != nullptr && CanStepSteadyChild() && child->IsRunning() ? child : nullptr;
}

void BaseTask::SetSteadyChild(BaseTask& child) {
    if (steadyChild_ != &child) {
        LinkSteadyChild(&child);
        ++treeChanges;
    }
}

void BaseTask::ForgetSteadyChild() {
    if (steadyChild_ != nullptr) {
        LinkSteadyChild(nullptr);
        ++treeChanges;
    }
}

void BaseTask::LinkSteadyChild(BaseTask* child) {
    if (steadyChild_ == child) {
        return;
    }
    if (steadyChild_ != nullptr) {
        steadyChild_->steadyParent_ = nullptr;
    }
    if (child != nullptr && child->steadyParent_ != nullptr) {
        child->steadyParent_->steadyChild_ = nullptr; // a task is the steady child of one task at most
    }
    steadyChild_ = child;
    if (child != nullptr) {
        child->steadyParent_ = this;
    }
}

UpdateStatus BaseTask::StepSteadyChildren(BaseTask& child, float deltaTime, const LifetimeWatch& watch) {
    SteadyPath path(*this, child);
    const std::uint64_t changesBefore = treeChanges;
    // The deepest task runs, so its Execute would go straight to its update.
    BaseTask& deepest = path.At(path.GetDepth());
    const LifetimeWatch deepestWatch(deepest);
    ExecuteStatus result = deepest.FinishStep(deepest.Update(deltaTime, deepestWatch), deepestWatch);
    if (result == ExecuteStatus::Running && treeChanges == changesBefore) {
        return UpdateStatus::Running; // nothing above the stepped task changed: every level runs on
    }
    // Back up, each level as its own Execute would have finished after its child's step.
    for (std::size_t level = path.GetDepth() - 1; level > 0; --level) {
        if (path.IsDestroyed(level)) {
            result = ExecuteStatus::End; // what a task's Execute returns once it is gone
            continue;
        }
        BaseTask& task = path.At(level);
        const LifetimeWatch levelWatch(task);
        result = task.FinishStep(
            task.AfterSteadyChildStep(path.At(level + 1), path.IsDestroyed(level + 1), result), levelWatch);
    }
    if (watch.IsDestroyed()) {
        return UpdateStatus::Running; // Execute returns End
    }
    return AfterSteadyChildStep(path.At(1), path.IsDestroyed(1), result);
}

UpdateStatus BaseTask::AfterSteadyChildStep(BaseTask& child, bool childLost, ExecuteStatus childResult) {
    // Detached, replaced or destroyed while it ran: like every walk, go on at the next step.
    if (childLost || steadyChild_ != &child || childResult == ExecuteStatus::Running) {
        return UpdateStatus::Running;
    }
    LinkSteadyChild(nullptr);
    return OnSteadyChildEnded(child, childResult);
}

UpdateStatus BaseTask::OnSteadyChildEnded(BaseTask& child, ExecuteStatus result) {
    if (result == ExecuteStatus::End && child.GetEndStatus() == EndStatus::Success) {
        return UpdateStatus::Success;
    }
    return UpdateStatus::Failure;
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
    LinkSteadyChild(nullptr); // a task that leaves or enters Running steps its children afresh
    ++treeChanges;
    const LifetimeWatch watch(*this);
    OnStatusChanged(oldStatus, status);
    if (!watch.IsDestroyed()) {
        StatusChanged.Raise(currentStatus_);
    }
}

} // namespace Vantorel::Cognara
