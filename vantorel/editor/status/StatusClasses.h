#pragma once

#include "vantorel/decision/tasks/TaskStatus.h"
#include "vantorel/platform/toolkit/Element.h"

#include <functional>
#include <string_view>

namespace Vantorel::Cognara::UI {

/// The style classes that colour a list row by the status of its item's task. A status cell owns
/// one; the classes go on the row that holds the cell, not on the cell, and nothing happens while
/// the cell is in no row.
///
/// A status that ended stays visible a little while its task runs again: leaving Running removes
/// "running" at once, leaving any other status removes its class StatusClassLinger later, unless the
/// status has come back by then.
class StatusClasses {
public:
    static constexpr std::string_view RunningClassName = "running";
    static constexpr std::string_view SuccessClassName = "success";
    static constexpr std::string_view FailureClassName = "failure";
    static constexpr std::string_view AbortedClassName = "aborted";
    /// How long an ended status's class outlives the status, in milliseconds.
    static constexpr double StatusClassLinger = 100.0;

    /// `cell` schedules the delayed removals, so that none runs once it is gone; `itemContainerView`
    /// finds the row holding it (null outside any row). `enabled`: whether the cell follows a status.
    StatusClasses(Platform::Toolkit::Element& cell,
                  std::function<Platform::Toolkit::Element*()> itemContainerView, bool enabled);

    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    /// Start until a status is shown.
    [[nodiscard]] Status GetCurrentStatus() const { return currentStatus_; }
    /// A change of the task's status: the old class goes at once only when the task was running.
    void SetCurrentStatus(Status status) { UpdateStatus(status, currentStatus_ == Status::Running); }

    /// Nothing for the status shown. Otherwise the old status's class goes (at once when
    /// `immediate`, else after the linger) and the new one's comes at once.
    void UpdateStatus(Status newStatus, bool immediate);
    void EnableStatus(Status status);
    void DisableStatus(Status status, bool immediate);
    void EnableStatusClass(std::string_view className);
    void DisableStatusClass(std::string_view className);
    /// Removes the class after `delayMilliseconds`, unless its status is the current one by then.
    void DisableStatusClassAfter(std::string_view className, double delayMilliseconds);

    /// Empty for Start and End, which have no class.
    [[nodiscard]] static std::string_view ConvertStatusToClass(Status status);
    /// Start for a text that is no status class.
    [[nodiscard]] static Status ConvertClassToStatus(std::string_view className);

private:
    Platform::Toolkit::Element& cell_;
    std::function<Platform::Toolkit::Element*()> itemContainerView_;
    Status currentStatus_ = Status::Start;
    bool enabled_;
};

} // namespace Vantorel::Cognara::UI
