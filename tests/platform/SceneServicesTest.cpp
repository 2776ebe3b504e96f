/*
 * Checks debug drawing, the choice of main camera and the text label. The static calls act on the
 * current scene, so constructing a Scene is enough to make them work, and one line is drawn after
 * the scene has gone. Stepping the scene expires lines, while enabling, disabling and destroying
 * cameras changes which one is main.
 */
#include "vantorel/platform/scene/Camera.h"
#include "vantorel/platform/scene/DebugDraw.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/TextLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantorel::Platform {
namespace {

TEST(DebugDraw, LinesLastTheirDurationInRealTime) {
    Scene scene;
    scene.GetTime().SetTimeScale(0.0f); // a paused game still lets lines expire
    DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::Red(), 0.0f, false);
    DebugDraw::DrawLine({0, 0, 0}, {0, 1, 0}, Color::Green(), 1.0f);
    ASSERT_EQ(scene.GetDebugLines().GetLines().size(), 2u);
    const DebugLine& first = scene.GetDebugLines().GetLines()[0];
    EXPECT_EQ(first.to, (Vector3{1, 0, 0}));
    EXPECT_EQ(first.color, Color::Red());
    EXPECT_FALSE(first.depthTest);

    scene.Step(0.5f); // the one-frame line was shown once and goes
    ASSERT_EQ(scene.GetDebugLines().GetLines().size(), 1u);
    EXPECT_EQ(scene.GetDebugLines().GetLines()[0].color, Color::Green());
    scene.Step(0.25f);
    EXPECT_EQ(scene.GetDebugLines().GetLines().size(), 1u);
    // 0.5 + 0.25 + 0.25 reaches the full second of real time, so the green line goes on this step
    // and not on the one before.
    scene.Step(0.25f);
    EXPECT_TRUE(scene.GetDebugLines().GetLines().empty());
}

class LineCounter final : public IDebugDrawer {
public:
    int lines = 0;
    void DrawLine(Vector3, Vector3, Color, float, bool) override { ++lines; }
};

TEST(DebugDraw, TheHostMayInstallItsOwnDrawer) {
    // Declared outside the block so that it outlives the scene that is given a pointer to it.
    LineCounter counter;
    {
        Scene scene;
        scene.SetDebugDrawer(&counter);
        DebugDraw::DrawLine({}, {1, 1, 1});
        EXPECT_EQ(counter.lines, 1);
        EXPECT_TRUE(scene.GetDebugLines().GetLines().empty());
        // Null removes the host's drawer, and lines go to the scene's own list again.
        scene.SetDebugDrawer(nullptr);
        DebugDraw::DrawLine({}, {1, 1, 1});
        EXPECT_EQ(scene.GetDebugLines().GetLines().size(), 1u);
    }
    DebugDraw::DrawLine({}, {1, 1, 1}); // no scene: dropped
    EXPECT_EQ(counter.lines, 1);
}

TEST(Camera, MainIsTheFirstEnabledCameraMarkedMain) {
    Scene scene;
    Camera& overview = scene.CreateObject("Overview").AddComponent<Camera>();
    Camera& player = scene.CreateObject("Player").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    player.SetMain(true);
    EXPECT_EQ(Camera::Main(), &player);
    overview.SetMain(true);
    // The overview camera was marked later but enabled earlier, and it wins: the order of marking
    // does not count.
    EXPECT_EQ(scene.GetMainCamera(), &overview);

    overview.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &player);
    overview.SetEnabled(true); // enabled again: now after the player's camera
    EXPECT_EQ(Camera::Main(), &player);
    player.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &overview);
    // The player's object is still inactive, so destroying the other camera leaves no candidate.
    scene.DestroyImmediate(overview.GetSceneObject());
    EXPECT_EQ(Camera::Main(), nullptr);

    player.GetSceneObject().SetActive(true);
    player.GetTransform().SetRotation(Quaternion::Euler(0, -90, 0));
    // A yaw of -90 degrees turns forward from +Z to -X.
    const Vector3 forward = Camera::Main()->GetForward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-6f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-6f);
}

TEST(TextLabel, HoldsItsText) {
    Scene scene;
    TextLabel& label = scene.CreateObject("Label").AddComponent<TextLabel>();
    EXPECT_EQ(label.GetText(), "");
    label.SetText("Patrolling");
    EXPECT_EQ(label.GetText(), "Patrolling");
}

} // namespace
} // namespace Vantorel::Platform
