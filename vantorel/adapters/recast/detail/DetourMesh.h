#pragma once

// The adapter's own view of the navigation library: included by the adapter's sources only, never by
// one of its public headers, so a game that links the adapter does not see the library's headers.

#include "vantorel/adapters/recast/NavMeshGeometry.h"
#include "vantorel/adapters/recast/NavMeshSettings.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

namespace Vantorel::Adapters::Recast::Detail {

struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, DetourDeleter>;
using NavMeshQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourDeleter>;
using CrowdPtr = std::unique_ptr<dtCrowd, DetourDeleter>;

/// The flag every walkable polygon carries; the queries accept any flag, so every area is searched.
constexpr unsigned short kWalkableFlag = 1;

/// Builds a single-tile mesh from `geometry`. Throws std::invalid_argument for geometry or settings
/// that cannot make a mesh (including one with nothing walkable), std::runtime_error when a build
/// step fails for want of memory.
[[nodiscard]] NavMeshPtr BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings);

} // namespace Vantorel::Adapters::Recast::Detail
