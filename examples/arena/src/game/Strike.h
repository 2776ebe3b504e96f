#pragma once

#include "vantorel/decision/actions/ActionTask.h"

namespace Arena {

/// A guard's blow at its target: a thief within `reach` (units, measured flat) is caught. Succeeds
/// on its first update whether it hit or not, so the decision goes on to its cooldown.
class Strike final : public Vantorel::Cognara::ActionTask {
public:
    float reach = 1.8f;

protected:
    Vantorel::Cognara::UpdateStatus OnUpdate(float deltaTime) override;
};

} // namespace Arena
