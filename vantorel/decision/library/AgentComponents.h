#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/common/world/IEntityHandler.h"
#include "vantorel/platform/core/Handle.h"

namespace Vantorel::Cognara::Lib::Detail {

/// When `reference` gives no component, writes the first `T` on the agent's scene object or below it
/// into it (into the bound variable when bound, else into the constant). Nothing without a facade or
/// when none is found.
template <class T>
void FillFromAgent(Common::VariableReference<Platform::Handle<T>>& reference,
                   const Common::IEntityFacade* agentFacade) {
    if (reference.GetValue().Get() != nullptr || agentFacade == nullptr) {
        return;
    }
    if (T* found = agentFacade->GetComponentInChildren<T>()) {
        reference.SetValue(Platform::Handle<T>(found));
    }
}

} // namespace Vantorel::Cognara::Lib::Detail
