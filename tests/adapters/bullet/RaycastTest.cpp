/*
 * Casts rays into small scenes and checks which collider each one meets, at what distance, and
 * from which layers. Each test fills the fixture's scene, calls Sync so the physics takes in the
 * objects' places, and then casts. Moving an object shows in a ray after the next Sync, whereas
 * switching a collider or object off, changing a layer or destroying a collider shows at once.
 * Results are mostly reduced to a name and a distance, so a hit and a miss compare the same way.
 */
#include "PhysicsFixture.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Vantorel::Adapters::Bullet::Testing {
namespace {

constexpr float kTolerance = 1e-3f;
// All bits set, so a collider passes whatever its layer.
constexpr LayerMask kAllLayers{-1};

// Sets one bit for each layer index: {0, 5} gives 1 | 32 = 33, and {3} gives 8. An empty list
// leaves the mask as it starts.
LayerMask Layers(std::initializer_list<int> layers) {
    LayerMask mask;
    for (const int layer : layers) {
        mask.value |= 1 << layer;
    }
    return mask;
}

/// The name of the object hit and the distance, or "" for no hit.
std::pair<std::string, float> Describe(const std::optional<RaycastHit>& hit) {
    // A miss reads as distance 0, which is why the rows that expect none also list 0.
    if (!hit) {
        return {"", 0.0f};
    }
    // Reads the collider's object, so the hit must be described while that collider still exists.
    return {hit->collider->GetSceneObject().GetName(), hit->distance};
}

class Raycast : public PhysicsTest {};

TEST_F(Raycast, MeetsTheNearestColliderOfTheSelectedLayers) {
    // With edges of 1 its front face is at 5 - 0.5 = 4.5. Far stays on the layer it was created
    // with, so a mask can part the two.
    Box("Near", {0, 0, 5}).SetLayer(3);
    // Spans x from -2 to 2, so the ray at x = 3 passes it, and its front face is at 9.5.
    Box("Far", {0, 0, 10}, {4, 4, 1});
    ColliderOf(*scene.Find("Far")).SetTrigger(true); // triggers are met like any collider
    Sync();

    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        // The face at 4.5 lies between the limits 4.4 and 4.6. Infinity is a valid limit; zero, a
        // negative number and NaN must all give no hit.
        float maxDistance;
        LayerMask layers;
        std::string hit; // "" for none
        // Counted from the origin in scene units, not in lengths of the direction: {0, 0, 3} still
        // gives 4.5, not 1.5. From z = 5, Far's face is 9.5 - 5 = 4.5 away.
        float distance;
    } cases[] = {
        {"the nearest", {}, {0, 0, 1}, 100, kAllLayers, "Near", 4.5f},
        {"its layer left out", {}, {0, 0, 1}, 100, Layers({0, 5}), "Far", 9.5f},
        {"only its layer", {}, {0, 0, 1}, 100, Layers({3}), "Near", 4.5f},
        {"short of it", {}, {0, 0, 1}, 4.4f, kAllLayers, "", 0},
        {"just reaching it", {}, {0, 0, 1}, 4.6f, kAllLayers, "Near", 4.5f},
        {"without limit", {}, {0, 0, 1}, infinity, kAllLayers, "Near", 4.5f},
        {"from inside it: past it", {0, 0, 5}, {0, 0, 1}, 100, kAllLayers, "Far", 4.5f},
        {"from inside it, backwards", {0, 0, 5}, {0, 0, -1}, 100, kAllLayers, "", 0},
        {"a long direction, normalised", {}, {0, 0, 3}, 100, kAllLayers, "Near", 4.5f},
        {"beside both", {3, 0, 0}, {0, 0, 1}, 100, kAllLayers, "", 0},
        {"away from both", {}, {0, 0, -1}, 100, kAllLayers, "", 0},
        {"no direction", {}, {}, 100, kAllLayers, "", 0},
        {"no distance", {}, {0, 0, 1}, 0, kAllLayers, "", 0},
        {"a negative distance", {}, {0, 0, 1}, -1, kAllLayers, "", 0},
        {"a NaN distance", {}, {0, 0, 1}, nan, kAllLayers, "", 0},
        {"a NaN origin", {nan, 0, 0}, {0, 0, 1}, 100, kAllLayers, "", 0},
        {"no layers", {}, {0, 0, 1}, 100, LayerMask{}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [hit, distance] =
            Describe(physics.Raycast(c.origin, c.direction, c.maxDistance, c.layers));
        EXPECT_EQ(hit, c.hit);
        EXPECT_NEAR(distance, c.distance, kTolerance);
    }

    // Goes through the scene's own physics, off the axis, so the hit point's height of 0.2 differs
    // from the box's centre. The normal points back at the ray.
    const std::optional<RaycastHit> hit =
        scene.GetPhysics()->Raycast({0, 0.2f, 0}, {0, 0, 1}, 100, kAllLayers);
    // Stops the test on a miss, since reading an empty optional is undefined.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ColliderOf(*scene.Find("Near")));
    EXPECT_NEAR(hit->point.y, 0.2f, kTolerance);
    EXPECT_NEAR(hit->point.z, 4.5f, kTolerance);
    EXPECT_NEAR(hit->normal.z, -1.0f, kTolerance);
}

TEST_F(Raycast, ShapesFollowTheirObjectsTurnAndCentre) {
    // A box turned 45 degrees shows the ray its edge, half a diagonal in front of its centre.
    Box("Turned box", {0, 0, 5}).GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    // A ball whose centre lies 5 ahead of its object, which is turned to face right.
    SceneObject& ball = Sphere("Ball", {20, 0, 0});
    // The turn of 90 degrees takes this centre to (5, 0, 0), so the ball sits at x = 25 and a ray
    // from x = 20 meets it after 4.5.
    static_cast<SphereCollider&>(ColliderOf(ball)).SetCenter({0, 0, 5});
    ball.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    // An upright capsule 2 high: caps of radius 0.5 centred 0.5 above and below its middle.
    Place("Capsule", {-20, 0, 0}).AddComponent<CapsuleCollider>();
    Box("Floor", {0, -10, 0}, {10, 0, 10}); // of no thickness
    Sync();

    // Half the diagonal is sqrt(0.5), about 0.707, so the edge is met at 4.293. At x = 0.6, beyond
    // the 0.5 an unturned box reaches, the 45 degree face lies 0.6 further back, at 4.893.
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        std::string hit;
        float distance;
    } cases[] = {
        {"the box's edge", {0, 0, 0}, {0, 0, 1}, "Turned box", 5.0f - std::sqrt(0.5f)},
        {"the turned box, wider than unturned",
         {0.6f, 0, 0},
         {0, 0, 1},
         "Turned box",
         5.6f - std::sqrt(0.5f)},
        {"the ball, moved with its turned centre", {20, 0, 0}, {1, 0, 0}, "Ball", 4.5f},
        {"nothing where the centre would be unturned", {20, 0, 3}, {0, 0, 1}, "", 0},
        {"the capsule's top", {-20, 5, 0}, {0, -1, 0}, "Capsule", 4.0f},
        {"the capsule's side", {-25, 0, 0}, {1, 0, 0}, "Capsule", 4.5f},
        // At height 0.9 the upper cap is sqrt(0.5² - 0.4²) = 0.3 wide.
        {"the capsule's cap", {-25, 0.9f, 0}, {1, 0, 0}, "Capsule", 4.7f},
        {"over the capsule", {-25, 1.01f, 0}, {1, 0, 0}, "", 0},
        {"a floor of no thickness, a millimetre thick", {0, -5, 0}, {0, -1, 0}, "Floor", 4.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [hit, distance] = Describe(physics.Raycast(c.origin, c.direction, 100, kAllLayers));
        EXPECT_EQ(hit, c.hit);
        EXPECT_NEAR(distance, c.distance, kTolerance);
    }
}

TEST_F(Raycast, AnAgentSeesPastItsOwnCapsule) {
    SceneObject& agent = Place("Agent", {0, 0, 0});
    agent.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
    Box("Wall", {0, 1, 5}, {2, 2, 1});
    Sync();

    // Inside the capsule, which reaches from height 0 to 2, so the ray starts within the agent's
    // own collider.
    const Vector3 eyes{0, 1.6f, 0};
    EXPECT_EQ(Describe(physics.Raycast(eyes, {0, 0, 1}, 100, kAllLayers)),
              (std::pair<std::string, float>{"Wall", 4.5f}));
    // Others still see the agent.
    EXPECT_EQ(Describe(physics.Raycast({0, 1, -5}, {0, 0, 1}, 100, kAllLayers)),
              (std::pair<std::string, float>{"Agent", 4.5f}));
}

TEST_F(Raycast, AChildsColliderIsReportedAsItsOwn) {
    SceneObject& target = Place("Target", {0, 0, 10});
    SceneObject& hitbox = Place("Hitbox", {0, 1, 0}, &target);
    auto& box = hitbox.AddComponent<BoxCollider>();
    // Relative to the parent, which puts the hitbox at (0, 1, 10) and its front face at 9.5.
    hitbox.GetTransform().SetLocalPosition({0, 1, 0});
    Sync();

    std::optional<RaycastHit> hit = physics.Raycast({0, 1, 0}, {0, 0, 1}, 100, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    EXPECT_EQ(&hit->collider->GetSceneObject(), &hitbox);
    EXPECT_NEAR(hit->distance, 9.5f, kTolerance);

    // Rays see where the last sync found things.
    target.GetTransform().SetPosition({0, 0, 20});
    EXPECT_NEAR(physics.Raycast({0, 1, 0}, {0, 0, 1}, 100, kAllLayers)->distance, 9.5f, kTolerance);
    Sync();
    EXPECT_NEAR(physics.Raycast({0, 1, 0}, {0, 0, 1}, 100, kAllLayers)->distance, 19.5f, kTolerance);
}

TEST_F(Raycast, MissesCollidersSwitchedOffOrGoneSinceTheLastSync) {
    SceneObject& near = Box("Near", {0, 0, 5});
    SceneObject& far = Box("Far", {0, 0, 10});
    Sync();
    // Casts anew on each call, so it tells the effect of the change just before it.
    const auto cast = [&] { return Describe(physics.Raycast({}, {0, 0, 1}, 100, kAllLayers)).first; };

    // No Sync comes between here and the destruction of both colliders, so each change has to be
    // noticed by the cast itself.
    ColliderOf(near).SetEnabled(false);
    EXPECT_EQ(cast(), "Far");
    ColliderOf(near).SetEnabled(true);
    EXPECT_EQ(cast(), "Near");
    near.SetActive(false);
    EXPECT_EQ(cast(), "Far");
    near.SetActive(true);
    near.SetLayer(4); // the layer is read as the ray is cast
    EXPECT_EQ(Describe(physics.Raycast({}, {0, 0, 1}, 100, Layers({0}))).first, "Far");
    // Destroys the component alone; the object stays, without a collider.
    scene.DestroyImmediate(ColliderOf(near));
    EXPECT_EQ(cast(), "Far");
    scene.DestroyImmediate(far);
    EXPECT_EQ(cast(), "");
    // Casting again after a Sync checks that the destroyed colliders don't come back with it.
    Sync();
    EXPECT_EQ(cast(), "");

    // A collider whose place is not finite is left out until it is.
    SceneObject& lost = Box("Lost", {0, 0, 5});
    // One NaN coordinate is enough to leave the box out, though x and z would put it in the ray's
    // way.
    lost.GetTransform().SetPosition({0, std::numeric_limits<float>::quiet_NaN(), 5});
    Sync();
    EXPECT_EQ(cast(), "");
    lost.GetTransform().SetPosition({0, 0, 5});
    Sync();
    EXPECT_EQ(cast(), "Lost");
}

} // namespace
} // namespace Vantorel::Adapters::Bullet::Testing
