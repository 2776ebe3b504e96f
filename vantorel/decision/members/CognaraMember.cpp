/*
 * Swaps the intelligence a member watches and tells the subclass, refusing one that cannot be
 * watched.
 */
#include "vantorel/decision/members/CognaraMember.h"

#include <stdexcept>

namespace Vantorel::Cognara {

void CognaraMemberCore::SetRootObject(ICognara* rootObject) {
    if (rootObject == rootObject_.Get()) {
        return;
    }
    // Stored before the hook runs, so accessors called there read the new intelligence; if Watch
    // throws, the old one stays.
    rootObject_ = CognaraMemberAccess::Watch(rootObject);
    OnRootObjectChanged(rootObject);
}

Platform::Handle<ICognara> CognaraMemberAccess::Watch(ICognara* intelligence) {
    Platform::Handle<ICognara> handle(intelligence);
    if (intelligence != nullptr && handle.Get() == nullptr) {
        throw std::invalid_argument("an intelligence must be a Platform::Object to be watched");
    }
    return handle;
}

} // namespace Vantorel::Cognara
