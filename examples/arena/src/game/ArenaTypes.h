#pragma once

namespace Arena {

/// Registers the decision engine's types and the arena's own filter, input and action, which the
/// documents name "Arena.RoleFilter", "Arena.CarriesLootInput" and "Arena.Strike". Once; later calls
/// do nothing.
void RegisterArenaTypes();

} // namespace Arena
