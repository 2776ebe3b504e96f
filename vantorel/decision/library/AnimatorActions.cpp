/*
 * Drives the agent's animation controller: one action sets a parameter and ends, the other polls
 * layer 0 until a named state has played far enough. Both use the controller that waking put into
 * the `animator` reference, fetched afresh on each update.
 */
#include "vantorel/decision/library/AnimatorActions.h"

#include "vantorel/decision/library/AgentComponents.h"

namespace Vantorel::Cognara::Lib {

void AnimatorActionTask::OnWake() {
    ActionTask::OnWake();
    Detail::FillFromAgent(animator, GetAgentFacade());
}

UpdateStatus SetParam::OnUpdate(float /*deltaTime*/) {
    Platform::Animator* controller = GetAnimator();
    if (controller == nullptr) {
        return UpdateStatus::Failure;
    }
    Apply(*controller, paramName.GetValue());
    return UpdateStatus::Success;
}

// The state's full path ("Layer.Sub.State"), or its short name: the part after the last dot.
bool WaitUntilAnimationFinished::IsStateNamed(std::string_view stateName, std::string_view wanted) {
    if (wanted.empty()) {
        return false;
    }
    // For "Base.Move.Run" the last dot is at 9, so "Run" and the full path match, while "Move.Run"
    // does not.
    const std::size_t dot = stateName.rfind('.');
    return stateName == wanted || (dot != std::string_view::npos && stateName.substr(dot + 1) == wanted);
}

UpdateStatus WaitUntilAnimationFinished::OnUpdate(float /*deltaTime*/) {
    const Platform::Animator* controller = GetAnimator();
    if (controller == nullptr) {
        return UpdateStatus::Running;
    }
    const Platform::AnimatorStateInfo state = controller->GetCurrentStateInfo(0);
    // Whole loops count, so a looping state at 1.2 has also passed a threshold of 0.75.
    const bool finished =
        IsStateNamed(state.name, animationName.GetValue()) && state.normalizedTime >= finishedNormalizedTime;
    return finished ? UpdateStatus::Success : UpdateStatus::Running;
}

} // namespace Vantorel::Cognara::Lib
