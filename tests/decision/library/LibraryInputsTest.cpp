// The library's inputs: the horizontal distance to the target and the line of sight by a ray.
#include "LibraryFixture.h"

#include "vantorel/decision/library/LibraryInputs.h"
#include "vantorel/platform/scene/Collision.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vantorel::Cognara::Lib {
namespace {

using Platform::Vector3;
using Testing::FakePhysics;
using Testing::LibraryScene;

// Asks the two target inputs for their raw values directly and compares these with hand-worked
// results. An input is first bound to the fixture's intelligence, then called with a context that
// names the target, or null for none. The ray tests put a fake physics in the scene: its `hit` is
// set beforehand as the answer, and its `rays` list records what was asked. Debug lines are read
// back from the scene itself.
class LibraryInputs : public LibraryScene {
protected:
    template <class TInput>
    TInput& Bind(TInput& input) {
        input.SetRootObject(&intelligence);
        return input;
    }

    static InputContext For(Input& input, UtilityEntity* target) {
        InputContext context(&input);
        context.target = target;
        return context;
    }
};

TEST_F(LibraryInputs, DistanceIgnoresHeightsAndIsZeroWithoutATarget) {
    MakeAgent({0.0f, 0.0f, 0.0f});
    DistanceToTargetInput distance;
    Bind(distance);
    // The offset is (3, 10, 4). Only x and z count, so the result is sqrt(9 + 16) = 5; with the
    // height it would be about 11.18.
    EXPECT_EQ(distance.GetRawInput(For(distance, &MakeTarget({3.0f, 10.0f, 4.0f}))), 5.0f);
    EXPECT_EQ(distance.GetRawInput(For(distance, nullptr)), 0.0f);
}

class RaycastInput : public LibraryInputs {
protected:
    void SetUp() override {
        scene.SetPhysics(&physics);
        MakeAgent({0.0f, 7.0f, 0.0f});
        target = &MakeTarget({10.0f, 0.0f, 0.0f});
        // The target's collider sits on a child object, on layer 3.
        Platform::SceneObject& body = scene.CreateObject("Body", target->GetEntityFacade()->GetSceneObject());
        body.SetLayer(3);
        targetCollider = &body.AddComponent<Platform::Collider>();
        Platform::SceneObject& wall = scene.CreateObject("Wall");
        // The same layer as the target's body, so the mask cannot tell the two apart and only the
        // collider that was hit decides the result.
        wall.SetLayer(3);
        wallCollider = &wall.AddComponent<Platform::Collider>();

        // Bit 3 alone is set (value 8), which selects layer 3 and no other.
        ray.layerMask = {1 << 3};
        ray.startY = 1.5f;
        ray.targetY = 1.5f;
        ray.maxDistance = 20.0f;
        Bind(ray);
    }

    bool Cast() { return ray.GetRawInput(For(ray, target)); }

    FakePhysics physics;
    UtilityEntity* target = nullptr;
    Platform::Collider* targetCollider = nullptr;
    Platform::Collider* wallCollider = nullptr;
    RaycastToTargetInput ray;
};

TEST_F(RaycastInput, CastsAtAbsoluteHeightsAndSeesTheTargetThroughAChildCollider) {
    // The collider belongs to the child "Body", not to the target's own object, so a true result
    // needs the input to relate a child's collider to its entity.
    physics.hit = Platform::RaycastHit{{10.0f, 1.5f, 0.0f}, {}, 10.0f, targetCollider};
    EXPECT_TRUE(Cast());
    ASSERT_EQ(physics.rays.size(), 1U);
    // Horizontal at 1.5, whatever the agent's height of 7.
    EXPECT_EQ(physics.rays[0].origin, (Vector3{0.0f, 1.5f, 0.0f}));
    // The offset of (10, 0, 0) is reduced to unit length; the reach of 20 travels separately in
    // `maxDistance`.
    EXPECT_EQ(physics.rays[0].direction, (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(physics.rays[0].maxDistance, 20.0f);
    EXPECT_EQ(physics.rays[0].layers, ray.layerMask);
}

TEST_F(RaycastInput, AWallInFrontHidesTheTargetAndEndsTheDebugLine) {
    physics.hit = Platform::RaycastHit{{4.0f, 1.5f, 0.0f}, {}, 4.0f, wallCollider};
    ray.debugRaycast = true;
    EXPECT_FALSE(Cast());
    ASSERT_EQ(scene.GetDebugLines().GetLines().size(), 1U);
    const Platform::DebugLine& line = scene.GetDebugLines().GetLines()[0];
    EXPECT_EQ(line.from, (Vector3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(line.to, (Vector3{4.0f, 1.5f, 0.0f}));
    EXPECT_EQ(line.color, Platform::Color::Red());
}

TEST_F(RaycastInput, WithoutAHitItIsFalseAndTheLineRunsItsFullLength) {
    ray.debugRaycast = true;
    EXPECT_FALSE(Cast()); // nothing in the way, nothing hit
    scene.SetPhysics(nullptr);
    EXPECT_FALSE(Cast()); // no physics at all
    // Both casts drew a line, so index 1 is the one made without physics. It ends at 0 + 20 * 1 =
    // 20, beyond the target at 10.
    ASSERT_EQ(scene.GetDebugLines().GetLines().size(), 2U);
    EXPECT_EQ(scene.GetDebugLines().GetLines()[1].to, (Vector3{20.0f, 1.5f, 0.0f}));

    RaycastToTargetInput defaults; // no layers and no distance: never hits
    scene.SetPhysics(&physics);
    // The same hit gave true in the first ray test, so the false results below come from the unset
    // fields and the null target.
    physics.hit = Platform::RaycastHit{{10.0f, 1.5f, 0.0f}, {}, 10.0f, targetCollider};
    Bind(defaults);
    EXPECT_FALSE(defaults.GetRawInput(For(defaults, target)));
    EXPECT_FALSE(ray.GetRawInput(For(ray, nullptr))); // no target
}

} // namespace
} // namespace Vantorel::Cognara::Lib
