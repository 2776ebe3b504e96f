// Counts heap allocations to show that a steady frame of a busy crowd makes none. The sanitizers
// bring their own allocator, so the count is taken in the plain build only.
#include "AllocationCounter.h"
#include "Level.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Vantorel::Adapters::Recast {
namespace {

using Platform::Vector3;
using namespace Testing;

/// Goes back and forth between two points, planning anew at each end; and, with `follow`, sets its
/// destination every frame to a point that slides along the way, as a chase does.
class Shuttle final : public Platform::Component {
public:
    Shuttle(CrowdAgent& agent, Vector3 a, Vector3 b, bool follow)
        : agent_(&agent)
        , ends_{a, b}
        , follow_(follow) {}

    int legs = 0;

protected:
    void Update() override {
        if (HasArrived(*agent_)) {
            ++legs;
            std::swap(ends_[0], ends_[1]);
            agent_->SetDestination(ends_[1]);
        } else if (follow_) {
            lead_ = (lead_ + 1) % 60;
            agent_->SetDestination(ends_[1] + Vector3{0.01f * static_cast<float>(lead_), 0, 0});
        }
    }

private:
    CrowdAgent* agent_;
    Vector3 ends_[2];
    bool follow_;
    int lead_ = 0;
};

TEST(CrowdAllocation, SteadyFramesAllocateNothing) {
#if !VANTOREL_COUNT_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted in the plain build";
#else
    Level level;
    std::vector<Shuttle*> shuttles;
    for (int i = 0; i < 12; ++i) {
        const float x = -11.0f + 2.0f * static_cast<float>(i);
        CrowdAgent& agent = level.AddAgent({x, 0, -6}, "Agent " + std::to_string(i));
        agent.SetStoppingDistance(0.5f);
        // Half of them cross the wall, so their paths turn round its ends.
        const Vector3 far{-x, 0, i % 2 == 0 ? 6.0f : -12.0f};
        shuttles.push_back(
            &agent.GetSceneObject().AddComponent<Shuttle>(agent, Vector3{x, 0, -6}, far, i % 3 == 0));
        agent.SetDestination(far);
    }
    level.Step(30);
    Vantorel::Testing::AllocationCounter counter;
    level.Step(600);
    EXPECT_EQ(counter.Stop(), 0);
    int legs = 0;
    for (const Shuttle* shuttle : shuttles) {
        legs += shuttle->legs;
    }
    EXPECT_GT(legs, 12); // they did arrive and plan anew while counted
#endif
}

} // namespace
} // namespace Vantorel::Adapters::Recast
