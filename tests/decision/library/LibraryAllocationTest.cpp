// Steady updates of the library's actions and samples of its inputs allocate nothing.
#include "AllocationCounter.h"
#include "LibraryFixture.h"

#include "vantorel/decision/library/AgentActions.h"
#include "vantorel/decision/library/AnimatorActions.h"
#include "vantorel/decision/library/LibraryInputs.h"
#include "vantorel/decision/library/MoveAwayFromTarget.h"
#include "vantorel/decision/library/NavMeshActions.h"
#include "vantorel/decision/library/TransformActions.h"
#include "vantorel/decision/library/WaitActions.h"
#include "vantorel/platform/scene/Collision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantorel::Cognara::Lib {
namespace {

using Platform::Vector3;

// Adds nothing to the fixture; it gives the test a suite name of its own.
class LibraryAllocations : public Testing::LibraryScene {};

TEST_F(LibraryAllocations, SteadyUpdatesAndSamplesAllocateNothing) {
#if !VANTOREL_COUNT_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted in the plain build";
#else
    Testing::FakeNavMeshAgent* navigation = nullptr;
    Testing::FakeAnimator* animator = nullptr;
    MakeAgent({}, [&](Platform::SceneObject& object) {
        navigation = &object.AddComponent<Testing::FakeNavMeshAgent>();
        animator = &object.AddComponent<Testing::FakeAnimator>();
    });
    // The wait for "Attack" finds its state but at 0.1, too early to succeed, so it goes on
    // running.
    animator->state = {"Attack", 0.1f};
    // The fakes record into vectors, and their growth would be counted as well. Room for 1000
    // entries covers one trigger in each of the 210 frames; the rays and samples below are
    // reserved for the same reason.
    animator->triggers.reserve(1000);
    UtilityEntity& target = MakeTarget({50.0f, 0.0f, 0.0f});
    Platform::SceneObject& body = scene.CreateObject("Body", target.GetEntityFacade()->GetSceneObject());
    Testing::FakePhysics physics;
    // The scripted hit lies at distance 50 on a child of the target, within the ray input's range
    // of 100, so each ray sample takes the path with a hit.
    physics.hit =
        Platform::RaycastHit{{50.0f, 1.0f, 0.0f}, {}, 50.0f, &body.AddComponent<Platform::Collider>()};
    physics.rays.reserve(1000);
    scene.SetPhysics(&physics);
    Testing::FakeNavMesh mesh;
    mesh.samples.reserve(1000);
    scene.SetNavMesh(&mesh);
    Platform::Transform& waypoint = scene.CreateObject("Waypoint").GetTransform();

    Wait wait;
    // The run lasts 210 frames of 0.1 s, about 21 s, so this wait never elapses.
    wait.waitTime = 1e9f;
    RandomWait randomWait;
    // Between 0.15 and 0.25 s is reached in two or three steps of 0.1 s, so unlike the plain wait
    // this one comes to its end during the run.
    randomWait.waitTimeMin = 0.15f;
    randomWait.waitTimeMax = 0.25f;
    Idle idle;
    Log log;
    log.message = "steady";
    StartCooldown cooldown;
    SetBool setBool;
    setBool.paramName = std::string("Running");
    SetFloat setFloat;
    setFloat.paramName = std::string("Speed");
    SetInteger setInteger;
    setInteger.paramName = std::string("Combo");
    SetTrigger setTrigger;
    setTrigger.paramName = std::string("Jump");
    WaitUntilAnimationFinished animation;
    animation.animationName = std::string("Attack");
    FaceTargetForever face;
    MoveTowardsTarget moveTowards;
    // Without speed the action cannot close the 50 units to the target, so it has no arrival.
    moveTowards.speed = 0.0f;
    ChaseTarget chase;
    MoveToTarget moveTo;
    Patrol patrol;
    patrol.waypoints = std::vector<Platform::Handle<Platform::Transform>>{&waypoint, &waypoint};
    MoveAwayFromTarget moveAway;
    const std::vector<ActionTask*> actions{
        &wait,       &randomWait, &idle, &log,         &cooldown, &setBool, &setFloat, &setInteger,
        &setTrigger, &animation,  &face, &moveTowards, &chase,    &moveTo,  &patrol,   &moveAway};
    for (ActionTask* action : actions) {
        // Waking happens here, outside the counted part, so whatever the actions allocate while
        // being set up is not held against them.
        Prepare(*action, &target);
    }

    DistanceToTargetInput distance;
    RaycastToTargetInput ray;
    // Bit 0 selects layer 0; the fake reports the hit only when the mask includes the layer of the
    // collider's object.
    ray.layerMask = {1};
    ray.maxDistance = 100.0f;
    BasicInputVector3 vector;
    for (Input* input : std::vector<Input*>{&distance, &ray, &vector}) {
        input->SetRootObject(&intelligence);
    }
    InputContext context;
    context.target = &target;

    auto frame = [&](int index) {
        // Frames 0, 3, 6 and so on report a remaining distance of 0, the others 10, which is
        // beyond the fake's stopping distance of 0.5. Both the travelling and the arriving paths
        // of the navigation actions get exercised.
        navigation->remainingDistance = index % 3 == 0 ? 0.0f : 10.0f; // arrivals now and then
        for (ActionTask* action : actions) {
            action->Execute(0.1f);
        }
        // One context is reused for all three inputs, so it must name the input about to be
        // sampled.
        context.input = &distance;
        (void)distance.GetRawInput(context);
        context.input = &ray;
        (void)ray.GetRawInput(context);
        context.input = &vector;
        (void)vector.GetRawInput(context);
    };
    // Warm-up: first-time allocations happen in these ten frames, which already include arrivals
    // at 0, 3, 6 and 9.
    for (int i = 0; i < 10; ++i) {
        frame(i);
    }
    // Counting begins with this object, so it is created only after the warm-up.
    Vantorel::Testing::AllocationCounter counter;
    for (int i = 0; i < 200; ++i) {
        frame(i);
    }
    // Stop is evaluated before the assertion does any work of its own, so only the 200 frames are
    // counted.
    EXPECT_EQ(counter.Stop(), 0);
    // Shows that the last ray sample really met the target; samples that gave up early would make
    // the zero count meaningless.
    EXPECT_TRUE(ray.GetValue());
#endif
}

} // namespace
} // namespace Vantorel::Cognara::Lib
