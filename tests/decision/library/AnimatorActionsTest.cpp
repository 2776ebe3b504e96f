// The library's actions on the agent's animation controller.
#include "LibraryFixture.h"

#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/decision/library/AnimatorActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara::Lib {
namespace {

using Testing::FakeAnimator;
using Testing::LibraryScene;

// Each test gets its own scene and agent from LibraryScene; this class adds only the animated
// variant of the agent.
class AnimatorActions : public LibraryScene {
protected:
    /// An agent whose controller sits on a child object, as a rigged model's does.
    FakeAnimator& MakeAnimatedAgent() {
        FakeAnimator* animator = nullptr;
        // MakeAgent runs this callback while the agent's object is still inactive, so the child
        // and its controller exist before the agent wakes. It also runs before MakeAgent returns,
        // which is why the captured pointer is set by the time it is dereferenced.
        MakeAgent({}, [&](Platform::SceneObject& object) {
            Platform::SceneObject& model = scene.CreateObject("Model", &object);
            animator = &model.AddComponent<FakeAnimator>();
        });
        return *animator;
    }
};

// Covers both forms of the reference: bound to a blackboard variable, and holding its own value.
TEST_F(AnimatorActions, WakingFillsAnEmptyReferenceWithTheAgentsController) {
    FakeAnimator& animator = MakeAnimatedAgent();
    auto variable = std::make_shared<Common::AnimatorVariable>();
    intelligence.blackboard.TryAddItem("Body", variable);

    SetTrigger bound;
    // Binding has to come before Prepare, because Prepare wakes the action and waking is what
    // fills the reference.
    intelligence.Bind(bound.animator, "Body");
    Prepare(bound);
    EXPECT_EQ(variable->GetValue().Get(), &animator); // written into the variable
    EXPECT_EQ(bound.GetAnimator(), &animator);

    SetTrigger unbound;
    Prepare(unbound);
    // With no variable behind it, the reference keeps the found controller as its own value.
    EXPECT_EQ(unbound.animator.GetValue().Get(), &animator);
}

TEST_F(AnimatorActions, SettersWriteTheNamedParameterAndSucceed) {
    FakeAnimator& animator = MakeAnimatedAgent();
    SetBool setBool;
    setBool.paramName = std::string("Running");
    setBool.value = true;
    SetFloat setFloat;
    setFloat.paramName = std::string("Speed");
    setFloat.value = 2.5f;
    SetInteger setInteger;
    setInteger.paramName = std::string("Combo");
    setInteger.value = 3;
    SetTrigger setTrigger;
    setTrigger.paramName = std::string("Jump");
    // A single step must finish each action, so the setters do their work at once and never report
    // "Running".
    for (ActionTask* action : std::vector<ActionTask*>{&setBool, &setFloat, &setInteger, &setTrigger}) {
        Prepare(*action);
        EXPECT_EQ(Step(*action), "Success");
    }
    // The fake returns false or 0 for a parameter nobody wrote, so the values expected here all
    // differ from those defaults and an omitted write fails.
    EXPECT_TRUE(animator.GetBool("Running"));
    EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("Combo"), 3);
    // The fake appends every trigger it receives, so comparing the whole list also rules out a
    // second firing.
    EXPECT_EQ(animator.triggers, std::vector<std::string>{"Jump"});
}

TEST_F(AnimatorActions, WithoutAControllerSettersFailAndTheWaitKeepsRunning) {
    MakeAgent();
    SetBool setBool;
    SetTrigger setTrigger;
    WaitUntilAnimationFinished wait;
    Prepare(setBool);
    Prepare(setTrigger);
    Prepare(wait);
    EXPECT_EQ(Step(setBool), "Failure");
    EXPECT_EQ(Step(setTrigger), "Failure");
    // Several steps show that the missing controller neither ends the wait at once nor after a
    // while.
    EXPECT_EQ(Run(wait, 3), (Outcomes{"Running", "Running", "Running"}));
}

TEST_F(AnimatorActions, WaitUntilAnimationFinishedNeedsTheNamedStatePastItsTime) {
    FakeAnimator& animator = MakeAnimatedAgent();
    WaitUntilAnimationFinished wait;
    wait.animationName = std::string("Attack");
    Prepare(wait);
    struct Case {
        const char* state;
        float normalizedTime;
        const char* outcome;
    };
    // The wait keeps its default end time. The cases place the limit above 0.5 and no higher than
    // 0.75, and 1.2 shows that a time beyond 1 counts as well.
    const Case cases[] = {
        {"Idle", 0.9f, "Running"},               // another state, however far it is
        {"Attack", 0.5f, "Running"},             // not far enough
        {"Base Layer.Attack", 0.75f, "Success"}, // the full path names it too
        {"Attack", 1.2f, "Success"},
        {"HeavyAttack", 0.9f, "Running"}, // a name that merely ends alike
    };
    // A state answers to its full path or to the last part alone. "Sub.Attack" is only a piece of
    // the path, so it does not match.
    EXPECT_TRUE(WaitUntilAnimationFinished::IsStateNamed("Base.Sub.Attack", "Base.Sub.Attack"));
    EXPECT_FALSE(WaitUntilAnimationFinished::IsStateNamed("Base.Sub.Attack", "Sub.Attack")); // neither form
    EXPECT_FALSE(WaitUntilAnimationFinished::IsStateNamed("", ""));                          // no name
    for (const Case& c : cases) {
        animator.state = {c.state, c.normalizedTime};
        EXPECT_EQ(Step(wait), c.outcome) << c.state << " at " << c.normalizedTime;
        // The same wait serves every case, and some cases leave it running. Aborting and ending it
        // lets the next case begin a new run.
        wait.Abort();
        wait.End();
    }
}

} // namespace
} // namespace Vantorel::Cognara::Lib
