/*
 * Pins down the order of component callbacks and what happens when the scene is changed while they
 * run. Probes write each callback into a shared Journal, the test drives the Scene by hand with
 * Step, and the journal is compared with an exact list. A probe's hook runs inside the callback it
 * is told about, which lets a test destroy, add, reactivate or throw in the middle of a pass.
 * Destroyed objects are watched through Handle or through counts, since plain references to them
 * do not outlive the destruction.
 */
#include "platform/SceneProbe.h"

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Platform {
namespace {

using Testing::EntityProbe;
using Testing::Journal;
using Testing::LogCapture;
using Testing::Probe;
using Testing::WorldProbe;
using Lines = std::vector<std::string>;

// Frames of 0.02 s: one fixed update each.
constexpr float kFrame = 0.02f;

// One scenario on a fresh scene and journal. The expected lines are the whole journal, callbacks
// during set-up included, unless run clears it on the way.
struct LifecycleCase {
    const char* name;
    std::function<void(Scene&, Journal&)> run;
    Lines expected;
};

TEST(SceneLifecycle, CallbackSequences) {
    const std::vector<LifecycleCase> cases = {
        {"added to an active object: woken and enabled at once, started with the next frame",
         [](Scene& scene, Journal& journal) {
             scene.CreateObject("A").AddComponent<Probe>(journal, "A");
             // The marker parts what happened during the call itself from what the next frames
             // did.
             journal.entries.push_back("--");
             scene.Step(kFrame);
             scene.Step(kFrame);
         },
         {"Awake A", "OnEnable A", "--", "Start A", "FixedUpdate A", "Update A", "LateUpdate A",
          "FixedUpdate A", "Update A", "LateUpdate A"}},
        {"on an inactive object: nothing until it is activated",
         [](Scene& scene, Journal& journal) {
             SceneObject& object = scene.CreateObject("A", nullptr, false);
             object.AddComponent<Probe>(journal, "A");
             scene.Step(kFrame);
             journal.entries.push_back("--");
             object.SetActive(true);
             scene.Step(kFrame);
         },
         {"--", "Awake A", "OnEnable A", "Start A", "FixedUpdate A", "Update A", "LateUpdate A"}},
        {"added disabled: woken, but enabled and started only once switched on",
         [](Scene& scene, Journal& journal) {
             auto probe = std::make_unique<Probe>(journal, "A");
             // Switched off before it is added, because adding an enabled component to an active
             // object sends OnEnable at once. This is why the probe is built by hand first.
             probe->SetEnabled(false);
             Component& component = scene.CreateObject("A").AddComponent(std::move(probe));
             scene.Step(kFrame);
             journal.entries.push_back("--");
             component.SetEnabled(true);
             scene.Step(kFrame);
         },
         {"Awake A", "--", "OnEnable A", "Start A", "FixedUpdate A", "Update A", "LateUpdate A"}},
        {"deactivated and reactivated: no second Awake or Start",
         [](Scene& scene, Journal& journal) {
             SceneObject& object = scene.CreateObject("A");
             object.AddComponent<Probe>(journal, "A");
             scene.Step(kFrame);
             // Only what follows counts: OnDisable from the deactivation, nothing from the frame
             // spent inactive, OnEnable from the reactivation, then one ordinary frame without
             // Awake or Start.
             journal.entries.clear();
             object.SetActive(false);
             scene.Step(kFrame);
             object.SetActive(true);
             scene.Step(kFrame);
         },
         {"OnDisable A", "OnEnable A", "FixedUpdate A", "Update A", "LateUpdate A"}},
        {"destroyed during Update: no LateUpdate, then OnDisable and OnDestroy at the end of the frame",
         [](Scene& scene, Journal& journal) {
             SceneObject& object = scene.CreateObject("A");
             Probe& probe = object.AddComponent<Probe>(journal, "A");
             scene.Step(kFrame);
             journal.entries.clear();
             probe.hook = [&scene, &object](std::string_view callback) {
                 if (callback == "Update") {
                     // Destroy only marks the object, so the running Update finishes and the
                     // object itself lives on to the end of the frame.
                     scene.Destroy(object);
                 }
             };
             scene.Step(kFrame);
             // A second frame shows that nothing more arrives after OnDestroy.
             scene.Step(kFrame);
         },
         {"FixedUpdate A", "Update A", "OnDisable A", "OnDestroy A"}},
        {"a disabled component is destroyed without OnDisable",
         [](Scene& scene, Journal& journal) {
             SceneObject& object = scene.CreateObject("A");
             // The OnDisable in the expected list comes from this call, while the component is
             // still alive. The destruction after it adds OnDestroy alone.
             object.AddComponent<Probe>(journal, "A").SetEnabled(false);
             scene.DestroyImmediate(object);
         },
         {"Awake A", "OnEnable A", "OnDisable A", "OnDestroy A"}},
        {"a component that never woke gets no callback at all",
         [](Scene& scene, Journal& journal) {
             SceneObject& object = scene.CreateObject("A", nullptr, false);
             object.AddComponent<Probe>(journal, "A");
             scene.Destroy(object);
             scene.Step(kFrame);
         },
         {}},
        {"a component destroyed alone leaves its object running",
         [](Scene& scene, Journal& journal) {
             SceneObject& object = scene.CreateObject("A");
             Probe& a = object.AddComponent<Probe>(journal, "A");
             object.AddComponent<Probe>(journal, "B");
             scene.Step(kFrame);
             journal.entries.clear();
             // A is marked before the frame begins and so misses all its updates, but its
             // OnDisable and OnDestroy come only at the end, after B's LateUpdate.
             scene.Destroy(a);
             scene.Step(kFrame);
             EXPECT_EQ(object.GetComponentCount(), 1u);
         },
         {"FixedUpdate B", "Update B", "LateUpdate B", "OnDisable A", "OnDestroy A"}},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene so that it is destroyed after it: the scene's destructor still
        // sends OnDisable and OnDestroy to probes that write here.
        Journal journal;
        Scene scene;
        c.run(scene, journal);
        // Compared while the scene still lives, so the callbacks of its own destruction are not
        // part of the expected lines.
        EXPECT_EQ(journal.entries, c.expected);
    }
}

TEST(SceneLifecycle, DestroyingTheSceneDisablesAndDestroysEverything) {
    Journal journal;
    {
        // The inner block ends the scene while the journal stays readable. All components are
        // disabled before the first one is destroyed.
        Scene scene;
        SceneObject& root = scene.CreateObject("Root");
        root.AddComponent<Probe>(journal, "Root");
        scene.CreateObject("Child", &root).AddComponent<Probe>(journal, "Child");
        journal.entries.clear();
    }
    EXPECT_EQ(journal.entries,
              (Lines{"OnDisable Root", "OnDisable Child", "OnDestroy Root", "OnDestroy Child"}));
}

// The world must wake before its entities even when they were added first, and across the hierarchy.
TEST(SceneLifecycle, ActivationWakesTheHierarchyInExecutionOrderThenEnablesIt) {
    Journal journal;
    Scene scene;
    // Created inactive so that adding components writes nothing and the activation finds all three
    // together. They are added in the order Plain, Entity, World, the reverse of the order in
    // which they must wake.
    SceneObject& level = scene.CreateObject("Level", nullptr, false);
    SceneObject& guard = scene.CreateObject("Guard", &level);
    guard.AddComponent<Probe>(journal, "Plain");
    guard.AddComponent<EntityProbe>(journal, "Entity");
    level.AddComponent<WorldProbe>(journal, "World");
    EXPECT_TRUE(journal.entries.empty());

    level.SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"Awake World", "Awake Entity", "Awake Plain", "OnEnable World",
                                     "OnEnable Entity", "OnEnable Plain"}));
    // A step of zero seconds runs Start, Update and LateUpdate but no FixedUpdate, which keeps the
    // expected lists short here and in the tests below.
    scene.Step(0.0f);
    EXPECT_EQ(journal.Take(),
              (Lines{"Start World", "Start Entity", "Start Plain", "Update World", "Update Entity",
                     "Update Plain", "LateUpdate World", "LateUpdate Entity", "LateUpdate Plain"}));
    level.SetActive(false);
    // Disabling follows the same order as enabling, not the reverse.
    EXPECT_EQ(journal.Take(), (Lines{"OnDisable World", "OnDisable Entity", "OnDisable Plain"}));
}

TEST(SceneLifecycle, EqualOrdersRunInTheOrderOfAddingAcrossObjects) {
    Journal journal;
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    // Object A was created first, but B1 is added first and so runs first: among equal orders only
    // the order of adding counts. B2 is added last and still leads, because EntityProbe has an
    // earlier order.
    b.AddComponent<Probe>(journal, "B1");
    a.AddComponent<Probe>(journal, "A1");
    b.AddComponent<EntityProbe>(journal, "B2");
    journal.entries.clear();
    scene.Step(0.0f);
    EXPECT_EQ(journal.Take(), (Lines{"Start B2", "Start B1", "Start A1", "Update B2", "Update B1",
                                     "Update A1", "LateUpdate B2", "LateUpdate B1", "LateUpdate A1"}));
}

TEST(SceneLifecycle, ComponentsAddedDuringAPassStartInTheNextFrame) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("A");
    Probe& a = object.AddComponent<Probe>(journal, "A");
    bool added = false;
    a.hook = [&](std::string_view callback) {
        if (callback == "Update" && !added) {
            // Update comes round again in the second step, so without this flag another component
            // would be added then.
            added = true;
            object.AddComponent<WorldProbe>(journal, "New"); // runs before A from the next frame on
        }
    };
    scene.Step(0.0f);
    // The new component wakes and is enabled inside A's Update, but gets no LateUpdate in this
    // frame even though that pass has yet to begin. Its Start waits for the next frame, where its
    // order puts it ahead of A.
    EXPECT_EQ(journal.Take(), (Lines{"Awake A", "OnEnable A", "Start A", "Update A", "Awake New",
                                     "OnEnable New", "LateUpdate A"}));
    scene.Step(0.0f);
    EXPECT_EQ(journal.Take(),
              (Lines{"Start New", "Update New", "Update A", "LateUpdate New", "LateUpdate A"}));
}

TEST(SceneLifecycle, DestroyImmediateInsideAPassSkipsTheRestOfIt) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("A");
    Probe& first = object.AddComponent<Probe>(journal, "First");
    Probe& second = object.AddComponent<Probe>(journal, "Second");
    Handle<Probe> secondHandle(&second);
    scene.Step(0.0f);
    journal.entries.clear();

    first.hook = [&](std::string_view callback) {
        if (callback == "Update") {
            // Second comes after First in the Update pass, so it is destroyed before its own turn
            // and gets neither Update nor LateUpdate. Its OnDisable and OnDestroy are sent during
            // this call.
            scene.DestroyImmediate(second);
            EXPECT_TRUE(second.GetSceneObject().GetName() == "A"); // still readable inside the pass
        }
    };
    scene.Step(0.0f);
    EXPECT_EQ(journal.Take(),
              (Lines{"Update First", "OnDisable Second", "OnDestroy Second", "LateUpdate First"}));
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(object.GetComponentCount(), 1u);
}

TEST(SceneLifecycle, ComponentsMayDestroyTheirOwnObjectAtOnce) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("A");
    Handle<SceneObject> handle(&object);
    Probe& probe = object.AddComponent<Probe>(journal, "A");
    object.AddComponent<Probe>(journal, "B");
    probe.hook = [&](std::string_view callback) {
        if (callback == "Update") {
            // Destroys the object whose component is running this very hook. The call has to
            // return into that component, so its memory must last until the pass is through with
            // it.
            scene.DestroyImmediate(object);
        }
    };
    scene.Step(0.0f);
    // Once the step has returned, the object is really gone and the reference to it must no longer
    // be used.
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.GetRootCount(), 0u);
    // B was started but never updated: it was destroyed during A's Update, before its turn came.
    EXPECT_EQ(journal.Take(),
              (Lines{"Awake A", "OnEnable A", "Awake B", "OnEnable B", "Start A", "Start B", "Update A",
                     "OnDisable A", "OnDisable B", "OnDestroy A", "OnDestroy B"}));
}

TEST(SceneLifecycle, DestructionDisablesByOrderThenDestroysParentFirst) {
    Journal journal;
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
    // The child's component is added before the parent's so that the two orders differ. Disabling
    // goes by the order of adding and begins with Child; destroying goes down the hierarchy and
    // begins with Parent.
    child.AddComponent<Probe>(journal, "Child");
    parent.AddComponent<Probe>(journal, "Parent");
    Handle<SceneObject> childHandle(&child);
    journal.entries.clear();

    scene.Destroy(parent);
    EXPECT_TRUE(parent.IsDestroyed());
    // The mark reaches the children at once, before any frame runs.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_TRUE(childHandle); // until the end of the frame
    scene.Step(0.0f);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(journal.Take(),
              (Lines{"OnDisable Child", "OnDisable Parent", "OnDestroy Parent", "OnDestroy Child"}));
}

TEST(SceneLifecycle, DestroyingTheParentFromTheChildsOwnDestructionFinishesBoth) {
    Journal journal;
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
    Probe& probe = child.AddComponent<Probe>(journal, "Child");
    parent.AddComponent<Probe>(journal, "Parent");
    probe.hook = [&](std::string_view callback) {
        if (callback == "OnDisable") {
            // Runs while the child is already being destroyed, and the parent's destruction takes
            // in that same child again. Each callback must still come exactly once.
            scene.DestroyImmediate(parent);
        }
    };
    journal.entries.clear();
    scene.DestroyImmediate(child);
    // No step is needed: both objects are finished by the time the outer DestroyImmediate returns.
    EXPECT_EQ(scene.GetRootCount(), 0u);
    EXPECT_EQ(journal.Take(),
              (Lines{"OnDisable Child", "OnDisable Parent", "OnDestroy Parent", "OnDestroy Child"}));
}

TEST(SceneLifecycle, DestructionRequestedDuringDestructionHappensInTheSameFrame) {
    Journal journal;
    Scene scene;
    SceneObject& first = scene.CreateObject("First");
    SceneObject& second = scene.CreateObject("Second");
    Handle<SceneObject> secondHandle(&second);
    Probe& probe = first.AddComponent<Probe>(journal, "First");
    second.AddComponent<Probe>(journal, "Second");
    probe.hook = [&](std::string_view callback) {
        if (callback == "OnDestroy") {
            // The hook runs in the destruction phase at the end of the frame, and that phase goes
            // on until requests made during it are carried out too.
            scene.Destroy(second);
            first.AddComponent<Probe>(journal, "Late"); // goes with its dying object, never runs
        }
    };
    scene.Step(0.0f);
    journal.entries.clear();
    scene.Destroy(first);
    scene.Step(0.0f);
    EXPECT_FALSE(secondHandle);
    // First was marked before the step and gets no update. Second was not yet marked during the
    // passes, so it still has a full frame before it goes. No line for Late appears, not even an
    // Awake.
    EXPECT_EQ(journal.Take(), (Lines{"Update Second", "LateUpdate Second", "OnDisable First",
                                     "OnDestroy First", "OnDisable Second", "OnDestroy Second"}));
}

TEST(SceneLifecycle, ObjectsCreatedUnderAMarkedParentGoWithIt) {
    Scene scene;
    Journal journal;
    SceneObject& parent = scene.CreateObject("Parent");
    scene.Destroy(parent);
    // The parent is only marked and still exists, so it can take a child, which is then marked
    // from the start.
    SceneObject& child = scene.CreateObject("Child", &parent);
    child.AddComponent<Probe>(journal, "Child");
    EXPECT_TRUE(child.IsDestroyed());
    // Find passes over objects that are marked, even though they exist until the end of the frame.
    EXPECT_EQ(scene.Find("Child"), nullptr);
    scene.Step(0.0f);
    EXPECT_EQ(scene.GetRootCount(), 0u);
    // The probe never woke under a marked object, so it gets no OnDestroy either.
    EXPECT_TRUE(journal.entries.empty());
}

TEST(SceneLifecycle, ReactivationInsideOnDisableLeavesTheRestEnabled) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("A");
    Probe& first = object.AddComponent<Probe>(journal, "First");
    object.AddComponent<Probe>(journal, "Second");
    bool reactivated = false;
    first.hook = [&](std::string_view callback) {
        if (callback == "OnDisable" && !reactivated) {
            reactivated = true;
            object.SetActive(true);
        }
    };
    journal.entries.clear();
    object.SetActive(false);
    // Turning the object off disables First, whose hook turns it on again, and First is enabled
    // once more. The outer deactivation must then stop, or Second would be disabled on an active
    // object. As Second was never disabled, it gets no OnEnable either.
    EXPECT_EQ(journal.Take(), (Lines{"OnDisable First", "OnEnable First"}));
    EXPECT_TRUE(object.IsActiveInHierarchy());
    EXPECT_TRUE(object.GetComponentAt(1).IsActiveAndEnabled());
}

TEST(SceneLifecycle, ExceptionsAreLoggedAndTheFrameGoesOn) {
    Journal journal;
    LogCapture log;
    Scene scene;
    SceneObject& object = scene.CreateObject("Guard");
    auto throwing = std::make_unique<Probe>(journal, "Thrower");
    // The hook has to be in place before the component is added, because Awake already runs inside
    // AddComponent.
    throwing->hook = [](std::string_view callback) {
        if (callback == "Awake" || callback == "Update") {
            throw std::runtime_error("boom");
        }
    };
    Component& thrower = object.AddComponent(std::move(throwing));
    object.AddComponent<Probe>(journal, "Next");
    // A log line holds the object's name, the callback and the exception's text, so it is "Guard"
    // and not "Thrower" that appears here.
    ASSERT_EQ(log.entries, (Lines{"exception: Guard: Awake: boom"}));
    EXPECT_TRUE(thrower.IsActiveAndEnabled()); // a failed Awake does not stop enabling

    scene.Step(0.0f);
    scene.Step(0.0f);
    EXPECT_EQ(log.entries, (Lines{"exception: Guard: Awake: boom", "exception: Guard: Update: boom",
                                  "exception: Guard: Update: boom"}));
    // Over two frames the neighbour misses no Update, and the throwing component itself still gets
    // its LateUpdate in the same frame.
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Update Next"), 2);
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "LateUpdate Thrower"), 2);
}

TEST(SceneLifecycle, StepIsNotReentrantAndRejectsBadTimes) {
    Journal journal;
    LogCapture log;
    Scene scene;
    Probe& probe = scene.CreateObject("A").AddComponent<Probe>(journal, "A");
    probe.hook = [&](std::string_view callback) {
        if (callback == "Update") {
            // The nested call throws inside a callback, so it ends up in the log like any other
            // exception from a component, and the outer step carries on.
            scene.Step(0.0f);
        }
    };
    scene.Step(0.0f);
    EXPECT_EQ(log.entries.size(), 1u);
    // Called from outside a callback, Step passes the exception on to its caller. NaN needs its
    // own check, since a plain test for less than zero is false for it.
    EXPECT_THROW(scene.Step(-1.0f), std::invalid_argument);
    EXPECT_THROW(scene.Step(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

// Writes down the callbacks that the host sends through the scene object, together with part of
// their arguments, so the test can see that the data arrives and not just the call.
class Listener final : public Component {
public:
    explicit Listener(Lines& calls)
        : calls_(&calls) {}

protected:
    void OnTriggerBegan(Collider& other) override {
        calls_->push_back("trigger " + other.GetSceneObject().GetName());
    }
    void OnContactBegan(const Collision& collision) override {
        calls_->push_back("contact " + collision.sceneObject->GetName() + " " +
                          std::to_string(collision.contacts.size()));
    }
    void OnContactEnded2D(const Collision2D&) override { calls_->push_back("contact ended 2D"); }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        // std::to_string prints floats with six decimals, so 2.0f becomes "2.000000".
        calls_->push_back("hit " + std::to_string(hit.moveLength));
    }
    void OnAnimatorMove() override { calls_->push_back("move"); }
    void OnAnimatorIK(int layerIndex) override {
        // Gives the test a way to make one host callback fail while the next one works.
        if (layerIndex < 0) {
            throw std::runtime_error("bad layer");
        }
        calls_->push_back("ik " + std::to_string(layerIndex));
    }

private:
    Lines* calls_;
};

TEST(SceneLifecycle, HostCallbacksReachActiveAndEnabledComponents) {
    LogCapture log;
    // Declared before the scene because the listeners keep a pointer to it.
    Lines calls;
    Scene scene;
    SceneObject& agent = scene.CreateObject("Agent");
    SceneObject& wall = scene.CreateObject("Wall");
    Collider& wallShape = wall.AddComponent<Collider>();
    agent.AddComponent<Listener>(calls);
    // A second listener on the same object, switched off. Were it reached as well, each line below
    // would appear twice.
    agent.AddComponent<Listener>(calls).SetEnabled(false);

    const ContactPoint points[2] = {{{0, 0, 1}, {0, 0, -1}, 0.0f}, {{1, 0, 1}, {0, 0, -1}, 0.0f}};
    agent.SendContactBegan({&wall, &wallShape, {0, 0, -2}, points});
    agent.SendTriggerBegan(wallShape);
    agent.SendContactEnded2D({});
    agent.SendControllerColliderHit({&wall, &wallShape, {}, {}, {1, 0, 0}, 2.0f});
    agent.SendAnimatorMove();
    // The failing call is logged and does not throw into the host, so the call after it is still
    // delivered.
    agent.SendAnimatorIK(-1);
    agent.SendAnimatorIK(1);
    EXPECT_EQ(calls,
              (Lines{"contact Wall 2", "trigger Wall", "contact ended 2D", "hit 2.000000", "move", "ik 1"}));
    EXPECT_EQ(log.entries, (Lines{"exception: Agent: OnAnimatorIK: bad layer"}));
}

TEST(SceneLifecycle, ValidateReachesComponentsInAnyState) {
    Journal journal;
    LogCapture log;
    Scene scene;
    SceneObject& sleeping = scene.CreateObject("Sleeping", nullptr, false);
    Probe& probe = sleeping.AddComponent<Probe>(journal, "Sleeping");
    // This one is awake but disabled, while the other sits on an inactive object and never woke.
    // Between them they cover both ways of not running.
    scene.CreateObject("Awake").AddComponent<Probe>(journal, "Awake").SetEnabled(false);
    journal.entries.clear();
    probe.Validate();
    scene.ValidateAll();
    // The first line comes from validating the probe alone, the other two from validating the
    // whole scene.
    EXPECT_EQ(journal.Take(), (Lines{"OnValidate Sleeping", "OnValidate Sleeping", "OnValidate Awake"}));
}

} // namespace
} // namespace Vantorel::Platform
