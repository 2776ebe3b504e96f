/*
 * Drives single tasks and one small tree through Execute, Abort, End and ResetTask, and checks the
 * statuses raised, the hooks run and the end status kept. ScriptedTask supplies the update results
 * and logs its hooks, while StatusRecorder collects what StatusChanged raises from the moment it
 * is attached. Several tests therefore attach the recorder or clear the log only after their setup
 * calls, so that the expectations cover just the step under test. The two destruction tests let a
 * task delete itself in the middle of a call.
 */
#include "decision/TaskFixtures.h"
#include "vantorel/decision/tasks/Repeater.h"
#include "vantorel/decision/tasks/Sequencer.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantorel::Cognara {
namespace {

using Testing::ScriptedTask;

// Must stay where it was built: the subscribed lambda captures this, so a copied or moved recorder
// would leave the handler writing to the old object.
struct StatusRecorder {
    explicit StatusRecorder(BaseTask& task)
        : subscription(task.StatusChanged.Subscribe([this](Status status) { statuses.push_back(status); })) {}
    // Declared before the subscription, so the vector exists before the first status can arrive
    // and is destroyed only after the subscription is gone.
    std::vector<Status> statuses;
    Platform::Subscription subscription;
};

TEST(TaskRuntime, SuccessOnFirstFrameRunsTheWholeLifecycleInOneExecute) {
    std::vector<std::string> log;
    ScriptedTask task("a", log, {UpdateStatus::Success});
    StatusRecorder recorder(task);

    EXPECT_EQ(task.Execute(0.1f), ExecuteStatus::End);

    // Start is not in the list: the task is already in that status when the recorder subscribes,
    // and only changes are raised.
    EXPECT_EQ(recorder.statuses, (std::vector<Status>{Status::Running, Status::Success, Status::End}));
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.update", "a.end"}));
    EXPECT_EQ(task.GetEndStatus(), EndStatus::Success);
    EXPECT_TRUE(task.IsEnd());
    EXPECT_TRUE(task.IsInactive());
}

TEST(TaskRuntime, RunningTaskStaysRunningAndAnEndedTaskStartsAgain) {
    std::vector<std::string> log;
    // One script entry is used per update, across restarts: Running, then Failure ends the first
    // run, and the third Execute starts a second run that reads the last Running.
    ScriptedTask task("a", log, {UpdateStatus::Running, UpdateStatus::Failure, UpdateStatus::Running});

    EXPECT_EQ(task.Execute(0.1f), ExecuteStatus::Running);
    EXPECT_EQ(task.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(task.GetEndStatus(), EndStatus::Failure);
    EXPECT_EQ(task.Execute(0.1f), ExecuteStatus::Running);

    EXPECT_EQ(log,
              (std::vector<std::string>{"a.start", "a.update", "a.update", "a.end", "a.start", "a.update"}));
    EXPECT_EQ(task.GetEndStatus(), EndStatus::Failure) << "the end status stays until the next end or reset";
}

TEST(TaskRuntime, AbortedTaskEndsAtItsNextExecuteWithoutUpdating) {
    std::vector<std::string> log;
    ScriptedTask task("a", log);
    task.Execute(0.1f);
    StatusRecorder recorder(task);
    // Drops the start and update lines of the first Execute, so the log below shows that the
    // second one adds an end and no update.
    log.clear();

    task.Abort();
    EXPECT_EQ(recorder.statuses, (std::vector<Status>{Status::Aborted}));
    EXPECT_EQ(task.Execute(0.1f), ExecuteStatus::End);

    EXPECT_EQ(log, (std::vector<std::string>{"a.abort", "a.end"}));
    EXPECT_EQ(task.GetEndStatus(), EndStatus::Aborted);
}

// The update returns Running after the tree was ended beneath it. That late result must not bring
// the sequence or the repeater back to life, so the root still reports End with Aborted.
TEST(TaskRuntime, ATreeAbortedAndEndedFromInsideItsOwnUpdateStaysEnded) {
    // What a world does to the running tree when an action disables its own agent.
    class Leaving final : public Task {
    public:
        Task* root = nullptr;

    protected:
        UpdateStatus OnUpdate(float /*deltaTime*/) override {
            root->Abort();
            root->End();
            return UpdateStatus::Running;
        }
    };
    Repeater root;
    auto sequence = std::make_unique<Sequencer>();
    auto leaving = std::make_unique<Leaving>();
    // Taken before the pointer is moved into the sequence. The root owns the sequence and so the
    // action, which keeps this reference valid until the end of the test.
    Leaving& action = *leaving;
    action.root = &root;
    sequence->AddChild(std::move(leaving));
    (void)root.SetChild(std::move(sequence));

    EXPECT_EQ(root.Execute(0.1f), ExecuteStatus::End);
    EXPECT_EQ(root.GetEndStatus(), EndStatus::Aborted);
    EXPECT_TRUE(action.IsEnd());
}

TEST(TaskRuntime, OperationsInTheWrongStatusDoNothing) {
    struct Case {
        const char* name;
        std::deque<UpdateStatus> script;
        // How many Execute calls bring the task to the status under test: none leaves it at Start,
        // and one with a Success script takes it to End.
        int executions;
        Status status;
    };
    const Case cases[] = {
        {"start", {UpdateStatus::Running}, 0, Status::Start},
        {"end", {UpdateStatus::Success}, 1, Status::End},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        ScriptedTask task("a", log, c.script);
        for (int i = 0; i < c.executions; ++i) {
            task.Execute(0.1f);
        }
        // Attached after the setup runs, so a single entry here can only come from the Abort or
        // End below.
        StatusRecorder recorder(task);
        log.clear();

        task.Abort();
        task.End();

        EXPECT_EQ(task.GetCurrentStatus(), c.status);
        EXPECT_TRUE(recorder.statuses.empty());
        EXPECT_TRUE(log.empty());
    }
}

TEST(TaskRuntime, ResetReturnsToStartAndClearsTheEndStatusEvenWhenAlreadyStarted) {
    std::vector<std::string> log;
    ScriptedTask task("a", log, {UpdateStatus::Success});
    task.Execute(0.1f);
    StatusRecorder recorder(task);

    task.ResetTask();
    EXPECT_EQ(recorder.statuses, (std::vector<Status>{Status::Start}));
    EXPECT_EQ(task.GetEndStatus(), EndStatus::Start);

    task.Execute(0.1f); // ends again with Success
    recorder.statuses.clear();
    task.ResetTask();
    // The task is already at Start here, so this call has no change to raise.
    task.ResetTask();
    EXPECT_EQ(recorder.statuses, (std::vector<Status>{Status::Start})) << "a second reset raises nothing";
    EXPECT_EQ(task.GetEndStatus(), EndStatus::Start);
}

TEST(TaskRuntime, TaskDestroyedFromItsOwnStatusHandlerIsNotTouchedAgain) {
    // A Success script passes through all three statuses in one Execute, so the handler deletes
    // the task at a different point of the same call in each round.
    for (const Status fatal : {Status::Running, Status::Success, Status::End}) {
        std::vector<std::string> log;
        auto task = std::make_unique<ScriptedTask>("a", log, std::deque{UpdateStatus::Success});
        Platform::Subscription subscription = task->StatusChanged.Subscribe([&task, fatal](Status status) {
            if (status == fatal) {
                task.reset();
            }
        });

        // The return value has to be produced after the task is gone, so Execute may not read a
        // member once a handler has run without first knowing that the task survived.
        EXPECT_EQ(task->Execute(0.1f), ExecuteStatus::End);
        EXPECT_EQ(task, nullptr);
    }
}

TEST(TaskRuntime, TaskDestroyedFromItsOwnAbortHookIsNotTouchedAgain) {
    std::vector<std::string> log;
    class SelfDestroying final : public Task {
    public:
        explicit SelfDestroying(std::unique_ptr<SelfDestroying>& owner)
            : owner_(&owner) {}

    protected:
        UpdateStatus OnUpdate(float) override { return UpdateStatus::Running; }
        // Deletes the object whose method is running. After this line neither the hook nor the
        // Abort that called it may use a member.
        void OnAbort() override { owner_->reset(); }

    private:
        std::unique_ptr<SelfDestroying>* owner_;
    };
    std::unique_ptr<SelfDestroying> task;
    // The pointer is declared first and filled afterwards because the task needs the address of
    // its own owner.
    task = std::make_unique<SelfDestroying>(task);
    task->Execute(0.1f);

    task->Abort();

    EXPECT_EQ(task, nullptr);
}

TEST(TaskRuntime, MemberTaskReachesItsIntelligenceAndHasSafeDefaultsWithoutOne) {
    std::vector<std::string> log;
    ScriptedTask task("a", log);
    EXPECT_FALSE(task.IsRuntime());
    EXPECT_FALSE(task.IsEditorOpening());
    EXPECT_EQ(task.GetBlackboard(), nullptr);
    EXPECT_EQ(task.GetAgentFacade(), nullptr);

    Testing::FakeIntelligence intelligence;
    intelligence.runtime = true;
    intelligence.editorOpeningCount = 1;
    task.SetRootObject(&intelligence);

    EXPECT_EQ(task.GetIntelligence(), &intelligence);
    EXPECT_TRUE(task.IsRuntime());
    EXPECT_TRUE(task.IsEditorOpening());
}

} // namespace
} // namespace Vantorel::Cognara
