#pragma once

#include "vantorel/decision/tasks/TaskStatus.h"
#include "vantorel/platform/core/Event.h"

#include <string>

// What the editor's live cells read from a view model while an agent runs.
namespace Vantorel::Cognara::UI {

/// A view model of something that runs as a task: a decision maker, a decision, an action.
class IStatusViewModel {
public:
    virtual ~IStatusViewModel() = default;
    [[nodiscard]] virtual Status GetCurrentStatus() const = 0;
    /// Raised with the new status, after it is current.
    [[nodiscard]] virtual Platform::Event<Status>& StatusChanged() = 0;
};

/// A view model of something scored in the last decision pass. Cells bind its "Score" by name.
class IScoreViewModel {
public:
    virtual ~IScoreViewModel() = default;
    [[nodiscard]] virtual float GetScore() const = 0;
};

/// A view model of something scored for a target. Cells bind its "TargetName" by name.
class ITargetViewModel {
public:
    virtual ~ITargetViewModel() = default;
    /// Empty without a target.
    [[nodiscard]] virtual std::string GetTargetName() const = 0;
};

} // namespace Vantorel::Cognara::UI
