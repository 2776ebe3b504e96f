#pragma once

#include "vantorel/platform/core/Vectors.h"

namespace Vantorel::Adapters::Recast {

/// How a navigation mesh is built and how its crowd moves. Lengths are in world units (metres),
/// angles in degrees. The defaults suit a level of a few tens of metres walked by human-sized units.
struct NavMeshSettings {
    // The agents the mesh is built for: the walkable surface keeps `agentRadius` away from walls and
    // edges, needs `agentHeight` of head room, and steps up or down at most `maxClimb`.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    /// Steepest walkable slope, 0 to 90 (exclusive).
    float maxSlope = 45.0f;

    /// The voxel grid the geometry is sampled on: horizontal and vertical cell sizes. Smaller cells
    /// follow walls more closely and take longer to build.
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    /// Islands smaller than this area (in square units) are dropped.
    float minRegionArea = 1.0f;

    /// The crowd: how many agents it holds at once, and how fast they change velocity (units/s²).
    int maxAgents = 64;
    float acceleration = 20.0f;

    /// Half the size of the box searched around a destination or an agent's position for the
    /// nearest point on the mesh.
    Platform::Vector3 searchExtents{2.0f, 2.0f, 2.0f};
};

} // namespace Vantorel::Adapters::Recast
