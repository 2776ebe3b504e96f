#include "vantorel/decision/tasks/Sequencer.h"

#include <stdexcept>

namespace Vantorel::Cognara {

void Sequencer::OnStart() {
    currentIndex_ = 0;
}

UpdateStatus Sequencer::OnUpdate(float deltaTime) {
    if (currentIndex_ >= GetChildCount()) {
        return UpdateStatus::Failure; // also an empty sequence
    }
    ExecuteStatus result{};
    EndStatus endStatus{};
    if (!ExecuteChild(currentIndex_, deltaTime, result, endStatus)) {
        return UpdateStatus::Running; // the list changed under the child: go on next frame
    }
    if (result == ExecuteStatus::Running) {
        SetSteadyChild(*GetChildren()[currentIndex_]);
        return UpdateStatus::Running;
    }
    return AfterChildEnded(result, endStatus);
}

UpdateStatus Sequencer::OnSteadyChildEnded(BaseTask& child, ExecuteStatus result) {
    return AfterChildEnded(result, child.GetEndStatus());
}

UpdateStatus Sequencer::AfterChildEnded(ExecuteStatus result, EndStatus endStatus) {
    if (result == ExecuteStatus::End) {
        if (endStatus == EndStatus::Success || endStatus == EndStatus::Aborted) {
            if (currentIndex_ + 1 >= GetChildCount()) {
                return UpdateStatus::Success;
            }
            ++currentIndex_;
            return UpdateStatus::Running;
        }
        if (endStatus == EndStatus::Failure) {
            return UpdateStatus::Failure;
        }
    }
    throw std::out_of_range("Sequencer: a child ended in an outcome a sequence does not know");
}

} // namespace Vantorel::Cognara
