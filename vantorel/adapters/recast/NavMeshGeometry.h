#pragma once

#include "vantorel/platform/core/Vectors.h"

#include <span>
#include <vector>

namespace Vantorel::Adapters::Recast {

/// The triangles a navigation mesh is built from, in world space. Each three indices make one
/// triangle, walkable when its vertices run clockwise seen from above and it is no steeper than the
/// settings allow.
struct NavMeshGeometry {
    std::vector<Platform::Vector3> vertices;
    std::vector<int> indices;
};

/// An axis-aligned box in world space.
struct AxisBox {
    Platform::Vector3 center;
    Platform::Vector3 size; // full extent along each axis, 0 or more

    [[nodiscard]] constexpr Platform::Vector3 Min() const { return center - size * 0.5f; }
    [[nodiscard]] constexpr Platform::Vector3 Max() const { return center + size * 0.5f; }
};

/// A flat floor, the top face of `floor`, with the footprint of every obstacle cut out of it,
/// whatever the obstacle's height; obstacles reaching past the floor's edge are clipped to it.
/// Throws std::invalid_argument for a floor with no area or for a non-finite box.
[[nodiscard]] NavMeshGeometry MakeFloorGeometry(const AxisBox& floor, std::span<const AxisBox> obstacles);

} // namespace Vantorel::Adapters::Recast
