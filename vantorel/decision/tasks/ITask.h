#pragma once

#include "vantorel/decision/tasks/TaskStatus.h"

namespace Vantorel::Cognara {

/// The role of everything in the decision engine that runs frame by frame.
class ITask {
public:
    virtual ~ITask() = default;

    /// One frame of the task; `deltaTime` in seconds.
    virtual ExecuteStatus Execute(float deltaTime) = 0;
    /// Stops a running task. It ends at its next Execute() or End(), not here.
    virtual void Abort() = 0;
    /// Back to status Start with end status Start. Named apart from IState::Reset, which a state's
    /// class also has and which means something else.
    virtual void ResetTask() = 0;

protected:
    ITask() = default;
    ITask(const ITask&) = default;
    ITask& operator=(const ITask&) = default;
};

} // namespace Vantorel::Cognara
