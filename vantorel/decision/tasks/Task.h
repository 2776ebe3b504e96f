#pragma once

#include "vantorel/decision/decisions/DecisionContext.h"
#include "vantorel/decision/members/CognaraMemberTask.h"

namespace Vantorel::Cognara {

/// A node of a decision's task tree: a composite, a decorator or an action.
///
/// The tree expects, in this order: children attached, the intelligence set (SetRootObject), Wake()
/// once, the decision's context pushed (SetContext) before each run, then Execute() once a frame
/// while the decision runs, and Abort() and End() when the decision is abandoned.
class ActionTask;
class Composite;

class Task : public CognaraMemberTask {
public:
    Task() = default;

    /// This task as an action of a decision, or none: callbacks reach actions without a cast.
    /// Plain reads, not virtual calls: the scene's callbacks walk the actions every frame.
    [[nodiscard]] ActionTask* AsAction() { return action_; }
    [[nodiscard]] Composite* AsComposite() { return composite_; }

    /// The composite or decorator that holds this task (and owns it); none at the root or detached.
    [[nodiscard]] Task* GetParent() const { return parent_; }
    /// Set by the composite or decorator that attaches or detaches the task.
    void SetParent(Task* parent) { parent_ = parent; }

    [[nodiscard]] bool IsAwakened() const { return awakened_; }
    /// Wakes the task once: OnWake(), then awakened. Trees wake their children first.
    virtual void Wake();

    [[nodiscard]] const DecisionContext& GetContext() const { return context_; }
    /// Copies the context in, with no equality test, then OnContextChanged.
    void SetContext(const DecisionContext& context);

protected:
    /// For the two kinds of task that walks reach without a cast; `self` is the task being made.
    explicit Task(ActionTask* self)
        : action_(self) {}
    explicit Task(Composite* self)
        : composite_(self) {}

    virtual void OnWake() {}
    virtual void OnContextChanged(const DecisionContext& /*context*/) {}

    /// The task's own wake-up, for overrides of Wake(): OnWake() and awakened, unless already awake.
    void CompleteWake();

private:
    ActionTask* action_ = nullptr;
    Composite* composite_ = nullptr;
    Task* parent_ = nullptr;
    bool awakened_ = false;
    DecisionContext context_;
};

} // namespace Vantorel::Cognara
