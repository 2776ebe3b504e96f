#include "vantorel/decision/scoring/Input.h"

namespace Vantorel::Cognara {

Input::~Input() = default;

void Input::SetHasNoTarget(bool hasNoTarget) {
    if (hasNoTarget == hasNoTarget_) {
        return;
    }
    hasNoTarget_ = hasNoTarget;
    if (InputContainer* container = GetContainer()) {
        container->OnItemHasNoTargetChanged(*this, hasNoTarget);
    }
}

InputContainer::InputContainer() = default;
InputContainer::~InputContainer() = default;

} // namespace Vantorel::Cognara
