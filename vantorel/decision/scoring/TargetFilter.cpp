#include "vantorel/decision/scoring/TargetFilter.h"

#include "vantorel/decision/world/UtilityAgent.h"
#include "vantorel/decision/world/UtilityEntity.h"

namespace Vantorel::Cognara {

TargetFilterContainer::TargetFilterContainer() = default;
TargetFilterContainer::~TargetFilterContainer() = default;

TargetFilter::~TargetFilter() = default;

bool TargetFilter::FilterTarget(UtilityEntity* target) {
    const bool accepted = OnFilterTarget(target);
    if (accepted) {
        targetCache_.Append(target);
    }
    return accepted;
}

bool AgentFilter::OnFilterTarget(UtilityEntity* target) {
    return target != nullptr && target->AsAgent() != nullptr;
}

bool OtherFilter::OnFilterTarget(UtilityEntity* target) {
    if (target == nullptr) {
        return false;
    }
    const UtilityEntity* agent = GetAgent();
    return target != agent;
}

} // namespace Vantorel::Cognara
