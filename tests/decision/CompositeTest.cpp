/*
 * Checks how composite tasks step, end and abort their children, and how they bear changes to the
 * tree while it runs. Most tests build a small tree of scripted children, call Execute once per
 * simulated frame, and then compare update counts, end states or the shared log. The later tests
 * change or destroy the tree from inside a running leaf, through a status handler or a HookedTask.
 * Children belong to their parent, so the references the tests keep are valid only while the tree,
 * or a returned pointer, still holds the child.
 */
#include "decision/TaskFixtures.h"

#include "vantorel/decision/tasks/Parallel.h"
#include "vantorel/decision/tasks/Repeater.h"
#include "vantorel/decision/tasks/Sequencer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

using Testing::ScriptedTask;
using enum UpdateStatus;

class CompositeTest : public ::testing::Test {
protected:
    /// Adds a scripted child and returns it, still owned by the composite.
    ScriptedTask& Add(Composite& composite, const char* name, std::deque<UpdateStatus> script) {
        auto child = std::make_unique<ScriptedTask>(name, log, std::move(script));
        // Taken before the move, which hands over the pointer but leaves the task where it is. The
        // reference dangles once the composite drops the child.
        ScriptedTask& added = *child;
        composite.AddChild(std::move(child));
        return added;
    }

    // Shared by all scripted children of a test, so its order shows how their events interleave.
    // As a fixture member it outlives the trees that the test bodies build.
    std::vector<std::string> log;
};

/// A leaf that runs on for ever and calls `onUpdate`, when set, in each update.
class HookedTask final : public Task {
public:
    std::function<void()> onUpdate;

protected:
    UpdateStatus OnUpdate(float /*deltaTime*/) override {
        if (onUpdate) {
            onUpdate();
        }
        // Reads no member after the hook, which may have destroyed this very task, as the last
        // test does.
        return Running;
    }
};

// A child that succeeds uses up the whole step, even if it needs a single update. Three such
// children therefore take three steps, and the first two report Running.
TEST_F(CompositeTest, SequencerRunsOneChildPerFrame) {
    Sequencer sequencer;
    Add(sequencer, "a", {Success});
    Add(sequencer, "b", {Success});
    Add(sequencer, "c", {Success});

    EXPECT_EQ(sequencer.Execute(0.1f), ExecuteStatus::Running);
    EXPECT_EQ(sequencer.Execute(0.1f), ExecuteStatus::Running);
    EXPECT_EQ(sequencer.Execute(0.1f), ExecuteStatus::End);

    EXPECT_EQ(sequencer.GetEndStatus(), EndStatus::Success);
    EXPECT_EQ(log.front(), "a.start");
    EXPECT_EQ(log.back(), "c.end");
}

TEST_F(CompositeTest, SequencerTreatsAnAbortedChildAsSucceededAndStopsAtAFailure) {
    Sequencer aborted;
    Add(aborted, "a", {Success});
    ScriptedTask& b = Add(aborted, "b", {Running});
    ScriptedTask& c = Add(aborted, "c", {Running});
    aborted.Execute(0.1f);
    aborted.Execute(0.1f); // b runs
    b.Abort();
    // This step just takes note of the abort: the index goes from 1 to 2, but c does not run yet.
    // That is why c has one update, not two, after the fourth step.
    EXPECT_EQ(aborted.Execute(0.1f), ExecuteStatus::Running);
    EXPECT_EQ(aborted.GetCurrentIndex(), 2u);
    aborted.Execute(0.1f);
    EXPECT_EQ(c.updates, 1);

    Sequencer failing;
    Add(failing, "x", {Failure});
    ScriptedTask& y = Add(failing, "y", {Success});
    // The failure ends the sequence in the same step, so y is never started.
    EXPECT_EQ(failing.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(failing.GetEndStatus(), EndStatus::Failure);
    EXPECT_EQ(y.updates, 0);
}

TEST_F(CompositeTest, EmptyCompositesAndARepeaterWithoutChildFailAtOnce) {
    Sequencer sequencer;
    Parallel parallel;
    ParallelComplete complete;
    Repeater repeater;
    // With no children there is nothing that could fail, yet the rule is failure, not success, and
    // it comes in the first step rather than after a Running one.
    for (BaseTask* task : std::initializer_list<BaseTask*>{&sequencer, &parallel, &complete, &repeater}) {
        EXPECT_EQ(task->Execute(0.1f), ExecuteStatus::End);
        EXPECT_EQ(task->GetEndStatus(), EndStatus::Failure);
    }
}

TEST_F(CompositeTest, ParallelDoesNotRunAChildThatEndedInThisRun) {
    Parallel parallel;
    ScriptedTask& running = Add(parallel, "a", {Running});
    ScriptedTask& done = Add(parallel, "b", {Success});

    EXPECT_EQ(parallel.Execute(0.1f), ExecuteStatus::Running);
    EXPECT_EQ(parallel.Execute(0.1f), ExecuteStatus::Running);

    EXPECT_EQ(running.updates, 2);
    // The parallel remembers that b ended and leaves it out of the second step; running it again
    // would give 2 here.
    EXPECT_EQ(done.updates, 1);
}

TEST_F(CompositeTest, ParallelFailureAbortsTheRunningChildrenAndSkipsTheRest) {
    Parallel parallel;
    // The third entry is never reached, since b fails in the second step, after a has returned
    // Running for the second time.
    ScriptedTask& running = Add(parallel, "a", {Running, Running, Failure});
    Add(parallel, "b", {Running, Failure});
    ScriptedTask& later = Add(parallel, "c", {Running});
    parallel.Execute(0.1f);
    // Drops the entries of the first step, in which all three children started and ran, so that
    // the list below holds the failing step alone.
    log.clear();

    EXPECT_EQ(parallel.Execute(0.1f), ExecuteStatus::End);

    EXPECT_EQ(parallel.GetEndStatus(), EndStatus::Failure);
    EXPECT_EQ(later.updates, 1) << "the walk stops at the failed child";
    EXPECT_EQ(running.GetEndStatus(), EndStatus::Aborted);
    EXPECT_EQ(later.GetEndStatus(), EndStatus::Aborted);
    // The failed child ends first. Then all children still running are aborted in child order, and
    // only after that are they ended, again in child order.
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "b.update", "b.end", "a.abort", "c.abort", "a.end",
                                             "c.end"}));
}

TEST_F(CompositeTest, ParallelSucceedsOnceEveryChildEndedWithSuccessOrAborted) {
    Parallel parallel;
    ScriptedTask& a = Add(parallel, "a", {Running});
    Add(parallel, "b", {Running, Success});
    parallel.Execute(0.1f);
    // Left alone, a would run for ever and the parallel with it. Aborted between two steps, it
    // counts as finished, and b's Success in the next step completes the set.
    a.Abort();

    EXPECT_EQ(parallel.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(parallel.GetEndStatus(), EndStatus::Success);
}

TEST_F(CompositeTest, ParallelCompleteEndsWithTheFirstChildThatEnds) {
    ParallelComplete complete;
    ScriptedTask& running = Add(complete, "a", {Running});
    Add(complete, "b", {Success});

    // a is updated first and returns Running; b then succeeds, and its result becomes the result
    // of the composite.
    EXPECT_EQ(complete.Execute(0.1f), ExecuteStatus::End);

    EXPECT_EQ(complete.GetEndStatus(), EndStatus::Success);
    EXPECT_EQ(running.GetEndStatus(), EndStatus::Aborted) << "aborted by the composite, ended by its end";
    EXPECT_TRUE(running.IsEnd());
}

TEST_F(CompositeTest, ChildInsertedIntoARunningParallelRunsNextUpdateAndEntriesStayWithTheirChildren) {
    Parallel parallel;
    ScriptedTask& running = Add(parallel, "a", {Running});
    ScriptedTask& done = Add(parallel, "b", {Success});
    parallel.Execute(0.1f);

    auto inserted = std::make_unique<ScriptedTask>("new", log, std::deque{Running});
    ScriptedTask& newChild = *inserted;
    // The order is now new, a, b, and the status entries have to shift along. If they stayed in
    // place, b's End at index 1 would fall to a: a would be skipped and b run again.
    parallel.AddChild(0, std::move(inserted));
    parallel.Execute(0.1f);

    EXPECT_EQ(newChild.updates, 1);
    EXPECT_EQ(running.updates, 2);
    EXPECT_EQ(done.updates, 1);
    EXPECT_EQ(parallel.GetChildrenStatus()[2], ExecuteStatus::End);

    // The order becomes b, new, a, with b's End moving along to index 0.
    parallel.MoveChild(2, 0);
    EXPECT_EQ(parallel.GetChildrenStatus()[0], ExecuteStatus::End);
    // The returned pointer is dropped, which destroys the child, so `done` must not be used after
    // this.
    parallel.RemoveChild(&done);
    EXPECT_EQ(parallel.GetChildrenStatus().size(), 2u);
}

TEST_F(CompositeTest, ArgumentErrors) {
    Sequencer sequencer;
    Add(sequencer, "a", {Running});

    // With one child, index 2 lies past the end for an insertion, and a move to index 1 has no
    // child's place to go to. Both throw before anything changes, as the count shows.
    EXPECT_THROW(sequencer.AddChild(2, std::make_unique<ScriptedTask>("x", log)), std::out_of_range);
    EXPECT_THROW(sequencer.MoveChild(0, 1), std::out_of_range);
    EXPECT_EQ(sequencer.GetChildCount(), 1u);

    // A null child is ignored rather than reported as an error, and removing a task that is not a
    // child returns null.
    sequencer.AddChild(nullptr);
    ScriptedTask stranger("s", log);
    EXPECT_EQ(sequencer.RemoveChild(&stranger), nullptr);
    EXPECT_EQ(sequencer.GetChildCount(), 1u);
}

TEST_F(CompositeTest, UnknownChildOutcomeIsAnOutOfRangeErrorThatLeavesTheCompositeRunning) {
    // A child reset by its own handler on Success comes back from Execute in Start.
    auto resettingChild = [this](Composite& composite) {
        ScriptedTask& child = Add(composite, "a", {Running, Success});
        // The subscription is returned so that the caller can hold it for as long as the handler
        // is needed.
        return child.StatusChanged.Subscribe([&child](Status status) {
            if (status == Status::Success) {
                child.ResetTask();
            }
        });
    };
    Sequencer sequencer;
    auto sequencerSubscription = resettingChild(sequencer);
    // This leaf succeeds in its first update, so the very first step throws; the sequencer's child
    // runs once before and throws in the second.
    Repeater leafRepeater(2);
    auto leaf = std::make_unique<ScriptedTask>("leaf", log, std::deque{Success});
    ScriptedTask& leafRef = *leaf;
    leafRepeater.SetChild(std::move(leaf));
    auto leafSubscription = leafRef.StatusChanged.Subscribe([&leafRef](Status status) {
        if (status == Status::Success) {
            leafRef.ResetTask();
        }
    });

    sequencer.Execute(0.1f);
    EXPECT_THROW(sequencer.Execute(0.1f), std::out_of_range);
    EXPECT_TRUE(sequencer.IsRunning());
    EXPECT_THROW(leafRepeater.Execute(0.1f), std::out_of_range);
    EXPECT_TRUE(leafRepeater.IsRunning());

    // Parallel-complete knows no child that ended aborted.
    ParallelComplete complete;
    ScriptedTask& aborted = Add(complete, "b", {Running});
    complete.Execute(0.1f);
    aborted.Abort();
    // Sequencer and Parallel take an aborted child as a success; here the same outcome is an
    // error.
    EXPECT_THROW(complete.Execute(0.1f), std::out_of_range);
    EXPECT_TRUE(complete.IsRunning());
}

TEST_F(CompositeTest, WakeRunsChildrenFirstAndOnlyOnce) {
    class WakingSequencer final : public Composite {
    public:
        explicit WakingSequencer(std::vector<std::string>& log)
            : log_(&log) {}

    protected:
        UpdateStatus OnUpdate(float) override { return Running; }
        // Does not wake the children itself. Their entries come first in the log because the base
        // class wakes them before it calls this hook.
        void OnWake() override { log_->push_back("composite.wake"); }

    private:
        std::vector<std::string>* log_;
    };
    Repeater root;
    auto composite = std::make_unique<WakingSequencer>(log);
    Add(*composite, "a", {Running});
    Add(*composite, "b", {Running});
    root.SetChild(std::move(composite));

    root.Wake();
    // Adds nothing: the log below has three entries, not six.
    root.Wake();

    EXPECT_EQ(log, (std::vector<std::string>{"a.wake", "b.wake", "composite.wake"}));
    EXPECT_TRUE(root.IsAwakened());
}

TEST_F(CompositeTest, IntelligenceAndContextReachEveryNodeAndDetachedChildrenLoseThem) {
    Testing::FakeIntelligence intelligence;
    Repeater root;
    auto sequencer = std::make_unique<Sequencer>();
    ScriptedTask& a = Add(*sequencer, "a", {Running});
    // Kept because the unique_ptr is empty after the move into the root.
    Sequencer& middle = *sequencer;
    root.SetChild(std::move(sequencer));

    root.SetRootObject(&intelligence);
    EXPECT_EQ(a.GetIntelligence(), &intelligence);
    ScriptedTask& late = Add(middle, "late", {Running});
    EXPECT_EQ(late.GetIntelligence(), &intelligence) << "a child added later gets it too";

    DecisionContext context;
    context.score = 0.5f;
    root.SetContext(context);
    // The context was set on the root, two levels above this leaf.
    EXPECT_EQ(a.GetContext().score, 0.5f);

    // Holding the returned pointer keeps the child alive, so it can still be asked for its cleared
    // intelligence and parent.
    std::unique_ptr<Task> removed = middle.RemoveChild(&a);
    EXPECT_EQ(removed->GetIntelligence(), nullptr);
    EXPECT_EQ(removed->GetParent(), nullptr);

    root.SetRootObject(nullptr);
    EXPECT_EQ(late.GetIntelligence(), nullptr);

    // Ownership of the replaced child comes back to the caller; from here `middle` lives through
    // `old` alone.
    std::unique_ptr<Task> old = root.SetChild(std::make_unique<Sequencer>());
    EXPECT_EQ(old.get(), &middle);
    EXPECT_EQ(middle.GetParent(), nullptr);
    Task* current = root.GetChild();
    // Wraps a pointer that the root already owns. SetChild has to let go of it without deleting
    // it, or the root would be left with a destroyed child.
    EXPECT_EQ(root.SetChild(std::unique_ptr<Task>(current)), nullptr) << "the current child again: nothing";
    EXPECT_EQ(root.GetChild(), current);
}

TEST_F(CompositeTest, ChildRemovedAndDestroyedWhileItRunsStopsTheWalkSafely) {
    for (const bool parallelKind : {false, true}) {
        SCOPED_TRACE(parallelKind ? "parallel" : "sequencer");
        std::unique_ptr<Composite> composite;
        if (parallelKind) {
            composite = std::make_unique<Parallel>();
        } else {
            composite = std::make_unique<Sequencer>();
        }
        ScriptedTask& doomed = Add(*composite, "a", {Running, Success});
        ScriptedTask& next = Add(*composite, "b", {Running});
        auto subscription = doomed.StatusChanged.Subscribe([&composite, &doomed](Status status) {
            if (status == Status::Success) {
                composite->RemoveChild(&doomed); // dropped at once: destroyed inside its own Execute
            }
        });
        composite->Execute(0.1f);
        // Differs by kind: after the first step the sequencer has not reached b, giving 0, while
        // the parallel has run it once.
        const int nextUpdates = next.updates;

        // The child succeeds and vanishes within this step. The composite still has b to run, so
        // it must report Running, not an end.
        EXPECT_EQ(composite->Execute(0.1f), ExecuteStatus::Running);
        EXPECT_EQ(composite->GetChildCount(), 1u);
        EXPECT_EQ(composite->Execute(0.1f), ExecuteStatus::Running);
        // Only growth is checked, since the two kinds need not have run b equally often by now.
        EXPECT_GT(next.updates, nextUpdates);
    }
}

// The handler destroys the repeater, the parallel and the leaf while the Execute of each is still
// on the call stack. On the way back, none of them may read its own members.
TEST_F(CompositeTest, TreeDestroyedFromALeafHandlerIsNotTouchedAgain) {
    auto root = std::make_unique<Repeater>();
    auto parallel = std::make_unique<Parallel>();
    ScriptedTask& leaf = Add(*parallel, "a", {Success});
    Add(*parallel, "b", {Running});
    root->SetChild(std::move(parallel));
    auto subscription = leaf.StatusChanged.Subscribe([&root](Status status) {
        if (status == Status::Success) {
            root.reset();
        }
    });

    root->Execute(0.1f);

    EXPECT_EQ(root, nullptr);
}

// A running tree steps its running leaf straight along the chain of running children; these check
// that it behaves as the nested updates do.

TEST_F(CompositeTest, ATreeDeeperThanOneWalkStepsItsLeafOncePerStepAndEndsEveryLevelInOneStep) {
    constexpr int Levels = 20;
    std::vector<Sequencer*> sequencers;
    auto root = std::make_unique<Sequencer>();
    sequencers.push_back(root.get());
    for (int level = 1; level < Levels; ++level) {
        auto inner = std::make_unique<Sequencer>();
        sequencers.push_back(inner.get());
        // Each sequencer goes under the one before it, so level 1 lands in the root at index 0.
        // The plain pointers stay valid because the root owns the whole chain.
        sequencers[static_cast<std::size_t>(level) - 1]->AddChild(std::move(inner));
    }
    ScriptedTask& leaf = Add(*sequencers.back(), "leaf", {Running, Running, Running, Success});

    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(root->Execute(0.1f), ExecuteStatus::Running);
    }
    // The leaf's fourth update succeeds, and that result has to climb through all 20 sequencers
    // within this one step, not one level per step.
    EXPECT_EQ(root->Execute(0.1f), ExecuteStatus::End);

    EXPECT_EQ(leaf.updates, 4);
    const std::vector<std::string> expected{"leaf.start",  "leaf.update", "leaf.update",
                                            "leaf.update", "leaf.update", "leaf.end"};
    EXPECT_EQ(log, expected);
    for (const Sequencer* sequencer : sequencers) {
        EXPECT_TRUE(sequencer->IsEnd());
        EXPECT_EQ(sequencer->GetEndStatus(), EndStatus::Success);
    }
}

TEST_F(CompositeTest, ChildrenAddedOrRemovedUnderARunningChildAreReadAgainAtTheNextStep) {
    Sequencer sequencer;
    ScriptedTask& first = Add(sequencer, "first", {Running});
    sequencer.Execute(0.1f);
    sequencer.Execute(0.1f);

    auto inserted = std::make_unique<ScriptedTask>("inserted", log);
    ScriptedTask& before = *inserted;
    // Moves `first` to index 1 while the running index stays 0. A step that still used a
    // remembered pointer to the running child would update `first` a third time instead.
    sequencer.AddChild(0, std::move(inserted));
    sequencer.Execute(0.1f);
    EXPECT_EQ(before.updates, 1) << "the child now at the running index runs";
    EXPECT_EQ(first.updates, 2);

    std::unique_ptr<Task> removed = sequencer.RemoveChild(&before);
    // Destroys the task that ran in the last step, so a pointer to it kept for the next step would
    // dangle. With it gone, `first` is back at index 0 and goes on from 2 updates to 3.
    removed.reset();
    sequencer.Execute(0.1f);
    EXPECT_EQ(first.updates, 3);
}

TEST_F(CompositeTest, AnAncestorAbortedFromInsideARunningLeafEndsInTheSameStep) {
    Repeater root; // for ever
    auto sequence = std::make_unique<Sequencer>();
    Sequencer& sequencer = *sequence;
    auto hooked = std::make_unique<HookedTask>();
    HookedTask& leaf = *hooked;
    sequencer.AddChild(std::move(hooked));
    root.SetChild(std::move(sequence));
    root.Execute(0.1f);
    root.Execute(0.1f);

    leaf.onUpdate = [&] {
        leaf.onUpdate = nullptr;
        sequencer.Abort();
    };
    // The abort reaches the sequencer while its leaf is still inside an update that returns
    // Running. That result must not win: both end as Aborted before this step returns.
    EXPECT_EQ(root.Execute(0.1f), ExecuteStatus::Running);

    EXPECT_TRUE(sequencer.IsEnd());
    EXPECT_EQ(sequencer.GetEndStatus(), EndStatus::Aborted);
    EXPECT_EQ(leaf.GetEndStatus(), EndStatus::Aborted);
    EXPECT_TRUE(root.IsRunning()) << "an aborted run counts as a finished one";
    root.Execute(0.1f);
    EXPECT_TRUE(leaf.IsRunning()) << "the sequence starts again";
}

// Here the tree dies in the update of a leaf that was already running, rather than in a status
// handler during the first step, so the direct way down to a running leaf is covered too.
TEST_F(CompositeTest, ARunningTreeDestroyedFromItsLeafIsNotTouchedAgain) {
    auto root = std::make_unique<Repeater>();
    auto sequence = std::make_unique<Sequencer>();
    auto hooked = std::make_unique<HookedTask>();
    HookedTask& leaf = *hooked;
    sequence->AddChild(std::move(hooked));
    root->SetChild(std::move(sequence));
    root->Execute(0.1f);
    root->Execute(0.1f);

    leaf.onUpdate = [&root] { root.reset(); };
    // The step goes through a plain pointer because `root` is emptied during the call. Afterwards
    // this pointer dangles and must not be used.
    Repeater* const stepped = root.get();
    stepped->Execute(0.1f);

    EXPECT_EQ(root, nullptr);
}

} // namespace
} // namespace Vantorel::Cognara
