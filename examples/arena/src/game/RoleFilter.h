#pragma once

#include "vantorel/decision/scoring/TargetFilter.h"

#include <string>

namespace Arena {

/// Keeps the targets whose scene object carries the role named `role` ("Guard", "Thief", "Loot" or
/// "Hideout"); things without a role never pass.
class RoleFilter final : public Vantorel::Cognara::TargetFilter {
public:
    std::string role;

protected:
    bool OnFilterTarget(Vantorel::Cognara::UtilityEntity* target) override;
};

} // namespace Arena
