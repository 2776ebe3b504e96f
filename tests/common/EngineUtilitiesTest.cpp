/*
 * Exercises the engine helpers inside small scenes whose time moves by explicit Step calls. A
 * Scene made on the stack becomes the current one, and Game, WorldTime and DebugUtils find it
 * without being handed a reference. FPSDisplay and TargetFollower are added as components and run
 * through those same steps, so their results can be worked out from the step length and the number
 * of steps.
 */
#include "vantorel/common/engine/DebugUtils.h"
#include "vantorel/common/engine/FPSDisplay.h"
#include "vantorel/common/engine/Game.h"
#include "vantorel/common/engine/Singleton.h"
#include "vantorel/common/engine/TargetFollower.h"
#include "vantorel/common/engine/WorldTime.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/TextLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

using Platform::Color;
using Platform::Scene;
using Platform::TextLabel;
using Platform::Vector3;

TEST(Singleton, GivesOneSharedInstance) {
    EXPECT_EQ(&Singleton<WorldTime>::Instance(), &WorldTime::Instance());
    EXPECT_EQ(&Game::Instance(), &Game::Instance());
}

TEST(Singleton, GameAndWorldTimeReadTheCurrentScenesClock) {
    EXPECT_FALSE(Game::Instance().IsPlaying()); // no scene
    Scene scene;
    EXPECT_TRUE(Game::Instance().IsPlaying());
    scene.GetTime().SetPlaying(false);
    EXPECT_FALSE(Game::Instance().IsPlaying());
    // Two steps of 0.25 at scale 2 give 2 x 0.25 x 2 = 1.0 of world time over two frames. The
    // clock advances although playing was switched off above.
    scene.GetTime().SetTimeScale(2.0f);
    scene.Step(0.25f);
    scene.Step(0.25f);
    const IWorldTime& clock = WorldTime::Instance();
    EXPECT_EQ(clock.GetFrame(), 2);
    EXPECT_FLOAT_EQ(clock.GetTime(), 1.0f);
}

TEST(DebugUtils, RaysAreCentredOnThePosition) {
    Scene scene;
    DebugUtils::DrawRay({0, 0, 0}, {0, 0, 1}, Color::Green(), 2.0f, 3.0f, false);
    DebugUtils::DrawPoint({1, 2, 3}, Color::Red(), 1.0f, 1.0f, true);
    const auto lines = scene.GetDebugLines().GetLines();
    // One line from DrawRay and three from DrawPoint, in call order. The ray has length 2, so it
    // reaches one unit either side of the position; its duration of 3, counted from time 0, gives
    // the expiry of 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].from, (Vector3{0, 0, 1}));
    EXPECT_EQ(lines[0].to, (Vector3{0, 0, -1}));
    EXPECT_EQ(lines[0].color, Color::Green());
    EXPECT_FLOAT_EQ(lines[0].expiresAt, 3.0f);
    EXPECT_FALSE(lines[0].depthTest);
    // Up, right, forward, each half a unit either side.
    EXPECT_EQ(lines[1].from, (Vector3{1, 2.5f, 3}));
    EXPECT_EQ(lines[1].to, (Vector3{1, 1.5f, 3}));
    EXPECT_EQ(lines[2].from, (Vector3{1.5f, 2, 3}));
    EXPECT_EQ(lines[2].to, (Vector3{0.5f, 2, 3}));
    EXPECT_EQ(lines[3].from, (Vector3{1, 2, 3.5f}));
    EXPECT_EQ(lines[3].to, (Vector3{1, 2, 2.5f}));
    EXPECT_TRUE(lines[3].depthTest);
    EXPECT_EQ(lines[3].color, Color::Red());
}

TEST(FPSDisplay, SmoothsTheRealFrameTimeFromZero) {
    Scene scene;
    scene.GetTime().SetTimeScale(0.5f); // the display reads real time
    Platform::SceneObject& object = scene.CreateObject("Stats");
    const TextLabel& label = object.AddComponent<TextLabel>();
    object.AddComponent<FPSDisplay>();
    scene.Step(0.02f);
    // Smoothing starts at zero and the first frame counts for a tenth: 20 ms x 0.1 = 2.0 ms, which
    // is 1000 / 2 = 500 fps. After the 300 frames below the start value has faded and the real 20
    // ms remains.
    EXPECT_EQ(label.GetText(), "2.0 ms (500 fps)");
    for (int frame = 0; frame < 300; ++frame) {
        scene.Step(0.02f);
    }
    EXPECT_EQ(label.GetText(), "20.0 ms (50 fps)");
}

TEST(FPSDisplay, WithoutALabelWarnsOnceAndStops) {
    // Declared before the sink, whose callback writes to it by reference, so it outlives the sink.
    std::vector<std::string> warnings;
    Platform::ScopedLogSink sink(
        [&](const Platform::LogEntry& entry) { warnings.emplace_back(entry.message); });
    Scene scene;
    FPSDisplay& display = scene.CreateObject("Stats").AddComponent<FPSDisplay>();
    scene.Step(0.02f);
    scene.Step(0.02f);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "FPSCounter: No TextLabel component found. Please assign one in the inspector."}));
    EXPECT_FALSE(display.IsEnabled());
    // A label added later is never picked up: the display looked once, at start.
    display.GetSceneObject().AddComponent<TextLabel>();
    display.SetEnabled(true);
    scene.Step(0.02f);
    EXPECT_EQ(display.GetComponent<TextLabel>()->GetText(), "");
}

// Moves its object in Update, before any follower's late update.
class Mover final : public Platform::Component {
protected:
    void Update() override { GetTransform().SetPosition(GetTransform().GetPosition() + Vector3{1, 0, 0}); }
};

TEST(TargetFollower, TakesTheTargetsPositionAfterItMoved) {
    Scene scene;
    Platform::SceneObject& target = scene.CreateObject("Target");
    target.AddComponent<Mover>();
    Platform::SceneObject& label = scene.CreateObject("Label");
    TargetFollower& follower = label.AddComponent<TargetFollower>();
    label.GetTransform().SetRotation(Platform::Quaternion::Euler(0, 45, 0));
    const Platform::Quaternion rotation = label.GetTransform().GetRotation();

    scene.Step(0.1f);
    EXPECT_EQ(label.GetTransform().GetPosition(), (Vector3{})); // no target yet
    follower.FollowTarget(&target.GetTransform());
    scene.Step(0.1f);
    // The target moves one unit per step and is at 2 after the second. A follower that read before
    // the move would give 1, so this shows that it copies the position later in the same frame.
    EXPECT_EQ(label.GetTransform().GetPosition(), (Vector3{2, 0, 0}));
    EXPECT_EQ(label.GetTransform().GetRotation(), rotation);

    // The reference named target dangles from here on. The follower was given this transform, and
    // has to notice that it is gone and stay where it was.
    scene.DestroyImmediate(target);
    scene.Step(0.1f);
    EXPECT_EQ(label.GetTransform().GetPosition(), (Vector3{2, 0, 0}));
}

} // namespace
} // namespace Vantorel::Common
