/*
 * Sends agents on whole walks over a small level with a wall across its middle, then checks where
 * they went, how far they say they have to go and whether the mesh counts them. Most tests follow
 * one path: place an agent, call SetDestination, which joins it to the crowd of the installed mesh
 * and plans a path, then step the scene and read the transform. Steps are fixed frames, sixty to
 * the second, so limits given in frames are limits in time. Two small components, one chasing and
 * one walking, act from inside the scene's own updates. The later tests take away the mesh, the
 * agent or its room in the crowd and check that the agent refuses to move and stays put.
 */
#include "Level.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Adapters::Recast {
namespace {

using Platform::Quaternion;
using Platform::Vector3;
using namespace Testing;

// The remaining distance an agent reports while it has no path. MovesAtItsSpeed also uses it as a
// speed that cannot be walked.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Tests a point against the wall's footprint, 20 by 1 around the origin, whatever its height. The
// faces do not count: (9.9, 0, 0.4) is inside, (10, 0, 0) is not. It knows nothing of the agent's
// radius.
bool InsideWall(Vector3 p) {
    return std::fabs(p.x) < 10.0f && std::fabs(p.z) < 0.5f;
}

TEST(CrowdAgent, WalksRoundTheWallAndArrives) {
    Level level;
    CrowdAgent& agent = level.AddAgent(kSouth);
    agent.SetStoppingDistance(0.5f);
    EXPECT_EQ(agent.GetRemainingDistance(), kInfinity); // no path yet
    ASSERT_TRUE(agent.SetDestination(kNorth));
    EXPECT_FALSE(agent.IsPathPending());
    // Along the path round the wall's end, not straight through it (10).
    const float pathLength = agent.GetRemainingDistance();
    // With the ends 5 either side of the wall's middle, a leg to the wall's end is at least √(10²
    // + 4.5²), about 10.97. Two legs and the wall's thickness of 1 make about 22.9, and the
    // agent's radius adds a little.
    EXPECT_GT(pathLength, 22.0f);
    EXPECT_LT(pathLength, 26.0f);
    EXPECT_NEAR(agent.GetDestination().z, kNorth.z, 1e-3f);

    bool enteredWall = false;
    float previous = pathLength;
    bool shrinking = true;
    // At 5 units per second the walk takes under 5 seconds; 8 allow for the turns.
    const int frames = level.StepUntil(480, [&] {
        // Looked at on every frame, since the final position would not show a short cut through
        // the wall. Both flags latch: one bad frame decides the result.
        enteredWall = enteredWall || InsideWall(PositionOf(agent));
        shrinking = shrinking && agent.GetRemainingDistance() < previous + 1e-3f;
        previous = agent.GetRemainingDistance();
        return HasArrived(agent);
    });
    ASSERT_GT(frames, 0) << "still " << agent.GetRemainingDistance() << " to go";
    // The lower bound catches an agent that is too fast or cuts the corner: 21.5 units at 5 per
    // second take 4.3 seconds, or 258 frames.
    EXPECT_GT(frames, 240);
    EXPECT_FALSE(enteredWall);
    EXPECT_TRUE(shrinking);
    EXPECT_LE(HorizontalDistance(PositionOf(agent), kNorth), 0.5f + 1e-3f);
    EXPECT_NEAR(PositionOf(agent).y, 0.0f, 0.01f);

    // Arrived, it holds still at its stopping distance.
    const Vector3 stop = PositionOf(agent);
    level.Step(30);
    EXPECT_LT(HorizontalDistance(PositionOf(agent), stop), 0.05f);
    EXPECT_TRUE(HasArrived(agent));
}

// The walk from (3, -3) to (6, -7) is a straight 5 units on the south side. At the end the
// remaining distance must be exactly 0, while the position may be off by 0.02.
TEST(CrowdAgent, WithoutStoppingDistanceItReachesTheDestinationItself) {
    Level level;
    CrowdAgent& agent = level.AddAgent({3, 0, -3});
    ASSERT_TRUE(agent.SetDestination({6, 0, -7}));
    ASSERT_GT(level.StepUntil(300, [&] { return HasArrived(agent); }), 0);
    EXPECT_EQ(agent.GetRemainingDistance(), 0.0f);
    EXPECT_LT(HorizontalDistance(PositionOf(agent), {6, 0, -7}), 0.02f);
}

// Arrives once, then sets a second destination and reads the agent before any step. An agent still
// judged by its old path, with no more than the stopping distance left on it, would read as
// arrived at once.
TEST(CrowdAgent, ANewDestinationNeverReadsAsArrivedOnTheOldPath) {
    struct Case {
        const char* name;
        Vector3 next;
        bool inOpenFloor; // the path is the straight line to it
    };
    // The far one is planned anew; the near one extends the path the agent has.
    const Case cases[] = {{"far, across the wall", kSouth, false}, {"near", {0.9f, 0, 5}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level;
        CrowdAgent& agent = level.AddAgent({-3, 0, 5});
        agent.SetStoppingDistance(0.5f);
        ASSERT_TRUE(agent.SetDestination(kNorth));
        ASSERT_GT(level.StepUntil(300, [&] { return HasArrived(agent); }), 0);

        ASSERT_TRUE(agent.SetDestination(c.next));
        EXPECT_FALSE(agent.IsPathPending());
        EXPECT_FALSE(HasArrived(agent));
        // Measured from where the agent stopped, not from the first destination: it halts about
        // 0.5 short of that, so the near case is about 1.4 away instead of 0.9.
        const float straight = HorizontalDistance(PositionOf(agent), c.next);
        if (c.inOpenFloor) {
            EXPECT_NEAR(agent.GetRemainingDistance(), straight, 0.02f);
        } else {
            // The margin of 5 tells a path round the wall from the straight line through it.
            EXPECT_GT(agent.GetRemainingDistance(), straight + 5.0f);
        }
        ASSERT_GT(level.StepUntil(600, [&] { return HasArrived(agent); }), 0);
        // Bounded on both sides: the agent may neither stop early nor run on past its stopping
        // distance.
        EXPECT_NEAR(HorizontalDistance(PositionOf(agent), c.next), 0.5f, 0.1f);
    }
}

/// What a chasing action does in its Update: done once arrived, else it sets the destination again
/// to where the target is now.
class Chaser final : public Platform::Component {
public:
    // Keeps plain pointers, so the agent and the target's transform must outlive the last update.
    Chaser(CrowdAgent& agent, const Platform::Transform& target)
        : agent_(&agent)
        , target_(&target) {}

    // Latches: once set, Update returns at once and sets no more destinations, even if the target
    // walks on.
    bool arrived = false;
    // Counts the frames on which the agent refused the destination; the test expects none.
    int rejected = 0;

protected:
    void Update() override {
        if (arrived) {
            return;
        }
        // Arrival is read before the destination is replaced, so it is judged on the path set in
        // an earlier update and not on one planned a moment ago.
        arrived = HasArrived(*agent_);
        if (!arrived && !agent_->SetDestination(target_->GetPosition())) {
            ++rejected;
        }
    }

private:
    CrowdAgent* agent_;
    const Platform::Transform* target_;
};

/// Walks its object along x at `speed`, from where it starts.
class Walker final : public Platform::Component {
public:
    explicit Walker(float speed)
        : speed_(speed) {}

protected:
    void Update() override {
        Platform::Transform& transform = GetTransform();
        // Moves by the fixed frame time, not by a measured one, so the speed holds only if the
        // scene is stepped by kFrame. At 1.5 units per second and 60 frames, each update adds
        // 0.025.
        transform.SetPosition(transform.GetPosition() + Vector3{speed_ * kFrame, 0, 0});
    }

private:
    float speed_;
};

// Replanning on each frame must neither hold the agent back nor hide its arrival. The moving
// target is slower than the agent, so it can be caught.
TEST(CrowdAgent, ADestinationSetEveryFrameStillArrives) {
    struct Case {
        const char* name;
        float targetSpeed;
    };
    const Case cases[] = {{"fixed target", 0.0f}, {"moving target", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level;
        CrowdAgent& agent = level.AddAgent(kSouth);
        agent.SetStoppingDistance(0.5f);
        Platform::SceneObject& target = level.scene.CreateObject("Target");
        target.GetTransform().SetPosition({-6, 1, 5}); // its pivot a unit above the floor
        target.AddComponent<Walker>(c.targetSpeed);
        Chaser& chaser = agent.GetSceneObject().AddComponent<Chaser>(agent, target.GetTransform());

        ASSERT_GT(level.StepUntil(900, [&] { return chaser.arrived; }), 0)
            << "still " << agent.GetRemainingDistance() << " to go";
        EXPECT_EQ(chaser.rejected, 0);
        // Horizontal, because the target's pivot is a unit above the floor and would add to the
        // distance. The extra 0.1 is slack around the stopping distance.
        EXPECT_LT(HorizontalDistance(PositionOf(agent), target.GetTransform().GetPosition()), 0.5f + 0.1f);
    }
}

// The formula gives 2 - 4/40 = 1.9 and 8 - 64/40 = 6.4. Both are far short of the 24 units to the
// destination, so no slowing down on arrival enters the result. A negative, NaN or infinite speed
// must leave the agent where it is, though its destination is still accepted.
TEST(CrowdAgent, MovesAtItsSpeed) {
    struct Case {
        float speed;
        float distanceInOneSecond; // v - v² / 2a: it speeds up at 20 units/s² first
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c :
         {Case{2.0f, 1.9f}, Case{8.0f, 6.4f}, Case{-1.0f, 0.0f}, Case{nan, 0.0f}, Case{kInfinity, 0.0f}}) {
        SCOPED_TRACE(c.speed);
        Level level;
        CrowdAgent& agent = level.AddAgent({-12, 0, -5});
        agent.SetSpeed(c.speed);
        ASSERT_TRUE(agent.SetDestination({12, 0, -5}));
        level.Step(60);
        EXPECT_NEAR(HorizontalDistance(PositionOf(agent), {-12, 0, -5}), c.distanceInOneSecond, 0.1f);
    }
}

TEST(CrowdAgent, AStoppedAgentKeepsItsPathAndDoesNotMove) {
    Level level;
    CrowdAgent& agent = level.AddAgent(kSouth);
    ASSERT_TRUE(agent.SetDestination(kNorth));
    level.Step(30);
    agent.SetIsStopped(true);
    // Taken before the next step, so that even a short glide to a halt would fail the exact
    // comparison below.
    const Vector3 held = PositionOf(agent);
    const float remaining = agent.GetRemainingDistance();
    level.Step(60);
    EXPECT_EQ(PositionOf(agent), held);
    EXPECT_NEAR(agent.GetRemainingDistance(), remaining, 1e-3f);
    // A destination set while stopped is planned, not walked.
    ASSERT_TRUE(agent.SetDestination({-5, 0, -8}));
    level.Step(10);
    EXPECT_EQ(PositionOf(agent), held);

    // Nothing is set again here: the agent goes on along the path planned while it was stopped.
    agent.SetIsStopped(false);
    EXPECT_GT(level.StepUntil(300, [&] { return HasArrived(agent); }), 0);
}

// The third case shows that the up axis flag does nothing by itself: with rotation off, the agent
// keeps the tilt and the facing it was given.
TEST(CrowdAgent, TurnsToFaceWhereItMovesAsItsFlagsSay) {
    struct Case {
        bool updateRotation;
        bool updateUpAxis;
    };
    // A roll about z leaves forward on +z and leans up by 30 degrees, so its y is cos 30°, about
    // 0.866. Turning and righting can therefore be told apart.
    const Quaternion tilted = Quaternion::Euler(0, 0, 30); // rolled: its up leans over
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.updateRotation << ", up axis " << c.updateUpAxis);
        Level level;
        CrowdAgent& agent = level.AddAgent({-5, 0, -5});
        agent.GetTransform().SetRotation(tilted);
        const Vector3 tiltedUp = agent.GetTransform().Up();
        agent.SetUpdateRotation(c.updateRotation);
        agent.SetUpdateUpAxis(c.updateUpAxis);
        ASSERT_TRUE(agent.SetDestination({5, 0, -5})); // straight along +x
        level.Step(40);

        const Platform::Transform& transform = agent.GetTransform();
        if (!c.updateRotation) {
            EXPECT_NEAR(transform.Up().y, tiltedUp.y, 1e-5f);
            EXPECT_NEAR(transform.Forward().z, 1.0f, 1e-5f);
            continue;
        }
        // Facing +x as far as it can while it turns about its up axis.
        const Vector3 up = c.updateUpAxis ? Vector3::Up() : tiltedUp;
        // Forward must be at right angles to the up axis in use. Upright, it can reach +x fully.
        // About the tilted axis, the nearest it gets is x = cos 30°, about 0.866, hence the lower
        // bound of 0.8 below.
        const Vector3 forward = transform.Forward();
        EXPECT_NEAR(transform.Up().x, up.x, 1e-3f);
        EXPECT_NEAR(transform.Up().y, up.y, 1e-3f);
        EXPECT_NEAR(Platform::Detail::Dot(forward, up), 0.0f, 1e-3f);
        EXPECT_NEAR(forward.z, 0.0f, 1e-2f);
        EXPECT_GT(forward.x, c.updateUpAxis ? 0.999f : 0.8f);
    }
}

// Ways to take an agent off the crowd, or the crowd away from an agent, in the middle of a walk.
TEST(CrowdAgent, SurvivesLosingItsObjectItsSwitchOrItsMesh) {
    // The action gets the level, the walking agent and a spare mesh it may install or destroy. The
    // last field says whether the agent component still exists afterwards, which decides what the
    // test may touch.
    struct Case {
        const char* name;
        std::function<void(Level&, CrowdAgent&, std::unique_ptr<CrowdNavMesh>&)> disrupt;
        bool agentRemains;
    };
    const Case cases[] = {
        {"agent disabled", [](Level&, CrowdAgent& a, auto&) { a.SetEnabled(false); }, true},
        {"object deactivated", [](Level&, CrowdAgent& a, auto&) { a.GetSceneObject().SetActive(false); },
         true},
        {"object destroyed", [](Level& l, CrowdAgent& a, auto&) { l.scene.Destroy(a.GetSceneObject()); },
         false},
        {"agent destroyed at once", [](Level& l, CrowdAgent& a, auto&) { l.scene.DestroyImmediate(a); },
         false},
        {"mesh uninstalled", [](Level& l, CrowdAgent&, auto&) { l.scene.SetNavMesh(nullptr); }, true},
        {"other mesh installed, then destroyed",
         [](Level& l, CrowdAgent&, auto& other) {
             l.scene.SetNavMesh(other.get());
             l.Step(1);
             l.scene.SetNavMesh(nullptr);
             other.reset();
         },
         true},
        // The host should uninstall it first; the agents still never reach it.
        {"other mesh destroyed while installed",
         [](Level& l, CrowdAgent&, auto& other) {
             l.scene.SetNavMesh(other.get());
             l.Step(1);
             other.reset();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level;
        auto other = std::make_unique<CrowdNavMesh>(WallLevelGeometry());
        CrowdAgent& agent = level.AddAgent(kSouth);
        // Tells whether the agent still exists without going through the reference, which dangles
        // once the agent is destroyed.
        Platform::Handle<CrowdAgent> handle(&agent);
        // A second agent in the same crowd: removing the first must neither remove this one nor
        // stop its walk.
        CrowdAgent& bystander = level.AddAgent({5, 0, -5}, "Bystander");
        ASSERT_TRUE(agent.SetDestination(kNorth));
        ASSERT_TRUE(bystander.SetDestination({5, 0, -10}));
        level.Step(20);

        c.disrupt(level, agent, other);
        // A few frames after the disruption, so that a removal put off to a later step has
        // happened before the checks.
        level.Step(5);
        if (!c.agentRemains) {
            EXPECT_EQ(handle.Get(), nullptr);
            EXPECT_EQ(level.mesh.GetAgentCount(), 1);
            EXPECT_GT(level.StepUntil(300, [&] { return HasArrived(bystander); }), 0);
            // Leaves before the checks below, which use the agent itself.
            continue;
        }
        ASSERT_NE(handle.Get(), nullptr);
        const Vector3 position = PositionOf(agent);
        // The agent exists but has no crowd to walk in: it refuses the destination, reports no
        // path and holds its position.
        EXPECT_FALSE(agent.SetDestination({-5, 0, -5}));
        EXPECT_EQ(agent.GetRemainingDistance(), kInfinity);
        EXPECT_FALSE(agent.IsPathPending());
        level.Step(10);
        EXPECT_EQ(PositionOf(agent), position);
        // Empty in the two cases that destroy the spare mesh. In the others it is still there and
        // must hold no agent.
        if (other) {
            EXPECT_EQ(other->GetAgentCount(), 0);
        }
    }
}

// Follows the agent count through each change. Only SetDestination brings the agent in: enabling
// it again leaves the count at 0 until it is asked to move.
TEST(CrowdAgent, FollowsTheMeshInstalledInItsScene) {
    Level level;
    CrowdAgent& agent = level.AddAgent(kSouth);
    EXPECT_EQ(level.mesh.GetAgentCount(), 0); // not asked to move yet
    // A destination where the agent already stands is enough to join.
    ASSERT_TRUE(agent.SetDestination(kSouth));
    EXPECT_EQ(level.mesh.GetAgentCount(), 1);
    agent.SetEnabled(false);
    EXPECT_EQ(level.mesh.GetAgentCount(), 0);
    agent.SetEnabled(true);
    EXPECT_EQ(level.mesh.GetAgentCount(), 0);
    ASSERT_TRUE(agent.SetDestination(kSouth));
    EXPECT_EQ(level.mesh.GetAgentCount(), 1);

    level.scene.SetNavMesh(nullptr);
    level.Step(1);
    EXPECT_EQ(level.mesh.GetAgentCount(), 0);
    level.scene.SetNavMesh(&level.mesh);
    ASSERT_TRUE(agent.SetDestination({-3, 0, -8}));
    EXPECT_GT(level.StepUntil(300, [&] { return HasArrived(agent); }), 0);

    // Another mesh: the agent moves over to it, and walks on it.
    CrowdNavMesh other(WallLevelGeometry());
    level.scene.SetNavMesh(&other);
    ASSERT_TRUE(agent.SetDestination(kSouth));
    // No step has run since the swap: the SetDestination call itself took the agent out of the old
    // crowd and into the new one.
    EXPECT_EQ(level.mesh.GetAgentCount(), 0);
    EXPECT_EQ(other.GetAgentCount(), 1);
    EXPECT_GT(level.StepUntil(300, [&] { return HasArrived(agent); }), 0);
    // The second mesh was declared after the level and is destroyed before it, so it is
    // uninstalled while both still exist.
    level.scene.SetNavMesh(nullptr);
    level.Step(1);
}

TEST(CrowdAgent, WithoutACrowdMeshItDoesNothing) {
    class HostMesh final : public Platform::NavMesh {
    public:
        // Accepts any position as it is, so a refused destination comes from the kind of mesh and
        // not from a failed sample.
        std::optional<Vector3> SamplePosition(Vector3 position, float) const override { return position; }
    };
    HostMesh hostMesh;
    // The casts give both entries one type; without them the braced list has no common type to
    // deduce.
    for (Platform::NavMesh* installed :
         {static_cast<Platform::NavMesh*>(nullptr), static_cast<Platform::NavMesh*>(&hostMesh)}) {
        SCOPED_TRACE(installed == nullptr ? "no mesh" : "another kind of mesh");
        Platform::Scene scene;
        scene.SetNavMesh(installed);
        Platform::SceneObject& object = scene.CreateObject("Agent");
        object.GetTransform().SetPosition({1, 2, 3});
        CrowdAgent& agent = object.AddComponent<CrowdAgent>();
        EXPECT_FALSE(agent.SetDestination({4, 0, 4}));
        EXPECT_EQ(agent.GetRemainingDistance(), kInfinity);
        EXPECT_FALSE(agent.IsPathPending());
        scene.Step(kFrame);
        // The height of 2 is part of the check: without a crowd the agent is not even set down on
        // a floor.
        EXPECT_EQ(object.GetTransform().GetPosition(), (Vector3{1, 2, 3}));
    }
}

TEST(CrowdAgent, TakesAPositionWrittenByOthersAsATeleport) {
    Level level;
    CrowdAgent& agent = level.AddAgent({0, 0, 0}); // inside the wall: put beside it once it walks
    ASSERT_TRUE(agent.SetDestination(kSouth));
    level.Step(1);
    EXPECT_FALSE(InsideWall(PositionOf(agent)));
    // Spawned and then placed, as a host does it.
    agent.GetTransform().SetPosition(kSouth);
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    // The path must start at the position just written, though no step has run since. From there
    // the destination is 5 away in a straight line.
    EXPECT_NEAR(agent.GetRemainingDistance(), 5.0f, 0.05f);
    level.Step(30);
    // Moved across the wall in mid-walk: it stays there and walks on from there.
    agent.GetTransform().SetPosition({-5, 0, 5});
    level.Step(1);
    // At 5 units per second one step covers less than 0.1, so z stays near 5. An agent put back to
    // where its crowd last had it would be on the south side, below 0.
    EXPECT_GT(PositionOf(agent).z, 4.0f);
    ASSERT_GT(level.StepUntil(600, [&] { return HasArrived(agent); }), 0);
    EXPECT_LT(HorizontalDistance(PositionOf(agent), {5, 0, -5}), 0.02f);
}

TEST(CrowdAgent, AFullCrowdTurnsAwayTheAgentTooMany) {
    NavMeshSettings settings;
    settings.maxAgents = 1;
    Level level(settings);
    // Declared before the sink, which writes to it through a reference, so it is destroyed after
    // the sink.
    std::vector<std::string> warnings;
    Platform::ScopedLogSink sink(
        [&warnings](const Platform::LogEntry& entry) { warnings.emplace_back(entry.message); });
    CrowdAgent& first = level.AddAgent(kSouth, "First");
    CrowdAgent& second = level.AddAgent({5, 0, -5}, "Second");
    EXPECT_TRUE(first.SetDestination(kNorth));
    EXPECT_FALSE(second.SetDestination(kNorth));
    ASSERT_EQ(warnings.size(), 1u);
    // The single warning has to name the object that was turned away.
    EXPECT_NE(warnings[0].find("Second"), std::string::npos);

    // Switching the first agent off frees the only place. The second is switched off and on before
    // it asks again, so this does not show whether it could join without that.
    first.SetEnabled(false);
    second.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_TRUE(second.SetDestination(kNorth));
}

TEST(CrowdAgent, InstantiatedCopiesKeepTheSettings) {
    Level level;
    CrowdAgent& agent = level.AddAgent(kSouth);
    agent.SetSpeed(2.5f);
    agent.SetStoppingDistance(1.5f);
    agent.SetIsStopped(true);
    agent.SetUpdateRotation(false);
    agent.SetUpdateUpAxis(false);
    ASSERT_TRUE(agent.SetDestination(kNorth));

    // Copied while the original has a path and a place in the crowd, so that the last two checks
    // can show that neither is copied.
    Platform::SceneObject& copy = level.scene.Instantiate(agent.GetSceneObject());
    const auto* clone = copy.GetComponent<CrowdAgent>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetSpeed(), 2.5f);
    EXPECT_EQ(clone->GetStoppingDistance(), 1.5f);
    EXPECT_TRUE(clone->IsStopped());
    EXPECT_FALSE(clone->GetUpdateRotation());
    EXPECT_FALSE(clone->GetUpdateUpAxis());
    EXPECT_EQ(clone->GetRemainingDistance(), kInfinity); // a path is not a setting
    EXPECT_EQ(level.mesh.GetAgentCount(), 1);            // the copy joins once asked to move
}

// The two start 0.5 apart, close enough for the walker to push a neighbour in the same crowd. The
// other never had a destination, so it is not in the crowd, and its position must stay exactly
// equal.
TEST(CrowdAgent, AnAgentNeverAskedToMoveIsNeitherMovedNorPushed) {
    Level level;
    CrowdAgent& still = level.AddAgent({5.0f, 0.0f, -5.0f}, "Still");
    CrowdAgent& walker = level.AddAgent({5.5f, 0.0f, -5.0f}, "Walker"); // closer than two radii
    ASSERT_TRUE(walker.SetDestination({5.0f, 0.0f, -9.0f}));
    level.Step(120);
    EXPECT_EQ(PositionOf(still), (Vector3{5.0f, 0.0f, -5.0f}));
    EXPECT_NE(PositionOf(walker), (Vector3{5.5f, 0.0f, -5.0f}));
}

TEST(CrowdAgent, AnUnreachableDestinationIsNeverArrivedAt) {
    // A closed room of four walls in the middle of an open floor.
    const AxisBox walls[] = {
        {{0, 1, -3}, {7, 2, 1}}, {{0, 1, 3}, {7, 2, 1}}, {{-3, 1, 0}, {1, 2, 7}}, {{3, 1, 0}, {1, 2, 7}}};
    // Declared before the scene that points to it, so it is destroyed after it.
    CrowdNavMesh mesh(MakeFloorGeometry({{0, 0, 0}, {30, 0, 30}}, walls));
    Platform::Scene scene;
    scene.SetNavMesh(&mesh);
    Platform::SceneObject& object = scene.CreateObject("Agent");
    object.GetTransform().SetPosition({-8, 0, 0});
    CrowdAgent& agent = object.AddComponent<CrowdAgent>();
    agent.SetStoppingDistance(0.5f);
    // Accepted even though no path leads into the room; the agent is sent as near as it can get.
    ASSERT_TRUE(agent.SetDestination({0, 0, 0}));
    // Checked on each of 600 frames, because a false arrival could last just one. Ten seconds are
    // far more than the approach needs.
    for (int frame = 0; frame < 600; ++frame) {
        scene.Step(kFrame);
        ASSERT_FALSE(HasArrived(agent)) << "frame " << frame;
    }
    // It waits outside the room, as near as it can get.
    EXPECT_LT(HorizontalDistance(object.GetTransform().GetPosition(), {0, 0, 0}), 5.0f);
    // The walls are centred 3 from the middle and are 1 thick, so their outer faces lie at 3.5.
    // Anything nearer would be in a wall or inside the room.
    EXPECT_GT(HorizontalDistance(object.GetTransform().GetPosition(), {0, 0, 0}), 3.5f);
}

} // namespace
} // namespace Vantorel::Adapters::Recast
