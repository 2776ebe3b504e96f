#include "vantorel/decision/members/CognaraMember.h"

namespace Vantorel::Cognara {

void CognaraMemberCore::SetRootObject(ICognara* rootObject) {
    if (rootObject == rootObject_.Get()) {
        return;
    }
    rootObject_ = rootObject;
    OnRootObjectChanged(rootObject);
}

bool CognaraMemberCore::IsEditorOpening() const {
    const ICognara* intelligence = rootObject_.Get();
    return intelligence != nullptr && intelligence->GetEditorOpeningCount() > 0;
}

bool CognaraMemberCore::IsRuntime() const {
    const ICognara* intelligence = rootObject_.Get();
    return intelligence != nullptr && intelligence->IsRuntime();
}

Common::Blackboard* CognaraMemberCore::GetBlackboard() const {
    const ICognara* intelligence = rootObject_.Get();
    return intelligence == nullptr ? nullptr : intelligence->GetBlackboard();
}

UtilityAgent* CognaraMemberCore::GetAgent() const {
    const ICognara* intelligence = rootObject_.Get();
    return intelligence == nullptr ? nullptr : intelligence->GetAgent();
}

Common::IEntityFacade* CognaraMemberCore::GetAgentFacade() const {
    const ICognara* intelligence = rootObject_.Get();
    return intelligence == nullptr ? nullptr : intelligence->GetAgentFacade();
}

} // namespace Vantorel::Cognara
