/*
 * Changes an input's no-target flag together with its container's list, and defines the input
 * container's constructor and destructor.
 */
#include "vantorel/decision/scoring/Input.h"

namespace Vantorel::Cognara {

Input::~Input() = default;

void Input::SetHasNoTarget(bool hasNoTarget) {
    ChangeNoTargetFlag<Input>(*this, hasNoTarget_, hasNoTarget, GetContainer());
}

InputContainer::InputContainer() = default;
InputContainer::~InputContainer() = default;

} // namespace Vantorel::Cognara
