/*
 * Checks the arena's geometry on the ground plane: when a wall blocks a line, whether the built-in
 * layout suits the game, and how places are scattered. The wall test uses one square with a table
 * of lines, the layout test combines walls, routes and places as the game would, and the scatter
 * test compares every pair of places. Heights play no part in any of the line checks.
 */
#include "game/Layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Arena {
namespace {

using Vantorel::Platform::Vector3;

TEST(Layout, ALineIsBlockedOnlyByAWallItPassesThrough) {
    const Rect wall{-1.0f, -1.0f, 1.0f, 1.0f};
    struct Case {
        Vector3 from;
        Vector3 to;
        bool crosses;
    };
    // The corner case in numbers: from (-5, -3) to (0, 3) the line reaches x = -1 at z = -3 + 6 *
    // 4/5 = 1.8, already beyond the wall's edge at z = 1. Running along an edge does not count as
    // crossing.
    const std::vector<Case> cases{
        {{-5, 0, 0}, {5, 0, 0}, true},   // straight through
        {{-5, 0, -5}, {5, 0, 5}, true},  // diagonally
        {{0, 0, 0}, {0, 0, 0.5f}, true}, // inside
        {{-5, 0, 0}, {-2, 0, 0}, false}, // stops short
        {{-5, 0, 2}, {5, 0, 2}, false},  // passes by
        {{-5, 0, 1}, {5, 0, 1}, false},  // grazes the edge
        {{-5, 0, -3}, {0, 0, 3}, false}, // misses the corner
        {{-5, 0, 0}, {5, 100, 0}, true}, // heights do not count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wall.IsCrossedBy(c.from, c.to), c.crosses)
            << c.from.x << "," << c.from.z << " to " << c.to.x << "," << c.to.z;
    }
}

TEST(Layout, TheArenaHasWallsBetweenGuardsAndHideouts) {
    const Layout layout = MakeArenaLayout();
    EXPECT_TRUE(layout.IsLineBlocked(layout.hideouts[1], layout.lootPlaces[0]));    // a thief must go round
    EXPECT_FALSE(layout.IsLineBlocked(layout.lootPlaces[0], layout.lootPlaces[1])); // both in the vault
    for (const auto& route : layout.patrolRoutes) {
        // Only the points of a route are held clear of the walls; the straight legs between them
        // are not checked.
        for (const Vector3 point : route) {
            for (const Rect& wall : layout.walls) {
                EXPECT_FALSE(wall.Contains(point.x, point.z)) << point.x << "," << point.z;
            }
        }
    }
}

TEST(Layout, ScatteredPlacesAreFixedInsideTheSquareAndApart) {
    const std::vector<Vector3> places = ScatteredPlaces(11, 15.0f);
    ASSERT_EQ(places.size(), 11u);
    // A second call must give exactly the same places, so a run can be repeated.
    EXPECT_EQ(places, ScatteredPlaces(11, 15.0f));
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_LE(std::abs(places[i].x), 15.0f);
        EXPECT_LE(std::abs(places[i].z), 15.0f);
        EXPECT_EQ(places[i].y, 0.0f);
        // Stopping at i compares each pair once and no place with itself: 11 places make 55 pairs.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GT(std::hypot(places[i].x - places[j].x, places[i].z - places[j].z), 2.0f)
                << i << " " << j;
        }
    }
    EXPECT_TRUE(ScatteredPlaces(0, 15.0f).empty());
}

} // namespace
} // namespace Arena
