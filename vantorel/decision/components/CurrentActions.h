#pragma once

#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/tasks/Composite.h"

namespace Vantorel::Cognara {

/// Calls `visit` with each action of the intelligence's current decision, in order: the action
/// tasks of the composite under the decision's root repeater. False when there is no current
/// decision. Reads the tree directly, so forwarding a callback looks nothing up by name.
template <class Visit>
bool ForEachCurrentAction(const Cognara& intelligence, Visit&& visit) {
    Decision* decision = intelligence.GetCurrentDecision();
    if (decision == nullptr) {
        return false;
    }
    Task* root = decision->GetTask().GetChild();
    Composite* composite = root == nullptr ? nullptr : root->AsComposite();
    if (composite == nullptr) {
        if (ActionTask* action = root == nullptr ? nullptr : root->AsAction()) {
            visit(*action);
        }
        return true;
    }
    // Read afresh at every step: an action's callback may add or remove actions.
    for (std::size_t i = 0; i < composite->GetChildren().size(); ++i) {
        if (ActionTask* action = composite->GetChildren()[i]->AsAction()) {
            visit(*action);
        }
    }
    return true;
}

} // namespace Vantorel::Cognara
