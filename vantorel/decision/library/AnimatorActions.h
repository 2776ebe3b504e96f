#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Animator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::Lib {

/// An action that drives the agent's animation controller.
class AnimatorActionTask : public ActionTask {
public:
    /// Empty until the tree wakes, which fills it with the first controller on the agent's scene object
    /// or below it (into the bound variable when bound).
    Common::VariableReference<Platform::Handle<Platform::Animator>> animator;

    /// The reference's current controller, or null.
    [[nodiscard]] Platform::Animator* GetAnimator() const { return animator.GetValue().Get(); }

protected:
    AnimatorActionTask() = default;

    void OnWake() override;
};

/// Sets the controller's parameter named `paramName` and succeeds; fails without a controller.
class SetParam : public AnimatorActionTask {
public:
    Common::VariableReference<std::string> paramName;

protected:
    SetParam() = default;

    UpdateStatus OnUpdate(float deltaTime) final;
    /// Writes the parameter of that name.
    virtual void Apply(Platform::Animator& controller, std::string_view name) = 0;
};

class SetBool final : public SetParam {
public:
    Common::VariableReference<bool> value = false;

protected:
    void Apply(Platform::Animator& controller, std::string_view name) override {
        controller.SetBool(name, value.GetValue());
    }
};

class SetFloat final : public SetParam {
public:
    Common::VariableReference<float> value = 0.0f;

protected:
    void Apply(Platform::Animator& controller, std::string_view name) override {
        controller.SetFloat(name, value.GetValue());
    }
};

class SetInteger final : public SetParam {
public:
    Common::VariableReference<std::int32_t> value = 0;

protected:
    void Apply(Platform::Animator& controller, std::string_view name) override {
        controller.SetInteger(name, value.GetValue());
    }
};

class SetTrigger final : public SetParam {
protected:
    void Apply(Platform::Animator& controller, std::string_view name) override {
        controller.SetTrigger(name);
    }
};

/// Runs until layer 0 of the controller is in the state `animationName` (its short name or its full
/// path) at a normalized time of at least `finishedNormalizedTime`. Without a controller it never
/// finishes.
class WaitUntilAnimationFinished final : public AnimatorActionTask {
public:
    Common::VariableReference<std::string> animationName;
    /// Whole loops plus the fraction of the current one.
    float finishedNormalizedTime = 0.75f;

    /// Whether a state reported as `stateName` is the state `wanted`: its full path, or its short
    /// name (the part after the last dot). An empty name names no state.
    [[nodiscard]] static bool IsStateNamed(std::string_view stateName, std::string_view wanted);

protected:
    UpdateStatus OnUpdate(float deltaTime) override;
};

} // namespace Vantorel::Cognara::Lib
