#pragma once

#include "vantorel/decision/tasks/Decorator.h"
#include "vantorel/platform/core/Event.h"

namespace Vantorel::Cognara {

/// The root of a decision's task tree: runs its child again each time it finishes, up to
/// MaxRepeatCount finished runs (0 or less: for ever). A child that fails fails the repeater.
class Repeater final : public Decorator {
public:
    Repeater() = default;
    explicit Repeater(int maxRepeatCount)
        : maxRepeatCount_(maxRepeatCount) {}

    /// Raised on every change of CurrentRepeatCount.
    Platform::Event<> CurrentRepeatCountChanged;

    [[nodiscard]] int GetMaxRepeatCount() const { return maxRepeatCount_; }
    /// Stores the value, with no event and no check.
    void SetMaxRepeatCount(int count) { maxRepeatCount_ = count; }
    /// The child's finished runs since the repeater started.
    [[nodiscard]] int GetCurrentRepeatCount() const { return currentRepeatCount_; }
    /// Nothing when unchanged; else stores it and raises CurrentRepeatCountChanged.
    void SetCurrentRepeatCount(int count);
    [[nodiscard]] bool RepeatForever() const { return maxRepeatCount_ <= 0; }
    [[nodiscard]] bool CanRepeat() const { return currentRepeatCount_ < maxRepeatCount_; }

protected:
    void OnStart() override;
    UpdateStatus OnUpdate(float deltaTime) override;
    UpdateStatus OnSteadyChildEnded(BaseTask& child, ExecuteStatus result) override;

private:
    int maxRepeatCount_ = 0;
    int currentRepeatCount_ = 0;
};

} // namespace Vantorel::Cognara
