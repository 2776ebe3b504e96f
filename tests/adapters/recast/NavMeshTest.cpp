/*
 * Checks how boxes become a mesh that agents can walk on: obstacle footprints are cut out of a
 * floor, then the mesh is built from the triangles and queried. The cut floor is judged by its
 * summed area, so the tests need not know how it was split. The wall level feeds both the
 * rejection rows and the sampling rows. Three of the tests are tables whose row name goes into the
 * trace, so a failure tells which row broke.
 */
#include "Level.h"

#include "vantorel/adapters/recast/CrowdNavMesh.h"
#include "vantorel/adapters/recast/NavMeshGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Adapters::Recast {
namespace {

using Platform::Vector3;
using Testing::WallLevelGeometry;

// The area a geometry covers seen from above, failing the test for any triangle that faces down or
// leaves the floor's height.
float UpFacingArea(const NavMeshGeometry& geometry, float height) {
    float area = 0.0f;
    // The loop reads up to i + 2, so the index count has to be a multiple of three. Without
    // indices the area is 0, as the fully covered floor expects.
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const Vector3 a = geometry.vertices[static_cast<std::size_t>(geometry.indices[i])];
        const Vector3 b = geometry.vertices[static_cast<std::size_t>(geometry.indices[i + 1])];
        const Vector3 c = geometry.vertices[static_cast<std::size_t>(geometry.indices[i + 2])];
        EXPECT_TRUE(a.y == height && b.y == height && c.y == height);
        // The y of (b - a) x (c - a): positive when the normal points up.
        const float twiceArea = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
        // With a = (0,0,0), b = (0,0,1) and c = (1,0,0) the value is 1 * 1 - 0 * 0 = 1, an area of
        // 0.5. Swapping b and c gives -1 and fails; a triangle without area fails too.
        EXPECT_GT(twiceArea, 0.0f) << "triangle " << i / 3 << " faces down";
        area += twiceArea * 0.5f;
    }
    return area;
}

TEST(FloorGeometry, CutsTheObstacleFootprintsOutOfTheFloor) {
    const AxisBox floor{{0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 8.0f}}; // top at 0, 80 square units
    struct Case {
        const char* name;
        std::vector<AxisBox> obstacles;
        float area;
    };
    // Boxes are a centre and a full size, so the floor spans x -5 to 5 and z -4 to 4. The
    // overlapping pair covers 3 * 2 = 6 units and leaves 74; subtracting both in full would leave
    // 72. The box at the edge has 1 * 2 units on the floor, leaving 78.
    const Case cases[] = {
        {"no obstacle", {}, 80.0f},
        {"one inside", {{{1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 3.0f}}}, 74.0f},
        {"two overlapping, counted once",
         {{{0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}}, {{1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}}},
         74.0f},
        {"past the edge, clipped", {{{5.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}}}, 78.0f},
        {"outside the floor", {{{20.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}}}, 80.0f},
        {"covering it all", {{{0.0f, 0.0f, 0.0f}, {12.0f, 1.0f, 12.0f}}}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavMeshGeometry geometry = MakeFloorGeometry(floor, c.obstacles);
        EXPECT_NEAR(UpFacingArea(geometry, 0.0f), c.area, 1e-3f);
    }
}

TEST(FloorGeometry, RejectsAFloorWithoutAreaAndNonFiniteBoxes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A floor without extent in x has no area, whatever its z size. A y size of 0 is allowed: the
    // wall level's floor has none.
    EXPECT_THROW((void)MakeFloorGeometry({{0, 0, 0}, {0, 0, 10}}, {}), std::invalid_argument);
    EXPECT_THROW((void)MakeFloorGeometry({{0, 0, 0}, {10, 0, nan}}, {}), std::invalid_argument);
    const AxisBox bad[] = {{{nan, 0, 0}, {1, 1, 1}}};
    EXPECT_THROW((void)MakeFloorGeometry({{0, 0, 0}, {10, 0, 10}}, bad), std::invalid_argument);
}

TEST(CrowdNavMesh, RejectsGeometryAndSettingsThatMakeNoMesh) {
    // Keeps the wall level's valid vertices, so a rejection can come from the index list alone.
    const auto withIndices = [](std::vector<int> indices) {
        NavMeshGeometry geometry = WallLevelGeometry();
        geometry.indices = std::move(indices);
        return geometry;
    };
    const auto withSettings = [](const std::function<void(NavMeshSettings&)>& change) {
        NavMeshSettings settings;
        change(settings);
        return settings;
    };
    NavMeshGeometry nanVertex = WallLevelGeometry();
    nanVertex.vertices[0].y = std::numeric_limits<float>::quiet_NaN();
    // A floor smaller than the room an agent needs next to its edges.
    const NavMeshGeometry tinyFloor = MakeFloorGeometry({{0, 0, 0}, {0.8f, 0, 0.8f}}, {});
    // Only a wall: nothing to stand on.
    const NavMeshGeometry wallOnly{{{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}}, {0, 1, 2, 0, 2, 3}};

    struct Case {
        const char* name;
        NavMeshGeometry geometry;
        NavMeshSettings settings;
    };
    // The first seven rows pair unusable geometry with default settings; the last seven pair valid
    // geometry with one bad setting. Mixing two faults in a row would hide which check threw.
    const Case cases[] = {
        {"no triangles", withIndices({}), {}},
        {"indices not in threes", withIndices({0, 1}), {}},
        {"index past the vertices", withIndices({0, 1, 100000}), {}},
        {"negative index", withIndices({0, 1, -1}), {}},
        {"vertex not finite", nanVertex, {}},
        {"nothing walkable: too small", tinyFloor, {}},
        {"nothing walkable: too steep", wallOnly, {}},
        {"agent radius 0", WallLevelGeometry(), withSettings([](auto& s) { s.agentRadius = 0.0f; })},
        {"agent height 0", WallLevelGeometry(), withSettings([](auto& s) { s.agentHeight = 0.0f; })},
        {"cell size 0", WallLevelGeometry(), withSettings([](auto& s) { s.cellSize = 0.0f; })},
        {"cell size too fine", WallLevelGeometry(), withSettings([](auto& s) { s.cellSize = 1e-4f; })},
        {"slope 90", WallLevelGeometry(), withSettings([](auto& s) { s.maxSlope = 90.0f; })},
        {"no agents", WallLevelGeometry(), withSettings([](auto& s) { s.maxAgents = 0; })},
        {"search extents 0", WallLevelGeometry(), withSettings([](auto& s) { s.searchExtents.y = 0.0f; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(CrowdNavMesh(c.geometry, c.settings), std::invalid_argument);
    }
}

TEST(CrowdNavMesh, SamplesTheNearestPointWithinTheDistance) {
    // Uses the default settings. The expected points below depend on their agent radius and cell
    // size, so changing those defaults moves the points.
    const CrowdNavMesh mesh(WallLevelGeometry());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The walkable floor keeps 0.6 (the agent radius in whole cells) off the wall, so it stops at
    // z = 1.2 beside it, and at x = 14.25 inside the floor's edge at 15.
    struct Case {
        const char* name;
        Vector3 position;
        float maxDistance;
        std::optional<Vector3> expected;
    };
    // From z = -0.1 the near side at -1.2 is 1.1 away, within the reach of 1.2. From x = 16 the
    // limit at 14.25 is 1.75 away: beyond a reach of 1, within 2. A reach of 0 still accepts a
    // point on the floor, and negative or NaN input gives no point rather than an exception.
    const Case cases[] = {
        {"on the floor", {3, 0, 3}, 0.0f, Vector3{3, 0, 3}},
        {"above the floor", {3, 0.5f, 3}, 0.6f, Vector3{3, 0, 3}},
        {"above, out of reach straight down", {3, 0.5f, 3}, 0.4f, std::nullopt},
        {"beside the wall", {0, 0, 0.9f}, 1.0f, Vector3{0, 0, 1.2f}},
        {"inside the wall, out of reach", {0, 0, 0}, 1.0f, std::nullopt},
        {"inside the wall, in reach", {0, 0, -0.1f}, 1.2f, Vector3{0, 0, -1.2f}},
        {"off the edge, out of reach", {16, 0, 0}, 1.0f, std::nullopt},
        {"off the edge, in reach", {16, 0, 3}, 2.0f, Vector3{14.25f, 0, 3}},
        // The query box reaches 1.5 along each axis, the distance 2.12 diagonally: too far.
        {"off a corner, in the box only", {15.75f, 0, 15.75f}, 1.5f, std::nullopt},
        {"anywhere, without limit", {100, 50, -100}, infinity, Vector3{14.25f, 0, -14.25f}},
        {"negative distance", {3, 0, 3}, -1.0f, std::nullopt},
        {"distance not a number", {3, 0, 3}, nan, std::nullopt},
        {"position not a number", {nan, 0, 3}, 10.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3> found = mesh.SamplePosition(c.position, c.maxDistance);
        // Once this holds, testing found is enough before reading c.expected. A mismatch ends the
        // whole test, so later rows go unchecked.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_NEAR(found->x, c.expected->x, 0.02f);
            EXPECT_NEAR(found->y, c.expected->y, 0.02f);
            EXPECT_NEAR(found->z, c.expected->z, 0.02f);
        }
    }
}

} // namespace
} // namespace Vantorel::Adapters::Recast
