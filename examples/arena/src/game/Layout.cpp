/*
 * Holds the level's plan as plain numbers and answers whether a wall cuts a straight line. Heights
 * play no part: all tests use x and z. The scattered places of the bare floor are computed without
 * random numbers, so runs can be compared.
 */
#include "game/Layout.h"

#include <algorithm>
#include <cmath>

namespace Arena {

using Vantorel::Platform::Vector3;

bool Rect::IsCrossedBy(Vector3 a, Vector3 b) const {
    // Clips the segment's parameter range [0, 1] against the four sides in turn.
    float enter = 0.0f;
    float leave = 1.0f;
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    // Each pair is p, the movement towards the outside of a side, and q, the distance from `a` to
    // that side, negative when `a` is outside. For the wall x 6 to 9, z 4 to 4.5 and a line at x
    // 7.5 from z 0 to 10, the z sides give 0.4 and 0.45, so the line is inside between them.
    const float sides[4][2] = {{-dx, a.x - minX}, {dx, maxX - a.x}, {-dz, a.z - minZ}, {dz, maxZ - a.z}};
    for (const auto& [p, q] : sides) {
        if (p == 0.0f) {
            if (q <= 0.0f) {
                return false; // parallel to this side and outside it
            }
            continue;
        }
        const float t = q / p;
        // A negative p means the segment comes in through this side, a positive one that it goes
        // out.
        if (p < 0.0f) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    // Strict, so a line that just touches a corner does not count as crossing; one along a side is
    // already turned away above.
    return enter < leave;
}

bool Layout::IsLineBlocked(Vector3 a, Vector3 b) const {
    return std::any_of(walls.begin(), walls.end(), [&](const Rect& wall) { return wall.IsCrossedBy(a, b); });
}

Layout MakeArenaLayout() {
    Layout layout;
    layout.halfWidth = 20.0f;
    layout.halfDepth = 12.5f;
    // Each wall is minX, minZ, maxX, maxZ.
    layout.walls = {
        // The outer walls.
        {-20.0f, -12.5f, 20.0f, -12.0f},
        {-20.0f, 12.0f, 20.0f, 12.5f},
        {-20.0f, -12.0f, -19.5f, 12.0f},
        {19.5f, -12.0f, 20.0f, 12.0f},
        // The vault, with doors above, below and on the right.
        {6.0f, 4.0f, 9.0f, 4.5f},
        {11.0f, 4.0f, 14.0f, 4.5f},
        {6.0f, -4.5f, 9.0f, -4.0f},
        {11.0f, -4.5f, 14.0f, -4.0f},
        {6.0f, -4.5f, 6.5f, 4.5f},
        {13.5f, -4.5f, 14.0f, -1.0f},
        {13.5f, 1.0f, 14.0f, 4.5f},
        // Long walls to go round.
        {-8.5f, -12.0f, -8.0f, 3.0f},
        {-2.0f, -3.0f, -1.5f, 12.0f},
        {1.5f, -8.5f, 16.0f, -8.0f},
        {1.5f, 8.0f, 16.0f, 8.5f},
        // Pillars.
        {-15.0f, 4.0f, -13.5f, 5.5f},
        {-15.0f, -6.0f, -13.5f, -4.5f},
        {-5.5f, 6.0f, -4.0f, 7.5f},
        {2.5f, -1.0f, 4.0f, 0.5f},
    };
    // The number of routes sets the number of guards, and the number of homes below that of
    // thieves.
    layout.patrolRoutes = {
        {{4.5f, 0.0f, 6.0f}, {16.5f, 0.0f, 6.0f}, {16.5f, 0.0f, -6.0f}, {4.5f, 0.0f, -6.0f}},
        {{-16.5f, 0.0f, 0.0f}, {-11.0f, 0.0f, 9.5f}, {-4.5f, 0.0f, 2.0f}, {-11.0f, 0.0f, 0.0f}},
        {{-5.0f, 0.0f, -6.0f},
         {-5.0f, 0.0f, -10.5f},
         {17.5f, 0.0f, -10.5f},
         {17.5f, 0.0f, -6.0f},
         {0.0f, 0.0f, -6.0f}},
    };
    layout.hideouts = {{-18.0f, 0.0f, 10.0f}, {-18.0f, 0.0f, -10.0f}};
    layout.thiefHomes = {
        {-17.0f, 0.0f, 10.5f}, {-18.5f, 0.0f, 8.5f}, {-17.0f, 0.0f, -10.5f}, {-18.5f, 0.0f, -8.5f}};
    layout.lootPlaces = {{10.0f, 0.0f, 2.0f},
                         {10.0f, 0.0f, -2.0f},
                         {17.5f, 0.0f, 10.5f},
                         {17.5f, 0.0f, -10.5f},
                         {-4.5f, 0.0f, -10.0f}};
    return layout;
}

Layout MakeBareFloor(float halfSize) {
    Layout layout;
    layout.halfWidth = halfSize;
    layout.halfDepth = halfSize;
    return layout;
}

namespace {

/// The radical inverse of `index` in `base`: 0.5, 0.25, 0.75, ... for base 2.
float RadicalInverse(int index, int base) {
    float result = 0.0f;
    float digitValue = 1.0f / static_cast<float>(base);
    // Mirrors the digits of `index` behind the point: 6 is 110 in base 2 and becomes 0.011, or
    // 0.375.
    for (int rest = index; rest > 0; rest /= base) {
        result += static_cast<float>(rest % base) * digitValue;
        digitValue /= static_cast<float>(base);
    }
    return result;
}

float Hundredths(float value) {
    return std::round(value * 100.0f) / 100.0f;
}

} // namespace

std::vector<Vector3> ScatteredPlaces(int count, float halfSize) {
    std::vector<Vector3> places;
    // A negative count would turn into a huge size in the cast.
    places.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Starts at 1, since index 0 would give the corner of the square. With `halfSize` 15 the first
    // places are (0, -5) and (-7.5, 5). A larger count keeps the earlier places and adds new ones.
    for (int i = 1; i <= count; ++i) {
        const float x = (RadicalInverse(i, 2) * 2.0f - 1.0f) * halfSize;
        const float z = (RadicalInverse(i, 3) * 2.0f - 1.0f) * halfSize;
        places.push_back({Hundredths(x), 0.0f, Hundredths(z)});
    }
    return places;
}

} // namespace Arena
