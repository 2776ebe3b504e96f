/*
 * Drives a state machine with scripted states and checks when it switches, which hooks run and in
 * what order, and how a state's end ends the machine. SetNextState names the state to go to and
 * Execute makes the switch, whereas SetState switches at once. The states write their hooks to a
 * shared log, while the machine and the fixture record event registrations and state changes. The
 * machine only borrows its states, so the tests also cover a state or a machine destroyed in the
 * middle of use.
 */
#include "decision/TaskFixtures.h"

#include "vantorel/decision/members/CognaraMemberState.h"
#include "vantorel/decision/members/CognaraMemberStateMachineState.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace Vantorel::Cognara {
namespace {

/// A state whose updates follow a script and that logs its state hooks.
class ScriptedState final : public CognaraMemberState {
public:
    // Keeps a pointer to the log, which must therefore outlive the state.
    ScriptedState(std::string name, std::vector<std::string>& log, std::deque<UpdateStatus> script)
        : name_(std::move(name))
        , log_(&log)
        , script_(std::move(script)) {}

    bool canLeave = true;
    int updates = 0;

    [[nodiscard]] const std::string& GetName() const override { return name_; }
    /// Like a decision that keeps running until finished: it may always be left once it ended.
    [[nodiscard]] bool CanGoToNextState() const override { return canLeave || IsEnd(); }

protected:
    UpdateStatus OnUpdate(float) override {
        ++updates;
        return script_.Next();
    }
    void ResetState() override { Note("reset"); }
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }

private:
    // Writes entries such as "walk.exit". States share one log, so it shows the order of hooks
    // across a switch.
    void Note(const char* hook) { log_->push_back(name_ + "." + hook); }

    std::string name_;
    std::vector<std::string>* log_;
    Testing::UpdateScript script_;
};

// Notes "+" when a state's events are registered and "-" when they are unregistered, which lets a
// test check that the old state is let go before the new one is taken.
class Machine final : public CognaraMemberStateMachineState<ScriptedState> {
public:
    [[nodiscard]] const std::string& GetName() const override { return name_; }
    [[nodiscard]] std::string GetAgentName() const override { return "agent"; }

    std::vector<std::string> registered;

protected:
    void OnRegisterStateEvents(ScriptedState& state) override { registered.push_back("+" + state.GetName()); }
    void OnUnregisterStateEvents(ScriptedState& state) override {
        registered.push_back("-" + state.GetName());
    }

private:
    std::string name_ = "machine";
};

// The order of the members matters: the log comes before the states that point to it, the states
// before the machine that borrows them, and the subscription last, so it is gone before the list
// its callback fills.
class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest()
        : subscription_(machine.StateChanged.Subscribe([this](ScriptedState* state) {
            changes.push_back(state == nullptr ? "none" : state->GetName());
        })) {}

    std::vector<std::string> log;
    ScriptedState walk{"walk", log, {UpdateStatus::Running}};
    ScriptedState eat{"eat", log, {UpdateStatus::Running}};
    Machine machine;
    std::vector<std::string> changes;

private:
    Platform::Subscription subscription_;
};

TEST_F(StateMachineTest, NamingADifferentStateAbortsTheRunningOneAndSwitchesAtTheNextUpdate) {
    machine.SetNextState(&walk);
    EXPECT_EQ(machine.Execute(0.1f), ExecuteStatus::Running);
    EXPECT_TRUE(walk.IsRunning());

    machine.SetNextState(&eat);
    EXPECT_TRUE(walk.IsEnd()) << "aborted and ended before the setter returns";
    EXPECT_EQ(walk.GetEndStatus(), EndStatus::Aborted);
    EXPECT_EQ(machine.GetState(), &walk);

    log.clear();
    machine.Execute(0.1f);
    // The old state is reset only after the new one has been entered, so its end status is still
    // there while both hooks run.
    EXPECT_EQ(log, (std::vector<std::string>{"walk.exit", "eat.enter", "walk.reset"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"walk", "eat"}));
    EXPECT_EQ(machine.registered, (std::vector<std::string>{"+walk", "-walk", "+eat"}));
    EXPECT_EQ(eat.updates, 1) << "the new state runs in the update that entered it";
    EXPECT_TRUE(walk.GetCurrentStatus() == Status::Start);
}

TEST_F(StateMachineTest, StateThatRefusesToLeaveKeepsRunningUntilItEnds) {
    ScriptedState work{"work", log, {UpdateStatus::Running, UpdateStatus::Success}};
    // Refuses to leave while running, so naming eat neither aborts work nor switches. Once work
    // has ended, CanGoToNextState answers true through IsEnd.
    work.canLeave = false;
    machine.SetNextState(&work);
    machine.Execute(0.1f);

    machine.SetNextState(&eat);
    EXPECT_TRUE(work.IsRunning());
    EXPECT_FALSE(machine.CanTransitionToNextState());

    EXPECT_EQ(machine.Execute(0.1f), ExecuteStatus::End) << "the state's Success ends the machine";
    EXPECT_EQ(machine.GetEndStatus(), EndStatus::Success);
    EXPECT_EQ(machine.GetState(), &work);

    // The end of work ended the machine before it could switch; this call starts the machine
    // again, enters eat and updates it at once.
    machine.Execute(0.1f);
    EXPECT_EQ(machine.GetState(), &eat);
    EXPECT_EQ(eat.updates, 1);
}

TEST_F(StateMachineTest, EndedStateWithNoNextStateIsNotRunAgain) {
    ScriptedState once{"once", log, {UpdateStatus::Failure}};
    machine.SetNextState(&once);
    EXPECT_EQ(machine.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(machine.GetEndStatus(), EndStatus::Failure);

    // The machine runs again but has nowhere to go, so it waits with Running and leaves the ended
    // state alone.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(machine.Execute(0.1f), ExecuteStatus::Running);
    }
    EXPECT_EQ(once.updates, 1);
}

TEST_F(StateMachineTest, NamingTheCurrentStateAgainReentersItOnceItEnded) {
    ScriptedState step{"step", log, {UpdateStatus::Running, UpdateStatus::Success, UpdateStatus::Running}};
    machine.SetNextState(&step);
    machine.Execute(0.1f);

    // Naming the running state again is remembered without disturbing it. Its Success ends the
    // machine in the next Execute, and the one after that exits and enters the same state, which
    // goes on to the third entry of its script.
    machine.SetNextState(&step);
    EXPECT_TRUE(step.IsRunning()) << "the same state is not aborted";
    machine.Execute(0.1f); // step succeeds; the machine ends with it
    log.clear();
    changes.clear();

    machine.Execute(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"step.exit", "step.enter"})) << "no reset of the same state";
    EXPECT_EQ(changes, (std::vector<std::string>{"step"}));
    EXPECT_TRUE(step.IsRunning());
}

// Naming null differs from naming nothing: it counts as a switch to no state and fails the
// machine, while a machine with no next state named simply waits.
TEST_F(StateMachineTest, NoneNamedAsNextStateFailsTheMachine) {
    machine.SetNextState(nullptr);
    EXPECT_EQ(machine.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(machine.GetEndStatus(), EndStatus::Failure);
    EXPECT_EQ(changes, (std::vector<std::string>{"none"})) << "every set raises, also to none";
}

TEST_F(StateMachineTest, SettingNoneFromAnEndedStateExitsAndResetsIt) {
    ScriptedState once{"once", log, {UpdateStatus::Success}};
    machine.SetState(&once);
    machine.Execute(0.1f);
    log.clear();

    // Exits and resets the ended state before returning, with no Execute needed.
    machine.SetState(nullptr);

    EXPECT_EQ(log, (std::vector<std::string>{"once.exit", "once.reset"}));
    EXPECT_EQ(changes.back(), "none");
}

TEST_F(StateMachineTest, MachineThatIsAStateDropsItsStatesWhenReset) {
    machine.SetNextState(&walk);
    machine.Execute(0.1f);
    // Leaves walk as the current state and eat as the next, so the reset has both to drop. It is
    // called through IState, the way an outer machine would see this one.
    machine.SetNextState(&eat);
    IState& asState = machine;

    asState.Reset();

    EXPECT_EQ(machine.GetState(), nullptr);
    EXPECT_EQ(machine.GetNextState(), nullptr);
    EXPECT_FALSE(machine.CanTransitionToNextState());
    EXPECT_EQ(changes.back(), "none");
}

TEST_F(StateMachineTest, MemberMachineReadsIsRuntimeFromItsIntelligence) {
    // The machine's own flag has no effect here; the answer comes from the intelligence set as
    // root and is false without one.
    machine.SetIsRuntime(true);
    EXPECT_FALSE(machine.IsRuntime()) << "without an intelligence";
    EXPECT_FALSE(machine.IsEditorOpening());

    Testing::FakeIntelligence intelligence;
    intelligence.runtime = true;
    machine.SetRootObject(&intelligence);
    EXPECT_TRUE(machine.IsRuntime());
}

TEST_F(StateMachineTest, MachineDestroyedFromItsStateChangedHandlerIsNotTouchedAgain) {
    auto owned = std::make_unique<Machine>();
    // Destroys the machine from inside Execute, as soon as walk becomes current. Execute must then
    // return without touching a member; walk belongs to the fixture and survives.
    auto subscription = owned->StateChanged.Subscribe([&owned](ScriptedState*) { owned.reset(); });
    owned->SetNextState(&walk);

    owned->Execute(0.1f);

    EXPECT_EQ(owned, nullptr);
}

TEST_F(StateMachineTest, StateDestroyedWhileCurrentReadsAsNone) {
    auto doomed = std::make_unique<ScriptedState>("doomed", log, std::deque{UpdateStatus::Running});
    machine.SetNextState(doomed.get());
    machine.Execute(0.1f);

    // The machine must notice the loss by itself: the current state then reads as null, leaving is
    // allowed and Execute waits.
    doomed.reset();

    EXPECT_EQ(machine.GetState(), nullptr);
    EXPECT_TRUE(machine.CanGoToNextState());
    EXPECT_EQ(machine.Execute(0.1f), ExecuteStatus::Running) << "waits for the next state";
}

} // namespace
} // namespace Vantorel::Cognara
