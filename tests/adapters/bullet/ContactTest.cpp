/*
 * Places colliders in a scene, moves, resizes or switches them between syncs, and compares the
 * callbacks told in each sync with the expected lines. A pair begins in the first sync that finds
 * it touching, stays in later ones and ends in the first that finds it apart; triggers follow the
 * same course with callbacks of their own. The lines are compared in order, so the order of pairs,
 * and of the two sides within a pair, is part of what is checked. Hooks in the contact logs act
 * from inside a callback, to destroy objects or to sync again.
 */
#include "PhysicsFixture.h"

#include <limits>
#include <stdexcept>

namespace Vantorel::Adapters::Bullet::Testing {
namespace {

constexpr float kTolerance = 1e-3f;

class Contacts : public PhysicsTest {};

TEST_F(Contacts, BeginStayAndEndAsBoxesMeetAndPart) {
    SceneObject& a = Box("A", {0, 0, 0});
    SceneObject& b = Box("B", {3, 0, 0});
    EXPECT_EQ(Sync(0.5f), Lines{});

    b.GetTransform().SetPosition({0.8f, 0, 0}); // 2.2 in half a second, into A
    EXPECT_EQ(Sync(0.5f), (Lines{"A ContactBegan B", "B ContactBegan A"}));
    // Refers to the log's latest record, which later syncs overwrite, so its checks must come
    // before the next Sync.
    const ContactLog::Record& seenByA = Log(a).last;
    EXPECT_EQ(seenByA.sceneObject, &b);
    EXPECT_EQ(seenByA.collider, &ColliderOf(b));
    // The other's velocity as seen from A: B went from 3 to 0.8 in 0.5 s, so -2.2 / 0.5 = -4.4. B
    // sees the same with the sign turned.
    EXPECT_NEAR(seenByA.relativeVelocity.x, -4.4f, kTolerance);
    ASSERT_FALSE(seenByA.contacts.empty());
    for (const ContactPoint& contact : seenByA.contacts) {
        EXPECT_NEAR(contact.normal.x, -1.0f, kTolerance); // away from B
        // A's face is at 0.5 and B's near face at 0.8 - 0.5 = 0.3, so they overlap by 0.2, with
        // the contact point midway at 0.4.
        EXPECT_NEAR(contact.separation, -0.2f, kTolerance);
        EXPECT_NEAR(contact.point.x, 0.4f, kTolerance);
    }
    const ContactLog::Record& seenByB = Log(b).last;
    EXPECT_EQ(seenByB.sceneObject, &a);
    EXPECT_NEAR(seenByB.relativeVelocity.x, 4.4f, kTolerance);
    ASSERT_EQ(seenByB.contacts.size(), seenByA.contacts.size());
    EXPECT_NEAR(seenByB.contacts[0].normal.x, 1.0f, kTolerance);

    // Resting: still touching, sync after sync.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Sync(0.5f), (Lines{"A ContactStayed B", "B ContactStayed A"}));
        // Velocity comes from movement since the last sync, and neither box has moved.
        EXPECT_EQ(Log(a).last.relativeVelocity, (Vector3{}));
        EXPECT_FALSE(Log(a).last.contacts.empty());
    }

    b.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(Sync(0.5f), (Lines{"A ContactEnded B", "B ContactEnded A"}));
    EXPECT_TRUE(Log(a).last.contacts.empty());
    EXPECT_EQ(Sync(0.5f), Lines{});
}

TEST_F(Contacts, TouchingFacesCountAndSeparatedOnesDoNot) {
    Box("A", {0, 0, 0});
    SceneObject& b = Box("B", {1, 0, 0}); // face to face
    EXPECT_EQ(Sync(), (Lines{"A ContactBegan B", "B ContactBegan A"}));
    b.GetTransform().SetPosition({1.01f, 0, 0}); // a centimetre apart: within Bullet's margins, not touching
    EXPECT_EQ(Sync(), (Lines{"A ContactEnded B", "B ContactEnded A"}));
}

TEST_F(Contacts, TriggersOverlapInsteadOfTouching) {
    SceneObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    ColliderOf(zone).SetTrigger(true);
    SceneObject& ball = Sphere("Ball", {5, 0, 0});
    Sync();

    // The zone ends at x = 1, so the ball's centre is still outside when the overlap begins.
    ball.GetTransform().SetPosition({1.2f, 0, 0});
    EXPECT_EQ(Sync(), (Lines{"Zone TriggerBegan Ball", "Ball TriggerBegan Zone"}));
    EXPECT_EQ(Sync(), (Lines{"Zone TriggerStayed Ball", "Ball TriggerStayed Zone"}));
    ball.GetTransform().SetPosition({0, 0, 0}); // wholly inside is still overlapping
    EXPECT_EQ(Sync(), (Lines{"Zone TriggerStayed Ball", "Ball TriggerStayed Zone"}));

    // No longer a trigger while overlapping: the overlap ends and a contact begins.
    ColliderOf(zone).SetTrigger(false);
    // The old relation ends for both sides before the new one begins.
    EXPECT_EQ(Sync(), (Lines{"Zone TriggerEnded Ball", "Ball TriggerEnded Zone", "Zone ContactBegan Ball",
                             "Ball ContactBegan Zone"}));
    ColliderOf(zone).SetTrigger(true);
    // Its lines are not compared; it only brings the overlap back as a trigger's, so that moving
    // away can end it.
    Sync();
    ball.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(Sync(), (Lines{"Zone TriggerEnded Ball", "Ball TriggerEnded Zone"}));
}

TEST_F(Contacts, CollidersOfOneObjectDoNotTouchEachOther) {
    SceneObject& body = Box("Body", {0, 0, 0});
    // The ball encloses much of the box on the same object, yet no pair arises.
    body.AddComponent<SphereCollider>().SetRadius(1.0f);
    EXPECT_EQ(Sync(), Lines{});
    // Each of its colliders touches another object's on its own.
    Box("Other", {1.2f, 0, 0});
    // Other starts at 0.7: the ball reaches it with its radius of 1, the unit box, ending at 0.5,
    // does not.
    EXPECT_EQ(Sync(), (Lines{"Body ContactBegan Other", "Other ContactBegan Body"}));
    // Now the box ends at 1.5 and touches Other too. Callbacks go by pairs of colliders, so the
    // same two objects are told twice in one sync.
    body.GetComponent<BoxCollider>()->SetSize({3, 1, 1});
    EXPECT_EQ(Sync(), (Lines{"Body ContactBegan Other", "Other ContactBegan Body", "Body ContactStayed Other",
                             "Other ContactStayed Body"})); // the box came first
}

TEST_F(Contacts, CollidersAddedAnywhereInTheSceneAreFollowed) {
    SceneObject& a = Box("A", {0, 0, 0});
    SceneObject& b = Box("B", {3, 0, 0});
    SceneObject& c = Box("C", {6, 0, 0});
    EXPECT_EQ(Sync(), Lines{});
    // A collider met before the others in the walk, and one on a new child between them. Pairs are
    // told in the order their colliders were first seen: B's box before A's ball.
    a.AddComponent<SphereCollider>().SetRadius(2.6f);
    // The position is in the world, not relative to B. The arm spans 4.4 to 5.6 and meets C, which
    // starts at 5.5, while A's ball reaches 2.6 and meets B, which starts at 2.5.
    Place("Arm", {5, 0, 0}, &b).AddComponent<BoxCollider>().SetSize({1.2f, 1, 1});
    EXPECT_EQ(Sync(),
              (Lines{"B ContactBegan A", "A ContactBegan B", "C ContactBegan Arm", "Arm ContactBegan C"}));
    // C jumps past the arm in one sync: that contact ends at once.
    c.GetTransform().SetPosition({3.5f, 0, 0});
    // C now spans 3 to 4, which meets B but neither the ball nor the arm. C's box was seen before
    // A's ball, so the new pair of B and C is told ahead of the older pair of B and A.
    EXPECT_EQ(Sync(), (Lines{"B ContactBegan C", "C ContactBegan B", "B ContactStayed A", "A ContactStayed B",
                             "C ContactEnded Arm", "Arm ContactEnded C"}));
    EXPECT_EQ(Sync(),
              (Lines{"B ContactStayed C", "C ContactStayed B", "B ContactStayed A", "A ContactStayed B"}));
}

TEST_F(Contacts, ChangingSizeKeepsAPairTouchingUntilItParts) {
    Box("A", {0, 0, 0});
    // B spans 0.25 to 2.75 and A ends at 0.5. At 3.5 wide B still overlaps; at 1 wide it starts at
    // 1 and is clear.
    SceneObject& b = Box("B", {1.5f, 0, 0}, {2.5f, 1, 1});
    EXPECT_EQ(Sync(), (Lines{"A ContactBegan B", "B ContactBegan A"}));
    auto& box = static_cast<BoxCollider&>(ColliderOf(b));
    box.SetSize({3.5f, 1, 1});
    EXPECT_EQ(Sync(), (Lines{"A ContactStayed B", "B ContactStayed A"}));
    box.SetSize({1, 1, 1});
    EXPECT_EQ(Sync(), (Lines{"A ContactEnded B", "B ContactEnded A"}));
    // The shape is now centred at 1.5 - 0.7 = 0.8 and starts at 0.3, inside A again.
    box.SetCenter({-0.7f, 0, 0}); // moves the shape, not the object
    EXPECT_EQ(Sync(), (Lines{"A ContactBegan B", "B ContactBegan A"}));
}

TEST_F(Contacts, SwitchingAColliderOffEndsItsContacts) {
    Box("A", {0, 0, 0});
    SceneObject& b = Box("B", {0.5f, 0, 0});
    Sync();

    ColliderOf(b).SetEnabled(false); // B's object still listens
    EXPECT_EQ(Sync(), (Lines{"A ContactEnded B", "B ContactEnded A"}));
    EXPECT_EQ(Sync(), Lines{});
    ColliderOf(b).SetEnabled(true);
    EXPECT_EQ(Sync(), (Lines{"A ContactBegan B", "B ContactBegan A"}));

    b.SetActive(false); // an inactive object hears nothing
    EXPECT_EQ(Sync(), (Lines{"A ContactEnded B"}));
    b.SetActive(true);
    EXPECT_EQ(Sync(), (Lines{"A ContactBegan B", "B ContactBegan A"}));
}

TEST_F(Contacts, CallbacksMayDestroyWhatTheyAreToldOf) {
    // Expected lines for the sync in which A's hook destroys B, and for the one after it.
    struct Case {
        const char* what;
        bool immediate;
        Lines began;
        Lines after;
    } cases[] = {
        {"at once: B is gone before its turn, and its pairs end unheard",
         true,
         {"A ContactBegan B", "A ContactBegan C", "C ContactBegan A"},
         {"A ContactStayed C", "C ContactStayed A"}},
        {"at the end of the frame: B hears nothing more, the others hear their contacts with it end",
         false,
         {"A ContactBegan B", "A ContactBegan C", "C ContactBegan A", "C ContactBegan B"},
         {"A ContactEnded B", "A ContactStayed C", "C ContactStayed A", "C ContactEnded B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        // All three boxes overlap one another, so there are pairs A-B, A-C and B-C, and destroying
        // B touches two of them.
        SceneObject& a = Box("A", {0, 0, 0});
        SceneObject& b = Box("B", {0.5f, 0, 0});
        SceneObject& other = Box("C", {0.25f, 0.5f, 0});
        // In the deferred case B still exists in the second sync, so the end of its contact calls
        // this hook again and Destroy is asked for twice.
        Log(a).hook = [&, immediate = c.immediate](std::string_view, SceneObject& toldOf) {
            if (&toldOf == &b) {
                immediate ? scene.DestroyImmediate(b) : scene.Destroy(b);
            }
        };
        EXPECT_EQ(Sync(), c.began);
        EXPECT_EQ(Sync(), c.after);
        // Clears the scene for the next case, which uses the same names. B is not destroyed here:
        // it is either gone already or freed by the step below.
        scene.DestroyImmediate(a);
        scene.DestroyImmediate(other);
        scene.Step(0.0f); // frees B in the deferred case
        EXPECT_EQ(Sync(), Lines{});
    }
}

TEST_F(Contacts, CallbacksMayDestroyTheirOwnObject) {
    SceneObject& a = Box("A", {0, 0, 0});
    Box("B", {0.5f, 0, 0});
    Box("C", {-0.6f, 0, 0}); // touches A, not B
    Log(a).hook = [&](std::string_view, SceneObject&) { scene.DestroyImmediate(a); };
    // A is gone after its first callback, so B never hears of the contact, and the pair of A and C
    // goes untold.
    EXPECT_EQ(Sync(), (Lines{"A ContactBegan B"}));
    EXPECT_EQ(Sync(), Lines{});
}

TEST_F(Contacts, MisuseIsRefused) {
    EXPECT_EQ(scene.GetPhysics(), &physics);
    EXPECT_THROW(physics.Sync(-1.0f), std::invalid_argument);
    // NaN compares false with everything, so a plain test for less than zero would let it through.
    EXPECT_THROW(physics.Sync(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);

    SceneObject& a = Box("A", {0, 0, 0});
    Box("B", {0.5f, 0, 0});
    int refused = 0;
    // Syncing from inside a callback throws. The hook catches it here, so the outer sync goes on
    // and B still gets its line.
    Log(a).hook = [&](std::string_view, SceneObject&) {
        try {
            physics.Sync(0.0f);
        } catch (const std::logic_error&) {
            ++refused;
        }
    };
    EXPECT_EQ(Sync(), (Lines{"A ContactBegan B", "B ContactBegan A"}));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Sync(), (Lines{"A ContactStayed B", "B ContactStayed A"})); // and it syncs on

    {
        // The newer physics takes the scene over. When it is destroyed the scene has none; the
        // fixture's is not put back.
        ScenePhysics replaced(scene);
        EXPECT_EQ(scene.GetPhysics(), &replaced);
    }
    EXPECT_EQ(scene.GetPhysics(), nullptr); // never left pointing at a destroyed physics
}

} // namespace
} // namespace Vantorel::Adapters::Bullet::Testing
