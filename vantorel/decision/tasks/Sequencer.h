#pragma once

#include "vantorel/decision/tasks/Composite.h"

#include <cstddef>

namespace Vantorel::Cognara {

/// Runs its children one after the other, one child per frame: the next child first runs in the frame
/// after the previous one ended. A child that was aborted counts as succeeded; one that fails fails
/// the sequence at once.
class Sequencer final : public Composite {
public:
    /// The child that runs now.
    [[nodiscard]] std::size_t GetCurrentIndex() const { return currentIndex_; }

protected:
    void OnStart() override;
    UpdateStatus OnUpdate(float deltaTime) override;
    UpdateStatus OnSteadyChildEnded(BaseTask& child, ExecuteStatus result) override;

private:
    /// The step's outcome after the current child ended in this step.
    UpdateStatus AfterChildEnded(ExecuteStatus result, EndStatus endStatus);

    std::size_t currentIndex_ = 0;
};

} // namespace Vantorel::Cognara
