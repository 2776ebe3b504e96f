/*
 * Each read tests the pointer it is given and only then asks the intelligence, keeping nothing
 * between calls.
 */
#include "vantorel/decision/members/CognaraMemberTask.h"

namespace Vantorel::Cognara {

bool CognaraMemberAccess::IsEditorOpening(const ICognara* intelligence) {
    // Counts of 1 and 2 both answer true; a missing intelligence answers as a count of 0 does.
    return intelligence != nullptr && intelligence->GetEditorOpeningCount() > 0;
}

bool CognaraMemberAccess::IsRuntime(const ICognara* intelligence) {
    return intelligence != nullptr && intelligence->IsRuntime();
}

Common::Blackboard* CognaraMemberAccess::GetBlackboard(const ICognara* intelligence) {
    return intelligence == nullptr ? nullptr : intelligence->GetBlackboard();
}

UtilityAgent* CognaraMemberAccess::GetAgent(const ICognara* intelligence) {
    return intelligence == nullptr ? nullptr : intelligence->GetAgent();
}

Common::IEntityFacade* CognaraMemberAccess::GetAgentFacade(const ICognara* intelligence) {
    // Null may mean no intelligence or one without a facade; the caller cannot tell which.
    return intelligence == nullptr ? nullptr : intelligence->GetAgentFacade();
}

} // namespace Vantorel::Cognara
