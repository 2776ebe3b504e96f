#pragma once

#include "vantorel/decision/tasks/ITask.h"
#include "vantorel/decision/tasks/TaskStatus.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Object.h"

namespace Vantorel::Cognara {

/// A task with the one status lifecycle of the decision engine:
/// Start -> Running -> Success or Failure -> End, or Running -> Aborted -> End; End starts again at
/// the next Execute(). Derived classes give OnUpdate() and may hook the other steps.
///
/// A task may be destroyed from inside its own hooks and StatusChanged handlers: Execute(), End()
/// and the walks of derived classes notice it through LifetimeWatch and touch nothing afterwards.
///
/// Most steps of a running tree change nothing: each level steps its one running child and passes
/// on Running. A task whose update did just that names the child its steady child, and its next
/// steps go down the chain of steady children in one loop, without the levels' OnUpdate, to the
/// first task whose step is not steady; when that step changed nothing, every level runs on, and
/// otherwise each level finishes its step as OnUpdate and Execute would have, bottom up.
class BaseTask : public Platform::Object, public ITask {
public:
    BaseTask() = default;
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;
    ~BaseTask() override;

    /// Raised after every change of the current status, with the new status, after OnStatusChanged.
    Platform::Event<Status> StatusChanged;

    [[nodiscard]] Status GetCurrentStatus() const { return currentStatus_; }
    [[nodiscard]] EndStatus GetEndStatus() const { return endStatus_; }
    [[nodiscard]] bool IsRunning() const { return currentStatus_ == Status::Running; }
    [[nodiscard]] bool IsEnd() const { return currentStatus_ == Status::End; }
    [[nodiscard]] bool IsInactive() const {
        return currentStatus_ == Status::Start || currentStatus_ == Status::End;
    }

    /// Starts (from Start or End), updates (while Running) and ends (after Success, Failure or
    /// Aborted) in that order within one call, so one call can raise StatusChanged three times.
    /// Returns Running while the task runs and End when it ended in this call.
    ExecuteStatus Execute(float deltaTime) final;
    /// Only while Running: OnAbort(), then status Aborted.
    void Abort() final;
    /// Only in Success, Failure or Aborted: OnEnd(), the end status takes the status, then status End.
    void End();
    /// Status Start (raising StatusChanged only if it was not Start), then end status Start.
    void ResetTask() final;

protected:
    /// Notices the destruction of a task during a call out of it: a hook, a handler or a child.
    /// Watches nest; they must be destroyed in the reverse order of their creation.
    /// Inline: every step of a running tree makes several, so a call each would cost more than
    /// the watch itself.
    class LifetimeWatch {
    public:
        // The task keeps the address of the innermost watch only while that watch lives: the
        // destructor puts the outer one back.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit LifetimeWatch(BaseTask& task)
            : task_(&task)
            , outer_(task.watch_) {
            task.watch_ = this;
        }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        LifetimeWatch(const LifetimeWatch&) = delete;
        LifetimeWatch& operator=(const LifetimeWatch&) = delete;
        ~LifetimeWatch() {
            if (task_ != nullptr) {
                task_->watch_ = outer_;
            }
        }
        [[nodiscard]] bool IsDestroyed() const {
            return task_ == nullptr;
        }

    private:
        friend class BaseTask;
        BaseTask* task_;
        LifetimeWatch* outer_;
    };

    /// Nothing when unchanged; else stores, OnStatusChanged(old, new), then StatusChanged.
    void SetCurrentStatus(Status status);

    virtual void OnStatusChanged(Status /*oldStatus*/, Status /*newStatus*/) {
    }
    virtual void OnStart() {
    }
    virtual UpdateStatus OnUpdate(float deltaTime) = 0;

    /// For an update that stepped `child` and did nothing else because the child runs on: until
    /// the child leaves Running, this task's status changes, ForgetSteadyChild() or either of them
    /// is destroyed, the steps go straight to the child.
    void SetSteadyChild(BaseTask& child);
    /// For every change that could give the update another child to step, or none.
    void ForgetSteadyChild();
    /// What the update checks before it steps the child: false sends the step through OnUpdate.
    [[nodiscard]] virtual bool CanStepSteadyChild() const {
        return true;
    }
    /// The rest of the update once the steady child, stepped directly, returned `result` (not
    /// Running): what OnUpdate returns after such a step of the child. By default the child's
    /// outcome passes on: success when it ended with success, else failure.
    virtual UpdateStatus OnSteadyChildEnded(BaseTask& child, ExecuteStatus result);
    virtual void OnEnd() {
    }
    virtual void OnAbort() {
    }

private:
    class SteadyPath;

    /// The one way the steady child changes: it keeps the link both ways, so that neither end of
    /// it can outlive the other.
    void LinkSteadyChild(BaseTask* child);
    /// One update of a running task: through its steady children when there are any, else OnUpdate.
    UpdateStatus Update(float deltaTime, const LifetimeWatch& watch);
    /// The steady child when the next step may go straight to it.
    [[nodiscard]] BaseTask* SteppableSteadyChild() const;
    /// The update of a task whose steady child `child` may be stepped: see the class comment.
    UpdateStatus StepSteadyChildren(BaseTask& child, float deltaTime, const LifetimeWatch& watch);
    /// A level's update once its steady child's step returned `childResult`; `childLost` when the
    /// child was destroyed meanwhile.
    UpdateStatus AfterSteadyChildStep(BaseTask& child, bool childLost, ExecuteStatus childResult);
    /// The end of a step whose update returned `update`: the new status, then End() if it ended.
    ExecuteStatus FinishStep(UpdateStatus update, const LifetimeWatch& watch);

    BaseTask* steadyChild_ = nullptr;
    BaseTask* steadyParent_ = nullptr; // the task whose steady child this is
    Status currentStatus_ = Status::Start;
    EndStatus endStatus_ = EndStatus::Start;
    LifetimeWatch* watch_ = nullptr; // innermost watch; the destructor tells every one of them
};

} // namespace Vantorel::Cognara
