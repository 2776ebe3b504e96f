#pragma once

#include "vantorel/platform/core/Vectors.h"

#include <vector>

namespace Arena {

/// An upright box seen from above: x from minX to maxX, z from minZ to maxZ, in units.
struct Rect {
    float minX = 0.0f;
    float minZ = 0.0f;
    float maxX = 0.0f;
    float maxZ = 0.0f;

    [[nodiscard]] bool Contains(float x, float z) const {
        return x > minX && x < maxX && z > minZ && z < maxZ;
    }
    /// Whether the segment from `a` to `b` (heights ignored) passes through the inside of the box.
    [[nodiscard]] bool IsCrossedBy(Vantorel::Platform::Vector3 a, Vantorel::Platform::Vector3 b) const;
};

/// The plan of a level: a floor centred on the origin at height 0, its walls, and where things go.
struct Layout {
    float halfWidth = 15.0f; // x from -halfWidth to halfWidth
    float halfDepth = 15.0f; // z likewise
    std::vector<Rect> walls;
    std::vector<std::vector<Vantorel::Platform::Vector3>> patrolRoutes; // one a guard; it starts at the first
    std::vector<Vantorel::Platform::Vector3> thiefHomes;                // one a thief
    std::vector<Vantorel::Platform::Vector3> hideouts;
    std::vector<Vantorel::Platform::Vector3> lootPlaces;

    /// Whether a wall stands in the way of the straight line from `a` to `b`.
    [[nodiscard]] bool IsLineBlocked(Vantorel::Platform::Vector3 a, Vantorel::Platform::Vector3 b) const;
};

/// The arena: rooms, a vault with the loot, long walls to go round, three guards and four thieves.
[[nodiscard]] Layout MakeArenaLayout();
/// A bare floor of 2 x `halfSize` units a side.
[[nodiscard]] Layout MakeBareFloor(float halfSize);

/// `count` places on the floor, fixed and scattered over a square of `2 x halfSize` units a side:
/// the same on every run, and well apart (a low-discrepancy sequence, rounded to hundredths).
[[nodiscard]] std::vector<Vantorel::Platform::Vector3> ScatteredPlaces(int count, float halfSize);

} // namespace Arena
