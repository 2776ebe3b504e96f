#pragma once

#include "vantorel/platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantorel::Platform {

/// What the state of one layer of an animation controller tells.
struct AnimatorStateInfo {
    std::string name;            // the state's name; empty when unknown
    float normalizedTime = 0.0f; // whole loops plus the fraction of the current one
    float length = 0.0f;         // seconds
    bool loop = false;
};

/// The engine's animation controller on a scene object: named parameters that its state machine
/// reads, and the state of each layer. A host implements it over its own animation system.
class Animator : public Component {
public:
    virtual void SetBool(std::string_view name, bool value) = 0;
    [[nodiscard]] virtual bool GetBool(std::string_view name) const = 0;
    virtual void SetFloat(std::string_view name, float value) = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view name) const = 0;
    virtual void SetInteger(std::string_view name, std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetInteger(std::string_view name) const = 0;
    virtual void SetTrigger(std::string_view name) = 0;
    virtual void ResetTrigger(std::string_view name) = 0;
    /// Moves the layer to the named state at once.
    virtual void Play(std::string_view stateName, std::int32_t layer = 0) = 0;
    [[nodiscard]] virtual AnimatorStateInfo GetCurrentStateInfo(std::int32_t layer) const = 0;
};

} // namespace Vantorel::Platform
