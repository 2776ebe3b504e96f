// The library's turning and moving actions: straight-line movement of the agent's transform and
// movement through its navigation-mesh agent.
#include "LibraryFixture.h"

#include "vantorel/decision/library/MoveAwayFromTarget.h"
#include "vantorel/decision/library/NavMeshActions.h"
#include "vantorel/decision/library/TransformActions.h"
#include "vantorel/platform/core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara::Lib {
namespace {

using Platform::Quaternion;
using Platform::Vector3;
using Testing::FakeNavMesh;
using Testing::FakeNavMeshAgent;
using Testing::LibraryScene;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class MovementActions : public LibraryScene {
protected:
    /// An agent at `position` with a navigation-mesh agent on a child object.
    FakeNavMeshAgent& MakeNavigatingAgent(Vector3 position = {}) {
        FakeNavMeshAgent* navigation = nullptr;
        MakeAgent(position, [&](Platform::SceneObject& object) {
            navigation = &scene.CreateObject("Legs", &object).AddComponent<FakeNavMeshAgent>();
        });
        return *navigation;
    }
};

TEST_F(MovementActions, FaceTargetTurnsAboutTheVerticalOnly) {
    Platform::Transform& self = MakeAgent({1.0f, 2.0f, 3.0f}).GetTransform();
    const Quaternion before = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    self.SetRotation(before);

    FaceTarget above;
    Prepare(above, &MakeTarget({1.0f, 9.0f, 3.0f}, "Above"));
    EXPECT_EQ(Step(above), "Success");
    EXPECT_EQ(self.GetRotation(), before); // the facing vector is zero: no turn

    FaceTarget aside;
    Prepare(aside, &MakeTarget({4.0f, 6.0f, 3.0f}, "Aside")); // (3, 4, 0) away: faces along (0.6, 0, 0)
    EXPECT_EQ(Step(aside), "Success");
    ExpectNear(self.Forward(), {1.0f, 0.0f, 0.0f});
}

TEST_F(MovementActions, FaceTargetForeverFollowsTheTargetUntilItIsGone) {
    Platform::Transform& self = MakeAgent().GetTransform();
    UtilityEntity& target = MakeTarget({0.0f, 0.0f, 5.0f});
    FaceTargetForever face;
    Prepare(face, &target);
    EXPECT_EQ(Step(face), "Running");
    ExpectNear(self.Forward(), {0.0f, 0.0f, 1.0f});
    TransformOf(target).SetPosition({-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(Step(face), "Running");
    ExpectNear(self.Forward(), {-1.0f, 0.0f, 0.0f});

    scene.DestroyImmediate(*target.GetEntityFacade()->GetSceneObject());
    EXPECT_EQ(Step(face), "Failure");
}

TEST_F(MovementActions, MoveTowardsTargetStepsBySpeedTimesTheFrameTime) {
    Platform::Transform& self = MakeAgent().GetTransform();
    MoveTowardsTarget move; // speed 5, stopping distance 0.5
    Prepare(move, &MakeTarget({10.0f, 0.0f, 0.0f}));
    scene.Step(0.1f); // the frame's time, whatever the task is given
    EXPECT_EQ(Step(move, 1.0f), "Running");
    EXPECT_EQ(self.GetPosition(), (Vector3{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(Step(move, 1.0f), "Running");
    EXPECT_EQ(self.GetPosition(), (Vector3{1.0f, 0.0f, 0.0f}));

    self.SetPosition({9.6f, 0.0f, 0.0f}); // 0.4 away: within the stopping distance
    EXPECT_EQ(Step(move), "Success");
    EXPECT_EQ(self.GetPosition(), (Vector3{9.6f, 0.0f, 0.0f}));
}

TEST_F(MovementActions, ActionsFailWithoutTheTargetOrTheNavigationAgentTheyNeed) {
    FakeNavMeshAgent& navigation = MakeNavigatingAgent();
    FaceTarget face;
    FaceTargetForever faceForever;
    MoveTowardsTarget moveTowards;
    ChaseTarget chase;
    MoveToTarget moveTo;
    MoveAwayFromTarget moveAway;
    for (ActionTask* action :
         std::vector<ActionTask*>{&face, &faceForever, &moveTowards, &chase, &moveTo, &moveAway}) {
        Prepare(*action); // no target
        EXPECT_EQ(Step(*action), "Failure");
    }
    EXPECT_EQ(navigation.destinationCount, 0);

    // Without a navigation-mesh agent, also with a target and waypoints.
    UtilityEntity& target = MakeTarget({3.0f, 0.0f, 0.0f});
    Platform::Transform& waypoint = scene.CreateObject("Waypoint").GetTransform();
    scene.DestroyImmediate(navigation.GetSceneObject());
    ChaseTarget lostChase;
    MoveToTarget lostMoveTo;
    MoveAwayFromTarget lostMoveAway;
    Patrol lostPatrol;
    lostPatrol.waypoints = std::vector<Platform::Handle<Platform::Transform>>{&waypoint};
    for (ActionTask* action : std::vector<ActionTask*>{&lostChase, &lostMoveTo, &lostMoveAway, &lostPatrol}) {
        Prepare(*action, &target);
        EXPECT_EQ(Step(*action), "Failure");
    }
}

TEST_F(MovementActions, ChaseTargetFollowsTheTargetAndStopsWhenItEnds) {
    FakeNavMeshAgent& navigation = MakeNavigatingAgent();
    UtilityEntity& target = MakeTarget({3.0f, 0.0f, 0.0f});
    ChaseTarget chase;
    chase.speed = 7.0f;
    Prepare(chase, &target);
    EXPECT_EQ(chase.GetNavMeshAgent(), &navigation); // found below the agent when the tree woke

    EXPECT_EQ(Step(chase), "Running");
    EXPECT_EQ(navigation.speed, 7.0f);
    EXPECT_FALSE(navigation.stopped);
    EXPECT_EQ(navigation.destination, (Vector3{3.0f, 0.0f, 0.0f}));
    TransformOf(target).SetPosition({4.0f, 0.0f, 1.0f});
    EXPECT_EQ(Step(chase), "Running");
    EXPECT_EQ(navigation.destination, (Vector3{4.0f, 0.0f, 1.0f}));

    navigation.remainingDistance = 0.2f;
    navigation.pathPending = true; // an old path's distance does not count
    EXPECT_EQ(Step(chase), "Running");
    navigation.pathPending = false;
    EXPECT_EQ(Step(chase), "Success");
    EXPECT_TRUE(navigation.stopped);

    navigation.remainingDistance = 10.0f;
    EXPECT_EQ(Step(chase), "Running");
    chase.Abort();
    EXPECT_EQ(Step(chase), "Aborted");
    EXPECT_TRUE(navigation.stopped); // also when aborted

    // A disabled navigation agent is left alone and never arrives.
    navigation.SetEnabled(false);
    navigation.remainingDistance = 0.0f;
    const int destinations = navigation.destinationCount;
    EXPECT_EQ(Run(chase, 3), (Outcomes{"Running", "Running", "Running"}));
    EXPECT_EQ(navigation.destinationCount, destinations);
}

TEST_F(MovementActions, MoveToTargetGoesWhereTheTargetWasAtStart) {
    FakeNavMeshAgent& navigation = MakeNavigatingAgent();
    UtilityEntity& target = MakeTarget({3.0f, 0.0f, 0.0f});
    MoveToTarget move;
    Prepare(move, &target);
    EXPECT_EQ(Step(move), "Running");
    TransformOf(target).SetPosition({8.0f, 0.0f, 0.0f});
    EXPECT_EQ(Step(move), "Running");
    EXPECT_EQ(navigation.destination, (Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(navigation.destinationCount, 1);
    navigation.remainingDistance = 0.5f; // exactly the stopping distance
    EXPECT_EQ(Step(move), "Success");
    EXPECT_TRUE(navigation.stopped);
}

class PatrolTest : public MovementActions {
protected:
    void SetUp() override {
        navigation = &MakeNavigatingAgent();
        for (float x : {1.0f, 2.0f, 3.0f}) {
            Platform::SceneObject& point = scene.CreateObject("Waypoint");
            point.GetTransform().SetPosition({x, 0.0f, 0.0f});
            objects.push_back(&point);
            points.emplace_back(&point.GetTransform());
        }
        patrol.waypoints = points;
        Prepare(patrol);
    }

    /// The x of the destination after each of `steps` steps, arriving every time.
    std::vector<float> Visit(int steps) {
        navigation->remainingDistance = 0.0f;
        std::vector<float> visited;
        for (int i = 0; i < steps; ++i) {
            EXPECT_EQ(Step(patrol), "Running");
            visited.push_back(navigation->destination.x);
        }
        return visited;
    }

    FakeNavMeshAgent* navigation = nullptr;
    std::vector<Platform::SceneObject*> objects;
    std::vector<Platform::Handle<Platform::Transform>> points;
    Patrol patrol;
};

TEST_F(PatrolTest, VisitsTheWaypointsInTurnAndRestartsAtTheFirst) {
    // At start the first waypoint, then the next one at each arrival.
    EXPECT_EQ(Visit(5), (std::vector<float>{2.0f, 3.0f, 1.0f, 2.0f, 3.0f}));
    patrol.Abort();
    patrol.End();
    EXPECT_FALSE(navigation->stopped); // a patrol leaves the agent moving
    EXPECT_EQ(Visit(2), (std::vector<float>{2.0f, 3.0f}));
}

TEST_F(PatrolTest, SurvivesAShrinkingListAndDestroyedWaypointsAndFailsWhenNoneIsLeft) {
    EXPECT_EQ(Visit(1), (std::vector<float>{2.0f})); // next is the third
    patrol.waypoints.SetValue({points[0], points[1]});
    EXPECT_EQ(Visit(1), (std::vector<float>{1.0f})); // the list shrank: from its start

    scene.DestroyImmediate(*objects[1]);
    EXPECT_EQ(Visit(2), (std::vector<float>{1.0f, 1.0f})); // the destroyed one is passed over

    scene.DestroyImmediate(*objects[0]);
    EXPECT_EQ(Step(patrol), "Failure");
    patrol.waypoints.SetValue({});
    EXPECT_EQ(Step(patrol), "Failure"); // from the start, with no waypoint at all
}

TEST_F(MovementActions, MoveAwayFromTargetTakesTheFirstDirectionThatLeadsOntoTheMesh) {
    FakeNavMeshAgent& navigation = MakeNavigatingAgent();
    FakeNavMesh mesh;
    mesh.contains = [](Vector3 point) { return point.x != 0.0f; }; // straight back is off the mesh
    scene.SetNavMesh(&mesh);
    UtilityEntity& target = MakeTarget({0.0f, 0.0f, -4.0f}); // facing the agent along +z
    MoveAwayFromTarget move;
    move.speed = 3.0f;
    move.debugNextPoint = true;
    Prepare(move, &target);

    EXPECT_EQ(Step(move), "Running"); // Backward, (0, 0, 5): off the mesh, nothing moves
    EXPECT_EQ(navigation.speed, 3.0f);
    EXPECT_EQ(navigation.destinationCount, 0);
    EXPECT_EQ(Step(move), "Running"); // BackwardLeft: forward plus right
    const float side = 5.0f / std::sqrt(2.0f);
    ExpectNear(navigation.destination, {side, 0.0f, side});
    EXPECT_EQ(scene.GetDebugLines().GetLines().size(), 3U); // the point found, drawn as a cross
    EXPECT_EQ(scene.GetDebugLines().GetLines()[0].color, Platform::Color::Red());

    EXPECT_EQ(Step(move), "Running");
    navigation.remainingDistance = 0.1f;
    EXPECT_EQ(Step(move), "Success");
    EXPECT_TRUE(navigation.stopped);

    mesh.samples.clear();
    EXPECT_EQ(Step(move), "Running"); // every run starts again straight back
    ASSERT_EQ(mesh.samples.size(), 1U);
    ExpectNear(mesh.samples[0], {0.0f, 0.0f, 5.0f});

    scene.SetNavMesh(nullptr); // no mesh: the directions go round, and the agent waits
    EXPECT_EQ(Run(move, 10), Outcomes(10, "Running"));
}

TEST(MoveAwayFromTargetDirections, FollowThePriorityTable) {
    using Priority = MoveAwayFromTarget::DirectionPriority;
    const Vector3 f{0.0f, 0.0f, 1.0f};
    const Vector3 r{1.0f, 0.0f, 0.0f};
    const std::vector<Vector3> expected{f, f + r, f - r, r, -r, r - f, -r - f, -f};
    for (int i = 0; i < MoveAwayFromTarget::kDirectionCount; ++i) {
        EXPECT_EQ(MoveAwayFromTarget::GetDirection(static_cast<Priority>(i), f, r), expected[i]) << i;
    }
    EXPECT_THROW((void)MoveAwayFromTarget::GetDirection(static_cast<Priority>(8), f, r), std::out_of_range);
}

} // namespace
} // namespace Vantorel::Cognara::Lib
