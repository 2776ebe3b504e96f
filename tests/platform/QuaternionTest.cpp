/*
 * Checks rotations mainly by what they do to vectors, so two quaternions that rotate alike pass
 * alike, whatever the signs of their components. Tables of named cases are multiplied out and
 * compared through Near, which allows for rounding. The expected values also fix the conventions:
 * angles in degrees, X right, Y up, Z forward, and products that apply their right-hand side
 * first.
 */
#include "vantorel/platform/core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vantorel::Platform {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    const float error =
        std::abs(actual.x - expected.x) + std::abs(actual.y - expected.y) + std::abs(actual.z - expected.z);
    // The three axes share one bound. A NaN in any component makes the comparison false and so
    // counts as a mismatch.
    if (error < 1e-5f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

struct RotationCase {
    const char* name;
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, RotatesVectors) {
    // The order of a product matters in "b first, then a": pitch takes forward (0, 0, 1) to (0,
    // -1, 0), and the yaw about Y leaves it there. The other way round, yaw would give (1, 0, 0)
    // and the pitch about X would keep that.
    const RotationCase cases[] = {
        {"identity", Quaternion::Identity(), {1, 2, 3}, {1, 2, 3}},
        {"yaw turns forward to the right", Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
        {"pitch turns forward down", Quaternion::Euler(90, 0, 0), Vector3::Forward(), {0, -1, 0}},
        {"roll turns up to the left", Quaternion::Euler(0, 0, 90), Vector3::Up(), {-1, 0, 0}},
        {"roll first, then yaw", Quaternion::Euler(0, 90, 90), Vector3::Up(), Vector3::Forward()},
        {"axis of any length", Quaternion::AngleAxis(180, {0, 5, 0}), {1, 0, 1}, {-1, 0, -1}},
        {"zero axis does nothing", Quaternion::AngleAxis(45, {}), {1, 0, 0}, {1, 0, 0}},
        {"b first, then a",
         Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0),
         Vector3::Forward(),
         {0, -1, 0}},
        {"inverse undoes",
         Quaternion::Euler(30, 60, 10).Inverse() * Quaternion::Euler(30, 60, 10),
         {1, 2, 3},
         {1, 2, 3}},
        {"normalised keeps the rotation", Quaternion{0, 2, 0, 2}.Normalized(), Vector3::Forward(),
         Vector3::Right()},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected));
    }
}

struct LookCase {
    const char* name;
    Vector3 forward;
    Vector3 up;
    Vector3 expectedForward;
    Vector3 expectedUp;
};

TEST(Quaternion, LookRotationFacesTheDirection) {
    // Inputs need not have unit length or stand at right angles. (3, 0, 4) has length 5 and gives
    // (0.6, 0, 0.8). For forward (0, 1, 1), up loses its part along forward, leaving (0, 0.5,
    // -0.5), which is then scaled to unit length.
    const LookCase cases[] = {
        {"ahead", {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
        {"behind", {0, 0, -3}, {0, 1, 0}, {0, 0, -1}, {0, 1, 0}},
        {"flat and normalised", {3, 0, 4}, {0, 1, 0}, {0.6f, 0, 0.8f}, {0, 1, 0}},
        {"up is kept upright",
         {0, 1, 1},
         {0, 1, 0},
         {0, 0.70710678f, 0.70710678f},
         {0, 0.70710678f, -0.70710678f}},
        {"left", {-1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 1, 0}},
        {"down", {0, -1, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, 1}},
        {"another up", {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion look = Quaternion::LookRotation(c.forward, c.up);
        // Forward alone would leave the roll around it open, so up is checked as well.
        EXPECT_TRUE(Near(look * Vector3::Forward(), c.expectedForward));
        EXPECT_TRUE(Near(look * Vector3::Up(), c.expectedUp));
    }
    // A zero direction gives exactly the identity, hence the comparison without tolerance.
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
    // Forward along up: forward still holds, with some up at right angles to it.
    const Quaternion straightUp = Quaternion::LookRotation({0, 2, 0});
    EXPECT_TRUE(Near(straightUp * Vector3::Forward(), {0, 1, 0}));
    EXPECT_NEAR(Detail::Dot(straightUp * Vector3::Up(), {0, 1, 0}), 0.0f, 1e-5f);
}

} // namespace
} // namespace Vantorel::Platform
