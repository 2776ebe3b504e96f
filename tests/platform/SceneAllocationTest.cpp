// Counts heap allocations to show that a steady frame makes none. The sanitizers bring their own
// allocator, so the count is taken in the plain build only.
#include "vantorel/platform/scene/DebugDraw.h"
#include "vantorel/platform/scene/Routine.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/TextLabel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "AllocationCounter.h"

namespace Vantorel::Platform {
namespace {

// Does some work in each frame callback, so that a steady frame takes in routines, debug lines,
// label text and moving transforms.
class Busy final : public Component {
public:
    int updates = 0;
    int resumes = 0;

    Routine Pulse() {
        for (;;) {
            // One count covers both waits. If each wait takes a frame, the 110 frames of the test
            // give about 55, well above the 40 it asks for.
            ++resumes;
            co_await NextFrame{};
            co_await WaitForSeconds{0.001f};
        }
    }

protected:
    void Start() override { StartRoutine("pulse", Pulse()); }
    void FixedUpdate() override { ++updates; }
    void Update() override {
        ++updates;
        DebugDraw::DrawLine(GetTransform().GetPosition(), {0, 1, 0}, Color::White());
        if (auto* label = GetComponent<TextLabel>()) {
            // Both texts are ten characters long, hence the trailing space, so the label never
            // needs more room than before.
            label->SetText(updates % 2 == 0 ? "even frame" : "odd frame ");
        }
    }
    void LateUpdate() override {
        GetTransform().SetPosition(GetTransform().GetPosition() + Vector3{0, 0, 0.1f});
    }
};

TEST(SceneAllocation, SteadyFramesAllocateNothing) {
#if !VANTOREL_COUNT_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted in the plain build";
#else
    Scene scene;
    std::vector<Busy*> busy;
    for (int i = 0; i < 50; ++i) {
        SceneObject& object = scene.CreateObject("Agent " + std::to_string(i));
        object.AddComponent<TextLabel>();
        busy.push_back(&object.AddComponent<Busy>());
        // Every second part is disabled, so frames also pass over components that do not run.
        scene.CreateObject("Part", &object).AddComponent<Busy>().SetEnabled(i % 2 == 0);
    }
    // Frames before the counter starts let Start, the routines and growing buffers make their
    // allocations outside the count.
    for (int frame = 0; frame < 10; ++frame) {
        scene.Step(1.0f / 60.0f);
    }
    Testing::AllocationCounter counter;
    for (int frame = 0; frame < 100; ++frame) {
        scene.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(counter.Stop(), 0);
    EXPECT_GT(busy.front()->resumes, 40);
    // Update alone runs at most 110 times here, so passing 200 proves that fixed updates ran too.
    EXPECT_GT(busy.front()->updates, 200);
#endif
}

} // namespace
} // namespace Vantorel::Platform
