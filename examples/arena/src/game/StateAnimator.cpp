/*
 * Runs a one-layer state machine over three lists: states, parameters and transitions. Setters
 * write parameter values, which are all stored as floats; Advance tests the transitions against
 * them, moves to another state through Play, and then adds to the normalized time. States are
 * referred to by name and looked up when a transition is taken, so transitions may be added before
 * the states they name. The setters and getters go through Find, which checks the kind, while
 * conditions look up by name alone.
 */
#include "game/StateAnimator.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Arena {

using Vantorel::Platform::AnimatorStateInfo;
using Vantorel::Platform::Log;

StateAnimator& StateAnimator::AddState(std::string name, float lengthSeconds, bool loop) {
    // Written as a negation so that NaN is refused too; Advance divides by this length.
    if (!(lengthSeconds > 0.0f)) {
        throw std::invalid_argument("An animation state needs a length above 0 seconds.");
    }
    states_.push_back({std::move(name), lengthSeconds, loop});
    if (current_ < 0) {
        current_ = 0;
    }
    return *this;
}

StateAnimator& StateAnimator::AddParameter(std::string name, ParameterKind kind) {
    parameters_.push_back({std::move(name), kind, 0.0f});
    return *this;
}

StateAnimator& StateAnimator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

StateAnimator::Parameter* StateAnimator::Find(std::string_view name, ParameterKind kind) {
    // The cast to const selects the other overload; without it this function would call itself.
    // Dropping const again is allowed because this object is not const here.
    return const_cast<Parameter*>(std::as_const(*this).Find(name, kind));
}

const StateAnimator::Parameter* StateAnimator::Find(std::string_view name, ParameterKind kind) const {
    const auto found = std::find_if(parameters_.begin(), parameters_.end(),
                                    [&](const Parameter& parameter) { return parameter.name == name; });
    // The name is matched first and the kind after it, so of two parameters with one name only the
    // first can ever be found, even if the second has the kind asked for.
    if (found == parameters_.end() || found->kind != kind) {
        Log::Warning("Animator: no parameter '" + std::string(name) + "' of that kind.");
        return nullptr;
    }
    return &*found;
}

void StateAnimator::SetBool(std::string_view name, bool value) {
    if (Parameter* parameter = Find(name, ParameterKind::Bool)) {
        parameter->value = value ? 1.0f : 0.0f;
    }
}

bool StateAnimator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(name, ParameterKind::Bool);
    return parameter != nullptr && parameter->value != 0.0f;
}

void StateAnimator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = Find(name, ParameterKind::Float)) {
        parameter->value = value;
    }
}

float StateAnimator::GetFloat(std::string_view name) const {
    const Parameter* parameter = Find(name, ParameterKind::Float);
    return parameter != nullptr ? parameter->value : 0.0f;
}

void StateAnimator::SetInteger(std::string_view name, std::int32_t value) {
    if (Parameter* parameter = Find(name, ParameterKind::Int)) {
        // Above 2^24 neighbouring integers merge: 16777217 is stored as 16777216, and GetInteger
        // returns that.
        parameter->value = static_cast<float>(value);
    }
}

std::int32_t StateAnimator::GetInteger(std::string_view name) const {
    const Parameter* parameter = Find(name, ParameterKind::Int);
    return parameter != nullptr ? static_cast<std::int32_t>(parameter->value) : 0;
}

void StateAnimator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(name, ParameterKind::Trigger)) {
        parameter->value = 1.0f;
    }
}

void StateAnimator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(name, ParameterKind::Trigger)) {
        parameter->value = 0.0f;
    }
}

int StateAnimator::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void StateAnimator::Play(std::string_view stateName, std::int32_t layer) {
    const int state = FindState(stateName);
    if (layer != 0 || state < 0) {
        Log::Warning("Animator: no state '" + std::string(stateName) + "' on layer " + std::to_string(layer) +
                     ".");
        return;
    }
    current_ = state;
    // Playing the current state again restarts it, since nothing compares the old state with the
    // new one.
    normalizedTime_ = 0.0f;
}

AnimatorStateInfo StateAnimator::GetCurrentStateInfo(std::int32_t layer) const {
    if (layer != 0 || current_ < 0) {
        return {};
    }
    const State& state = states_[static_cast<std::size_t>(current_)];
    return {state.name, normalizedTime_, state.length, state.loop};
}

bool StateAnimator::Holds(const Condition& condition) const {
    const auto found = std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& parameter) {
        return parameter.name == condition.parameter;
    });
    if (found == parameters_.end()) {
        // A condition on an unknown parameter never holds, not even IsFalse, and unlike Find this
        // logs nothing, as it may be asked every frame.
        return false;
    }
    switch (condition.test) {
    case Condition::Test::IsTrue:
    case Condition::Test::Triggered:
        return found->value != 0.0f;
    case Condition::Test::IsFalse:
        return found->value == 0.0f;
    case Condition::Test::Greater:
        return found->value > condition.threshold;
    case Condition::Test::Less:
        return found->value < condition.threshold;
    case Condition::Test::Equals:
        return found->value == condition.threshold;
    }
    return false;
}

bool StateAnimator::CanTake(const Transition& transition) const {
    const State& state = states_[static_cast<std::size_t>(current_)];
    // An empty source excludes the target itself. With the guard's Attack transition, a trigger
    // set during Attack therefore stays set, and starts a second blow once the state is Idle
    // again.
    const bool fromHere =
        transition.from.empty() ? transition.to != state.name : transition.from == state.name;
    // The default exit time of -1 never blocks, because normalized time starts at 0. In looping
    // states the time keeps growing past 1, so an exit time of 1 holds from the first full loop
    // onwards, not once in each loop.
    if (!fromHere || normalizedTime_ < transition.exitTime) {
        return false;
    }
    // With no conditions this is true, which leaves the exit time alone to decide.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const Condition& condition) { return Holds(condition); });
}

void StateAnimator::Take(const Transition& transition) {
    // Only the triggers of the transition taken are cleared; those tested by others stay set until
    // used or reset.
    for (const Condition& condition : transition.conditions) {
        if (condition.test == Condition::Test::Triggered) {
            ResetTrigger(condition.parameter);
        }
    }
    Play(transition.to);
}

void StateAnimator::Advance(float deltaTime) {
    if (current_ < 0) {
        return;
    }
    for (const Transition& transition : transitions_) {
        if (CanTake(transition)) {
            Take(transition);
            // At most one transition is taken in a call, so passing through two states needs two
            // calls.
            break;
        }
    }
    // Uses the state just entered, which thus receives this frame's time at once. For a length of
    // 0.4 and steps of 0.1, the call that enters Attack leaves it at 0.25, the fourth reaches 1,
    // and the fifth can take the exit.
    normalizedTime_ += deltaTime / states_[static_cast<std::size_t>(current_)].length;
}

void StateAnimator::Update() {
    Advance(GetScene().GetTime().GetDeltaTime());
}

} // namespace Arena
