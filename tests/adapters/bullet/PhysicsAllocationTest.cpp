// Counts heap allocations to show that a steady scene syncs and casts rays without any. The sanitizers
// bring their own allocator, so the count is taken in the plain build only.
#include "vantorel/adapters/bullet/ScenePhysics.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AllocationCounter.h"

// Bullet allocates through a hook of its own, not operator new; where its header can be found, its
// allocations are counted too.
#if VANTOREL_COUNT_ALLOCATIONS && __has_include(<bullet/LinearMath/btAlignedAllocator.h>)
#include <bullet/LinearMath/btAlignedAllocator.h>
#define VANTOREL_COUNT_BULLET_ALLOCATIONS 1
#else
#define VANTOREL_COUNT_BULLET_ALLOCATIONS 0
#endif

namespace Vantorel::Adapters::Bullet {
namespace {

using namespace Platform;

/// Counts the contact and trigger callbacks of its object, without allocating.
class Tally final : public Component {
public:
    int contacts = 0;
    int triggers = 0;

protected:
    void OnContactBegan(const Collision&) override { ++contacts; }
    void OnContactStayed(const Collision& collision) override {
        contacts += collision.contacts.empty() ? 0 : 1;
    }
    void OnContactEnded(const Collision&) override { ++contacts; }
    void OnTriggerBegan(Collider&) override { ++triggers; }
    void OnTriggerStayed(Collider&) override { ++triggers; }
    void OnTriggerEnded(Collider&) override { ++triggers; }
};

#if VANTOREL_COUNT_BULLET_ALLOCATIONS
long bulletAllocations = 0;

void* CountBulletAllocation(std::size_t size) {
    ++bulletAllocations;
    return std::malloc(size);
}
void FreeBulletAllocation(void* memory) {
    std::free(memory);
}

/// Routes Bullet's allocations through the counter while it lives.
struct BulletAllocationHook {
    BulletAllocationHook() { btAlignedAllocSetCustom(&CountBulletAllocation, &FreeBulletAllocation); }
    BulletAllocationHook(const BulletAllocationHook&) = delete;
    BulletAllocationHook& operator=(const BulletAllocationHook&) = delete;
    ~BulletAllocationHook() { btAlignedAllocSetCustom(nullptr, nullptr); }
};
#endif

// Under the sanitizers the same busy scene runs, uncounted.
TEST(PhysicsAllocation, SteadySyncsAndRaysAllocateNothing) {
#if VANTOREL_COUNT_BULLET_ALLOCATIONS
    const BulletAllocationHook hook;
#endif
    Scene scene;
    ScenePhysics physics(scene);
    // Forty pairs of boxes that overlap, one of each pair swaying; a trigger zone with a ball in it;
    // capsule agents looking around from inside themselves.
    std::vector<SceneObject*> swaying;
    Tally* tally = nullptr;
    for (int i = 0; i < 40; ++i) {
        const int column = i % 8;
        const int row = i / 8;
        const float x = static_cast<float>(column) * 4.0f;
        const float z = static_cast<float>(row) * 4.0f;
        SceneObject& still = scene.CreateObject("Still " + std::to_string(i));
        still.GetTransform().SetPosition({x, 0, z});
        still.AddComponent<BoxCollider>();
        tally = &still.AddComponent<Tally>();
        SceneObject& sway = scene.CreateObject("Sway " + std::to_string(i));
        sway.GetTransform().SetPosition({x + 0.8f, 0, z});
        sway.AddComponent<BoxCollider>();
        sway.AddComponent<Tally>();
        swaying.push_back(&sway);
    }
    SceneObject& zone = scene.CreateObject("Zone");
    zone.GetTransform().SetPosition({0, 10, 0});
    zone.AddComponent<BoxCollider>().SetTrigger(true);
    Tally& zoneTally = zone.AddComponent<Tally>();
    SceneObject& ball = scene.CreateObject("Ball");
    ball.GetTransform().SetPosition({0, 10, 0});
    ball.AddComponent<SphereCollider>();
    for (int i = 0; i < 10; ++i) {
        SceneObject& agent = scene.CreateObject("Agent " + std::to_string(i));
        agent.GetTransform().SetPosition({static_cast<float>(i) * 4.0f, 0, -5});
        agent.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
    }

    int hits = 0;
    const auto frame = [&](int n) {
        const float sway = (n % 2 == 0 ? 0.05f : -0.05f);
        for (SceneObject* object : swaying) {
            const Vector3 at = object->GetTransform().GetPosition();
            object->GetTransform().SetPosition({at.x + sway, at.y, at.z});
        }
        scene.Step(1.0f / 60.0f);
        physics.Sync(1.0f / 60.0f);
        for (int i = 0; i < 10; ++i) {
            const Vector3 eyes{static_cast<float>(i) * 4.0f, 0.2f, -5}; // inside its own capsule
            hits += physics.Raycast(eyes, {0, 0, 1}, 50.0f, LayerMask{-1}) ? 1 : 0;
        }
    };
    for (int n = 0; n < 10; ++n) {
        frame(n);
    }
#if VANTOREL_COUNT_BULLET_ALLOCATIONS
    ASSERT_GT(bulletAllocations, 0) << "the hook sees what Bullet allocates";
    bulletAllocations = 0;
#endif

    const int contactsBefore = tally->contacts;
    const int triggersBefore = zoneTally.triggers;
    const int hitsBefore = hits;
    Testing::AllocationCounter counter;
    for (int n = 0; n < 200; ++n) {
        frame(n);
    }
    [[maybe_unused]] const long allocations = counter.Stop();
#if VANTOREL_COUNT_ALLOCATIONS
    EXPECT_EQ(allocations, 0);
#if VANTOREL_COUNT_BULLET_ALLOCATIONS
    EXPECT_EQ(bulletAllocations, 0);
#endif
#endif
    // It was busy all along: every pair stayed in contact, the ball in its zone, the rays hit.
    EXPECT_EQ(tally->contacts - contactsBefore, 200);
    EXPECT_EQ(zoneTally.triggers - triggersBefore, 200);
    EXPECT_EQ(hits - hitsBefore, 200 * 8); // the two agents farthest right look past the boxes
}

} // namespace
} // namespace Vantorel::Adapters::Bullet
