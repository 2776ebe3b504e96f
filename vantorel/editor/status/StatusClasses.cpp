/*
 * Moves a list row from one status class to the next. A change passes through UpdateStatus, which
 * starts the old class's removal, records the new status and adds the new class. A delayed removal
 * reads the recorded status only when it fires. The row is looked up at every step, so a late
 * removal acts on whichever row holds the cell then.
 */
#include "vantorel/editor/status/StatusClasses.h"

#include <string>
#include <utility>

namespace Vantorel::Cognara::UI {

using Platform::Toolkit::Element;

// The flag is only stored: UpdateStatus acts whatever its value, so the owner has to test
// IsEnabled first.
StatusClasses::StatusClasses(Element& cell, std::function<Element*()> itemContainerView, bool enabled)
    : cell_(cell)
    , itemContainerView_(std::move(itemContainerView))
    , enabled_(enabled) {
}

void StatusClasses::UpdateStatus(Status newStatus, bool immediate) {
    if (newStatus == currentStatus_) {
        return;
    }
    DisableStatus(currentStatus_, immediate);
    currentStatus_ = newStatus;
    EnableStatus(newStatus);
}

void StatusClasses::EnableStatus(Status status) {
    if (std::string_view className = ConvertStatusToClass(status); !className.empty()) {
        EnableStatusClass(className);
    }
}

void StatusClasses::DisableStatus(Status status, bool immediate) {
    std::string_view className = ConvertStatusToClass(status);
    if (className.empty()) {
        return;
    }
    if (immediate) {
        DisableStatusClass(className);
    } else {
        DisableStatusClassAfter(className, StatusClassLinger);
    }
}

void StatusClasses::EnableStatusClass(std::string_view className) {
    if (Element* row = itemContainerView_()) {
        row->AddClass(className);
    }
}

void StatusClasses::DisableStatusClass(std::string_view className) {
    if (Element* row = itemContainerView_()) {
        row->RemoveClass(className);
    }
}

void StatusClasses::DisableStatusClassAfter(std::string_view className, double delayMilliseconds) {
    // The cell drops the action when it is destroyed, and this object lives as long as the cell.
    cell_.Schedule(Platform::Toolkit::Milliseconds(delayMilliseconds), [this, name = std::string(className)] {
        // For example, Success gives way to Running at 0 ms and returns at 60 ms: the action at
        // 100 ms finds Success current and keeps "success".
        if (ConvertClassToStatus(name) != currentStatus_) {
            DisableStatusClass(name);
        }
    });
}

std::string_view StatusClasses::ConvertStatusToClass(Status status) {
    switch (status) {
    case Status::Running:
        return RunningClassName;
    case Status::Success:
        return SuccessClassName;
    case Status::Failure:
        return FailureClassName;
    case Status::Aborted:
        return AbortedClassName;
    case Status::Start:
    case Status::End:
        break;
    }
    return {};
}

Status StatusClasses::ConvertClassToStatus(std::string_view className) {
    // Searching through ConvertStatusToClass keeps both directions in agreement. A new status with
    // a class must join this list too, or its class would convert to Start.
    for (Status status : {Status::Running, Status::Success, Status::Failure, Status::Aborted}) {
        if (ConvertStatusToClass(status) == className) {
            return status;
        }
    }
    return Status::Start;
}

} // namespace Vantorel::Cognara::UI
