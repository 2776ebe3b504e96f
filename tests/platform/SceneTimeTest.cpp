/*
 * Drives a scene frame by frame to check its clock, its fixed steps and the routines that
 * components run. StepCounter records the delta times it sees, while Runner writes routine
 * progress and update callbacks into one list, so their relative order can be compared. A routine
 * runs to its first wait inside StartRoutine and is resumed by later calls to Scene::Step, between
 * Update and LateUpdate. The remaining tests cover what ends a routine: stopping it, deactivation,
 * destruction or an exception.
 */
#include "platform/SceneProbe.h"

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Routine.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Platform {
namespace {

using Testing::LogCapture;
using Lines = std::vector<std::string>;

class StepCounter final : public Component {
public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;
    // Negative until the first Update, so an update that never ran cannot pass for one with a
    // delta of zero.
    float updateDelta = -1.0f;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltas.push_back(GetScene().GetTime().GetDeltaTime());
    }
    void Update() override { updateDelta = Time::Current().GetDeltaTime(); }
};

// One row of the table below. The frame length is in real seconds before scaling, and
// expectedSteps is the total over all frames of the row.
struct FixedCase {
    const char* name;
    float fixedStep;
    float timeScale;
    float frame;
    int frames;
    int expectedSteps;
};

TEST(SceneTime, FixedStepsPerFrame) {
    // In the first row, 0.05 s holds two steps of 0.02 and leaves 0.01; the second frame makes
    // that 0.06 and takes three, 5 in all. In the capped row, 0.5 s would hold 25 steps but only 8
    // run. In the last row, 0.125 s at double speed is exactly one step of 0.25 per frame.
    const FixedCase cases[] = {
        {"whole steps accumulate across frames", 0.02f, 1.0f, 0.05f, 2, 5},
        {"rounding does not lose a step", 0.02f, 1.0f, 0.02f, 3, 3},
        {"sixty frames a second", 0.02f, 1.0f, 1.0f / 60.0f, 60, 50},
        {"a long frame is capped at 8 steps", 0.02f, 1.0f, 0.5f, 1, 8},
        {"and the dropped steps are not made up later", 0.02f, 1.0f, 0.5f, 2, 16},
        {"a paused game takes no steps", 0.02f, 0.0f, 0.1f, 5, 0},
        {"double speed doubles them", 0.25f, 2.0f, 0.125f, 4, 4},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row, because time left over from one row would otherwise count
        // towards the next.
        Scene scene;
        scene.GetTime().SetFixedDeltaTime(c.fixedStep);
        scene.GetTime().SetTimeScale(c.timeScale);
        StepCounter& counter = scene.CreateObject("Clock").AddComponent<StepCounter>();
        for (int i = 0; i < c.frames; ++i) {
            scene.Step(c.frame);
        }
        EXPECT_EQ(counter.fixedSteps, c.expectedSteps);
    }
}

TEST(SceneTime, DeltaTimeIsTheFixedStepInsideFixedUpdates) {
    Scene scene;
    scene.GetTime().SetTimeScale(0.5f);
    StepCounter& counter = scene.CreateObject("Clock").AddComponent<StepCounter>();
    scene.Step(0.1f);
    // 0.1 s at half speed is 0.05 s of game time: two steps of 0.02 with 0.01 left over. Update
    // then sees the whole scaled frame of 0.05, not the fixed step.
    EXPECT_EQ(counter.fixedDeltas, (std::vector<float>{0.02f, 0.02f}));
    EXPECT_FLOAT_EQ(counter.updateDelta, 0.05f);
}

TEST(SceneTime, ClockAdvancesScaledAndUnscaled) {
    Scene scene;
    Time& time = scene.GetTime();
    EXPECT_EQ(&Time::Current(), &time);
    EXPECT_TRUE(time.IsPlaying());
    scene.Step(0.5f);
    time.SetTimeScale(0.5f);
    scene.Step(0.5f);
    EXPECT_EQ(time.GetFrameCount(), 2);
    // One frame at full speed and one at half speed give 0.5 + 0.25 = 0.75 scaled, against 1.0
    // unscaled.
    EXPECT_FLOAT_EQ(time.GetTime(), 0.75f);
    EXPECT_FLOAT_EQ(time.GetUnscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(time.GetUnscaledDeltaTime(), 0.5f);
    EXPECT_THROW(time.SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(time.SetFixedDeltaTime(0.0f), std::invalid_argument);
    EXPECT_THROW(time.SetMaxFixedStepsPerFrame(0), std::invalid_argument);
}

TEST(SceneTime, WithoutASceneTheClockIsIdle) {
    // Relies on the scenes of other tests being gone, each being a local variable. Time::Current
    // still returns a clock that can be read.
    ASSERT_EQ(Scene::Current(), nullptr);
    EXPECT_FALSE(Time::Current().IsPlaying());
    EXPECT_EQ(Time::Current().GetFrameCount(), 0);
}

// A component whose routines write into a shared list.
class Runner final : public Component {
public:
    // Keeps only a pointer, so the list has to outlive the component. The tests declare it before
    // the scene, which means it is destroyed after it.
    explicit Runner(Lines& out)
        : out_(&out) {}

    // The tag is taken by value so that it lives in the coroutine frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Wait(std::string tag, float seconds) {
        out_->push_back(tag + " begins");
        co_await WaitForSeconds{seconds};
        out_->push_back(tag + " ends");
    }
    // Writes before it waits, so the first entry appears on starting and a last resumption only
    // leaves the loop, writing nothing.
    Routine Tick(std::string tag, int times) {
        for (int i = 0; i < times; ++i) {
            out_->push_back(tag + " " + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Routine Fail() {
        co_await NextFrame{};
        throw std::runtime_error("lost the path");
    }
    Routine DestroyOwnObject() {
        co_await NextFrame{};
        GetScene().DestroyImmediate(GetSceneObject());
        out_->push_back("still running after the object went");
        co_await NextFrame{};
        out_->push_back("never");
    }

protected:
    void Update() override { out_->push_back("Update"); }
    void LateUpdate() override { out_->push_back("LateUpdate"); }

private:
    Lines* out_;
};

TEST(SceneRoutines, RunToTheFirstWaitAtOnceThenBetweenUpdateAndLateUpdate) {
    Lines out;
    Scene scene;
    Runner& runner = scene.CreateObject("A").AddComponent<Runner>(out);
    runner.StartRoutine(runner.Tick("tick", 2));
    EXPECT_EQ(out, (Lines{"tick 0"}));
    scene.Step(0.1f);
    scene.Step(0.1f);
    // The second frame resumes the routine just to let it finish, hence no entry between its
    // Update and LateUpdate.
    EXPECT_EQ(out, (Lines{"tick 0", "Update", "tick 1", "LateUpdate", "Update", "LateUpdate"}));
}

TEST(SceneRoutines, WaitForSecondsCountsScaledTime) {
    Lines out;
    Scene scene;
    scene.GetTime().SetTimeScale(0.5f);
    Runner& runner = scene.CreateObject("A").AddComponent<Runner>(out);
    runner.StartRoutine(runner.Wait("wait", 1.0f));
    out.clear();
    int frames = 0;
    // The limit of 100 frames turns a wait that never ends into a failed check instead of a hang.
    while (std::find(out.begin(), out.end(), "wait ends") == out.end() && frames < 100) {
        scene.Step(0.25f);
        ++frames;
    }
    EXPECT_EQ(frames, 8); // 1 s of game time at half speed, in frames of 0.25 s
    scene.GetTime().SetTimeScale(0.0f);
    runner.StartRoutine(runner.Wait("paused", 0.0f)); // zero still waits for the next frame
    EXPECT_EQ(out.back(), "paused begins");
    out.clear();
    scene.Step(0.25f);
    EXPECT_EQ(out, (Lines{"Update", "paused ends", "LateUpdate"}));
}

TEST(SceneRoutines, StopByNameHandleOrAll) {
    Lines out;
    Scene scene;
    Runner& runner = scene.CreateObject("A").AddComponent<Runner>(out);
    Runner& other = scene.CreateObject("B").AddComponent<Runner>(out);
    runner.StartRoutine("patrol", runner.Wait("patrol 1", 1.0f));
    runner.StartRoutine("patrol", runner.Wait("patrol 2", 1.0f));
    const RoutineHandle alarm = runner.StartRoutine("alarm", runner.Wait("alarm", 1.0f));
    runner.StartRoutine(runner.Wait("unnamed", 1.0f));
    other.StartRoutine("patrol", other.Wait("other patrol", 1.0f));
    out.clear();

    runner.StopRoutine("patrol"); // both of this component, not the other's
    runner.StopRoutine(alarm);
    other.StopRoutine(alarm); // a handle of another component stops nothing here
    scene.Step(1.0f);
    // The unnamed routine and the other component's patrol survive the three stop calls, and a
    // single frame of 1 s completes their waits. Both components get Update before either routine
    // resumes.
    EXPECT_EQ(out,
              (Lines{"Update", "Update", "unnamed ends", "other patrol ends", "LateUpdate", "LateUpdate"}));

    runner.StartRoutine("patrol", runner.Wait("patrol 3", 1.0f));
    runner.StopAllRoutines();
    out.clear();
    scene.Step(1.0f);
    EXPECT_EQ(out, (Lines{"Update", "Update", "LateUpdate", "LateUpdate"}));
}

TEST(SceneRoutines, EndWithDeactivationAndDestruction) {
    Lines out;
    LogCapture log;
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    Runner& ra = a.AddComponent<Runner>(out);
    Runner& rb = b.AddComponent<Runner>(out);
    ra.StartRoutine(ra.Wait("a", 0.0f));
    rb.StartRoutine(rb.Wait("b", 0.0f));
    a.SetActive(false);
    scene.Destroy(b);
    // Activating the object again does not bring back the routine that deactivation ended.
    a.SetActive(true);
    out.clear();
    scene.Step(0.1f);
    EXPECT_EQ(out, (Lines{"Update", "LateUpdate"})); // neither routine goes on; B is marked and gets nothing

    a.SetActive(false);
    // The refused routine returns an invalid handle and its body never runs, so "refused begins"
    // is missing from the list as well.
    EXPECT_FALSE(ra.StartRoutine(ra.Wait("refused", 0.0f)).IsValid());
    EXPECT_EQ(log.entries,
              (Lines{"error: A: a routine was not started: the object is inactive or being destroyed"}));
    EXPECT_EQ(out.back(), "LateUpdate");
}

TEST(SceneRoutines, DisablingTheComponentAloneKeepsThemRunning) {
    Lines out;
    Scene scene;
    Runner& runner = scene.CreateObject("A").AddComponent<Runner>(out);
    runner.StartRoutine(runner.Tick("tick", 3));
    runner.SetEnabled(false);
    scene.Step(0.1f);
    // The disabled component gets no Update or LateUpdate, yet its routine still advances by one
    // entry in the frame.
    EXPECT_EQ(out, (Lines{"tick 0", "tick 1"}));
}

TEST(SceneRoutines, AThrowingRoutineIsLoggedAndEnds) {
    Lines out;
    LogCapture log;
    Scene scene;
    Runner& runner = scene.CreateObject("Guard").AddComponent<Runner>(out);
    runner.StartRoutine("chase", runner.Fail());
    runner.StartRoutine(runner.Tick("tick", 3));
    scene.Step(0.1f);
    scene.Step(0.1f);
    // One entry after two frames shows that the failed routine is not resumed. The other routine,
    // started after it, still reaches "tick 2" in the second frame.
    EXPECT_EQ(log.entries, (Lines{"exception: Guard: routine chase: lost the path"}));
    EXPECT_EQ(std::count(out.begin(), out.end(), "tick 2"), 1);
}

TEST(SceneRoutines, ARoutineMayDestroyItsOwnObject) {
    Lines out;
    Scene scene;
    SceneObject& object = scene.CreateObject("A");
    Handle<SceneObject> handle(&object);
    Runner& runner = object.AddComponent<Runner>(out);
    runner.StartRoutine(runner.DestroyOwnObject());
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_FALSE(handle);
    // There is no LateUpdate, as the object went between the two callbacks of the first frame. The
    // routine carried on to its next wait, and the second frame did not resume it.
    EXPECT_EQ(out, (Lines{"Update", "still running after the object went"}));
}

// A routine that was made but never started frees its frame; one started on a component that the
// scene outlives is freed with the scene. Both show under the leak checker.
TEST(SceneRoutines, UnstartedAndUnfinishedRoutinesAreFreed) {
    Lines out;
    Scene scene;
    Runner& runner = scene.CreateObject("A").AddComponent<Runner>(out);
    { Routine unstarted = runner.Wait("never", 1.0f); }
    runner.StartRoutine(runner.Wait("forever", 1e9f));
    // No "never begins" here: making a routine does not run its body, only starting it does.
    EXPECT_EQ(out, (Lines{"forever begins"}));
}

} // namespace
} // namespace Vantorel::Platform
