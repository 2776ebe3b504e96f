#pragma once

#include "vantorel/platform/scene/Animator.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Arena {

/// A small animation controller: named parameters, a few states of one layer, and transitions
/// between them on those parameters. It moves no bones: the renderer reads the current state and its
/// normalized time to draw the pose.
///
/// Each frame (Update) it first takes the first transition, in the order added, whose conditions
/// all hold, then advances the current state's normalized time by the frame's scaled delta time over
/// the state's length. A transition into a new state starts it at normalized time 0; a trigger that
/// a taken transition tested is reset.
class StateAnimator final : public Vantorel::Platform::Animator {
public:
    enum class ParameterKind : std::uint8_t { Bool, Float, Int, Trigger };

    /// When a transition may fire, on one parameter.
    struct Condition {
        enum class Test : std::uint8_t { IsTrue, IsFalse, Greater, Less, Equals, Triggered };
        std::string parameter;
        Test test = Test::IsTrue;
        float threshold = 0.0f; // for Greater, Less and Equals (integers compare as floats)
    };

    struct Transition {
        std::string from; // empty: from any state but the target itself
        std::string to;
        std::vector<Condition> conditions; // all must hold
        float exitTime = -1.0f;            // the normalized time the source must reach; < 0: none
    };

    /// The first state added is where the layer starts. `lengthSeconds` must be above 0.
    StateAnimator& AddState(std::string name, float lengthSeconds, bool loop);
    StateAnimator& AddParameter(std::string name, ParameterKind kind);
    StateAnimator& AddTransition(Transition transition);

    void SetBool(std::string_view name, bool value) override;
    [[nodiscard]] bool GetBool(std::string_view name) const override;
    void SetFloat(std::string_view name, float value) override;
    [[nodiscard]] float GetFloat(std::string_view name) const override;
    void SetInteger(std::string_view name, std::int32_t value) override;
    [[nodiscard]] std::int32_t GetInteger(std::string_view name) const override;
    void SetTrigger(std::string_view name) override;
    void ResetTrigger(std::string_view name) override;
    /// Only layer 0 exists; an unknown state or layer is logged and ignored.
    void Play(std::string_view stateName, std::int32_t layer = 0) override;
    /// Empty for any layer but 0, or before a state was added.
    [[nodiscard]] Vantorel::Platform::AnimatorStateInfo
    GetCurrentStateInfo(std::int32_t layer) const override;

    /// Takes the transitions and advances time by `deltaTime` seconds; Update calls it.
    void Advance(float deltaTime);

protected:
    void Update() override;

private:
    struct State {
        std::string name;
        float length = 1.0f;
        bool loop = false;
    };
    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        float value = 0.0f; // bools and triggers as 0 or 1, integers exactly up to 2^24
    };

    /// The parameter of that name and kind; logs and gives none otherwise.
    Parameter* Find(std::string_view name, ParameterKind kind);
    [[nodiscard]] const Parameter* Find(std::string_view name, ParameterKind kind) const;
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] bool Holds(const Condition& condition) const;
    [[nodiscard]] bool CanTake(const Transition& transition) const;
    void Take(const Transition& transition);

    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
    int current_ = -1;            // index in states_
    float normalizedTime_ = 0.0f; // whole loops plus the fraction of the current one
};

} // namespace Arena
