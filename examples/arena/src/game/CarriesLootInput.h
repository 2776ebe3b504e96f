#pragma once

#include "vantorel/decision/scoring/Input.h"

namespace Arena {

/// Whether a thief carries loot: the target, or the agent itself when the input needs no target
/// (HasNoTarget). Anything that is not a thief carries nothing.
class CarriesLootInput final : public Vantorel::Cognara::InputOf<bool> {
protected:
    bool OnGetRawInput(const Vantorel::Cognara::InputContext& context) override;
};

} // namespace Arena
