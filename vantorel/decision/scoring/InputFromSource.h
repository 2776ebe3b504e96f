#pragma once

#include "vantorel/decision/scoring/Input.h"
#include "vantorel/decision/world/UtilityAgent.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <cstdint>

namespace Vantorel::Cognara {

/// Which entity an input reads. Documents store the number.
enum class InputSource : std::int32_t {
    Self = 0,   // the agent of the input's intelligence
    Target = 1, // the context's target
};

/// An input of game code that reads either the agent or the target, as its `inputSource` says.
template <class T>
class InputFromSource : public InputOf<T> {
public:
    InputSource inputSource = InputSource::Self;

    /// For Self the intelligence's agent (none without an intelligence), for Target the context's
    /// target, for any other value none.
    [[nodiscard]] UtilityEntity* GetInputSource(const InputContext& context) const {
        switch (inputSource) {
        case InputSource::Self:
            return this->GetAgent();
        case InputSource::Target:
            return context.target;
        }
        return nullptr;
    }

    /// Registers "Vantorel.Cognara.InputFromSource`1[<T>]" with its "InputSource" field, for game code
    /// that derives from it; `InputOf<T>` and `T` must be registered first.
    static void RegisterTypes() {
        Platform::TypeRegistry::Instance()
            .Class<InputFromSource, InputOf<T>>(
                Platform::TypeRegistry::Generic<T>("Vantorel.Cognara.InputFromSource`1"))
            .Field("InputSource", &InputFromSource::inputSource);
    }

protected:
    InputFromSource() = default;
};

} // namespace Vantorel::Cognara
