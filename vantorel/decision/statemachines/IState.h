#pragma once

#include <string>

namespace Vantorel::Cognara {

/// The role of every state of a state machine. A state is also a task (BaseTask), which the machine
/// executes while it is the current state.
class IState {
public:
    virtual ~IState() = default;

    [[nodiscard]] virtual const std::string& GetName() const = 0;
    /// Whether a running state may be left for another one before it has ended.
    [[nodiscard]] virtual bool CanGoToNextState() const = 0;
    /// Only in status Start; the state starts running at its first Execute.
    virtual void Enter() = 0;
    /// Only in status End: back to Start.
    virtual void Exit() = 0;
    /// Clears what the state keeps between runs.
    virtual void Reset() = 0;

protected:
    IState() = default;
    IState(const IState&) = default;
    IState& operator=(const IState&) = default;
};

} // namespace Vantorel::Cognara
