#include "vantorel/decision/members/CognaraMember.h"

#include <stdexcept>

namespace Vantorel::Cognara {

void CognaraMemberCore::SetRootObject(ICognara* rootObject) {
    if (rootObject == rootObject_.Get()) {
        return;
    }
    rootObject_ = CognaraMemberAccess::Watch(rootObject);
    OnRootObjectChanged(rootObject);
}

bool CognaraMemberCore::IsEditorOpening() const {
    return CognaraMemberAccess::IsEditorOpening(rootObject_.Get());
}

bool CognaraMemberCore::IsRuntime() const {
    return CognaraMemberAccess::IsRuntime(rootObject_.Get());
}

Common::Blackboard* CognaraMemberCore::GetBlackboard() const {
    return CognaraMemberAccess::GetBlackboard(rootObject_.Get());
}

UtilityAgent* CognaraMemberCore::GetAgent() const {
    return CognaraMemberAccess::GetAgent(rootObject_.Get());
}

Common::IEntityFacade* CognaraMemberCore::GetAgentFacade() const {
    return CognaraMemberAccess::GetAgentFacade(rootObject_.Get());
}

Platform::Handle<ICognara> CognaraMemberAccess::Watch(ICognara* intelligence) {
    Platform::Handle<ICognara> handle(intelligence);
    if (intelligence != nullptr && handle.Get() == nullptr) {
        throw std::invalid_argument("an intelligence must be a Platform::Object to be watched");
    }
    return handle;
}

bool CognaraMemberAccess::IsEditorOpening(const ICognara* intelligence) {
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
    return intelligence == nullptr ? nullptr : intelligence->GetAgentFacade();
}

} // namespace Vantorel::Cognara
