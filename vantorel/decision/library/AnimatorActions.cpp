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

bool WaitUntilAnimationFinished::IsStateNamed(std::string_view stateName, std::string_view wanted) {
    if (stateName == wanted) {
        return true;
    }
    return !wanted.empty() && stateName.size() > wanted.size() && stateName.ends_with(wanted) &&
           stateName[stateName.size() - wanted.size() - 1] == '.';
}

UpdateStatus WaitUntilAnimationFinished::OnUpdate(float /*deltaTime*/) {
    const Platform::Animator* controller = GetAnimator();
    if (controller == nullptr) {
        return UpdateStatus::Running;
    }
    const Platform::AnimatorStateInfo state = controller->GetCurrentStateInfo(0);
    const bool finished =
        IsStateNamed(state.name, animationName.GetValue()) && state.normalizedTime >= finishedNormalizedTime;
    return finished ? UpdateStatus::Success : UpdateStatus::Running;
}

} // namespace Vantorel::Cognara::Lib
