/*
 * Runs a Brinmoor world by hand, tick by tick, and checks which agents decide, over which
 * entities, in what order, and what happens when agents throw, leave or die. Each
 * RecordingIntelligence writes to one log shared through the fixture, so a single list shows the
 * order across agents. A tick logs the decisions first and the running of decisions after them.
 * Tests keep the agents alive through their own pointers and read the log with TakeLog, which also
 * empties it for the next step.
 */
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/world/Brinmoor.h"

#include "vantorel/platform/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

/// Stands in for an intelligence: it records what the world asks of it.
class RecordingIntelligence final : public ICognara {
public:
    explicit RecordingIntelligence(std::vector<std::string>& log, std::string name)
        : log_(log)
        , name_(std::move(name)) {}

    [[nodiscard]] bool IsEditorOpening() const override { return false; }
    [[nodiscard]] bool IsRuntime() const override { return true; }
    [[nodiscard]] bool IsRuntimeEditorOpening() const override { return false; }
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const override { return 0; }
    [[nodiscard]] Common::Blackboard* GetBlackboard() const override { return nullptr; }
    [[nodiscard]] UtilityAgent* GetAgent() const override { return agent_; }
    [[nodiscard]] Common::IEntityFacade* GetAgentFacade() const override { return nullptr; }

    // Logs the names of the targets in the order the range yields them, so a line such as "A
    // decides over Ar" checks both membership and order.
    void MakeDecision(TargetRange* targets) override {
        std::string seen;
        for (UtilityEntity& target : *targets) {
            seen += target.GetName();
        }
        log_.push_back(name_ + " decides over " + seen);
        // Called after the line is logged, so a hook that throws still leaves proof that the agent
        // was asked, and a hook that changes the world cannot alter the targets already listed.
        if (whenDeciding) {
            whenDeciding();
        }
    }
    void ExecuteDecision(float /*deltaTime*/) override {
        log_.push_back(name_ + " runs");
        if (whenRunning) {
            whenRunning();
        }
    }
    void AbortDecision() override { log_.push_back(name_ + " aborts"); }
    void SetAgent(UtilityAgent* agent) override { agent_ = agent; }
    [[nodiscard]] bool GetEnableCompensationFactor() const override { return enableCompensationFactor; }
    [[nodiscard]] float GetMomentumBonus() const override { return momentumBonus; }
    bool enableCompensationFactor = false;
    float momentumBonus = 1.0f;
    std::function<void()> whenDeciding; // a game's action or input acting in the pass
    std::function<void()> whenRunning;  // a game's action acting in its step

private:
    // A reference to the fixture's log, which has to outlive the intelligence.
    std::vector<std::string>& log_;
    std::string name_;
    UtilityAgent* agent_ = nullptr;
};

class WorldOfAgents : public ::testing::Test {
protected:
    // The returned pointer is what keeps the agent alive: a test that resets it destroys the agent
    // even while it is registered with the world.
    std::shared_ptr<UtilityAgent> AddAgent(const std::string& name) {
        auto agent = std::make_shared<UtilityAgent>(std::make_shared<RecordingIntelligence>(log_, name));
        Admit(*agent, name);
        return agent;
    }
    // The cast is unchecked, so this is only for agents made by AddAgent, whose intelligence is
    // known to be a RecordingIntelligence.
    static RecordingIntelligence& IntelligenceOf(const UtilityAgent& agent) {
        return static_cast<RecordingIntelligence&>(*agent.GetIntelligence());
    }
    std::shared_ptr<UtilityEntity> AddEntity(const std::string& name) {
        auto entity = std::make_shared<UtilityEntity>();
        Admit(*entity, name);
        return entity;
    }
    // Without a scene the entity is marked active by hand, as its scene component would.
    void Admit(UtilityEntity& entity, const std::string& name) {
        entity.SetName(name);
        // Comes before the registration, so the entity is already active when the world takes it
        // in.
        entity.OnActivated();
        entity.RegisterImmediate(&world_);
    }
    // Hands over the lines since the last call and leaves an empty log, so each expectation covers
    // only the ticks in between.
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    // Declared before the world and so destroyed after it.
    std::vector<std::string> log_;
    Brinmoor world_;
};

TEST_F(WorldOfAgents, DecidesAtTheIntervalAndRunsEveryFrame) {
    world_.SetDecisionMakingInterval(0.25f);
    auto a = AddAgent("A");
    auto rock = AddEntity("r");
    EXPECT_EQ(a->GetIntelligence()->GetAgent(), a.get());
    world_.Start();
    std::vector<int> decidingFrames;
    for (int frame = 1; frame <= 8; ++frame) {
        world_.Tick(0.1f);
        auto log = TakeLog();
        // A frame without a pass has "A runs" as its first line, so the front of the log tells the
        // two kinds of frame apart.
        if (log.front() == "A decides over Ar") {
            decidingFrames.push_back(frame);
        }
        EXPECT_EQ(log.back(), "A runs"); // a pass's winner runs in the same frame
    }
    // The first frame decides at once. Frames 2 and 3 bring the wait to 0.2, below 0.25, and frame
    // 4 brings it to 0.3. The same count from frame 4 gives frame 7.
    EXPECT_EQ(decidingFrames, (std::vector<int>{1, 4, 7}));
}

TEST_F(WorldOfAgents, AnAgentThatThrowsFailsAloneAndIsLogged) {
    auto a = AddAgent("A");
    auto b = AddAgent("B");
    // The two agents fail in different phases, A while deciding and B while running, so one tick
    // covers both places where an exception has to be caught.
    IntelligenceOf(*a).whenDeciding = [] { throw std::out_of_range("the minimum is above the maximum"); };
    IntelligenceOf(*b).whenRunning = [] { throw std::runtime_error("no path"); };
    std::vector<std::string> logged;
    // Collects the log entries while in scope. It writes to the vector above by reference, so the
    // vector must be declared first.
    const Platform::ScopedLogSink sink(
        [&](const Platform::LogEntry& entry) { logged.emplace_back(entry.message); });
    world_.Start();
    world_.Tick(0.0f);
    // The other agent still decides, and every agent still runs, in the same tick.
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"A decides over AB", "B decides over AB", "A runs", "B runs"}));
    EXPECT_EQ(logged, (std::vector<std::string>{"A: decision making: the minimum is above the maximum",
                                                "B: decision execution: no path"}));
}

TEST_F(WorldOfAgents, WithoutAnIntervalItDecidesEveryFrame) {
    auto a = AddAgent("A");
    world_.Start();
    // A tick of zero length still decides, which shows that without an interval the pass does not
    // depend on elapsed time.
    world_.Tick(0.0f);
    world_.Tick(0.0f);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"A decides over A", "A runs", "A decides over A", "A runs"}));
}

TEST_F(WorldOfAgents, BatchesSpreadACycleOverFramesAndSkipAgentsThatLeft) {
    world_.SetEnableDecisionMakingBatchProcessing(true);
    world_.SetDecisionMakingBatchSize(2);
    world_.SetDecisionMakingInterval(1.0f);
    auto a = AddAgent("A");
    auto b = AddAgent("B");
    auto c = AddAgent("C");
    auto d = AddAgent("D");
    auto e = AddAgent("E");
    world_.Start();

    // Empties the log, ignores the lines about running and keeps the first letter of each deciding
    // agent. This works because every name in the test is a single letter.
    auto decided = [&] {
        std::string who;
        for (const std::string& line : TakeLog()) {
            if (line.find("decides") != std::string::npos) {
                who += line.front();
            }
        }
        return who;
    };
    world_.Tick(0.1f);
    EXPECT_EQ(decided(), "AB");
    c->DisableImmediate();     // waiting in the next batch: skipped
    d.reset();                 // destroyed while it waits: skipped, nothing dangles
    auto late = AddAgent("F"); // joins the next cycle
    world_.Tick(0.1f);
    // C and D made up the second batch. Both are gone, yet the batch is not topped up with E,
    // which decides a frame later.
    EXPECT_EQ(decided(), "");
    world_.Tick(0.1f);
    EXPECT_EQ(decided(), "E");
    world_.Tick(0.1f); // finds the cycle complete: no batch
    EXPECT_EQ(decided(), "");
    // The wait starts once the cycle is found complete: nine ticks add up to 0.9, short of 1.0.
    // Counted from the first batch, the next cycle would already fall due inside this loop.
    for (int frame = 0; frame < 9; ++frame) {
        world_.Tick(0.1f);
        EXPECT_EQ(decided(), "") << frame;
    }
    // Takes the sum to about 1.01, clearly past the interval. A tenth step of 0.1 would leave the
    // result to float rounding.
    world_.Tick(0.11f);
    EXPECT_EQ(decided(), "AB");
    world_.Tick(0.1f);
    // The place that C left takes no room in the new cycle, so F and E share the second batch.
    EXPECT_EQ(decided(), "FE"); // F took the place that D left, the one freed most recently
}

TEST_F(WorldOfAgents, DisablingAnAgentAbortsItsDecisionBeforeItLeaves) {
    auto a = AddAgent("A");
    auto rock = AddEntity("r");
    world_.Start();
    world_.Tick(0.0f);
    TakeLog();
    rock->DisableImmediate(); // not an agent: nothing aborted
    a->DisableImmediate();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A aborts"}));
    EXPECT_EQ(world_.GetEnabledAgentCount(), 0);
    // With its only agent gone the world has nobody to ask, so the tick must log nothing.
    world_.Tick(0.0f);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(WorldOfAgents, AnAgentDestroyedWhileEnabledLeavesTheAgentSet) {
    auto a = AddAgent("A");
    auto b = AddAgent("B");
    world_.Start();
    a.reset();
    EXPECT_EQ(world_.GetEnabledAgentCount(), 1);
    world_.Tick(0.0f);
    // B no longer sees A among its targets, so the destroyed agent has left the set of entities as
    // well.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"B decides over B", "B runs"}));
}

TEST_F(WorldOfAgents, EveryAgentSeesTheEntitiesAsTheAgentsBeforeItLeftThem) {
    auto a = AddAgent("A");
    auto b = AddAgent("B");
    auto rock = AddEntity("r");
    rock->DisableImmediate();
    // Runs while A decides, after A has logged its targets. B comes next in the same pass and must
    // already see the rock.
    IntelligenceOf(*a).whenDeciding = [&] { rock->EnableImmediate(); };
    world_.Start();
    for (const bool inBatches : {false, true}) {
        world_.SetEnableDecisionMakingBatchProcessing(inBatches);
        world_.Tick(0.0f);
        EXPECT_EQ(TakeLog(),
                  (std::vector<std::string>{"A decides over AB", "B decides over ABr", "A runs", "B runs"}))
            << (inBatches ? "in batches" : "all at once");
        // Takes the rock out again, so the batch round starts from the same world as the first
        // one.
        rock->DisableImmediate();
    }
}

TEST_F(WorldOfAgents, AnAgentWithoutAnIntelligenceGetsAnEmptyOneThatForgetsItWhenItDies) {
    auto agent = std::make_shared<UtilityAgent>();
    ASSERT_NE(agent->GetIntelligence(), nullptr);
    // An intelligence the agent is bound to only through SetAgent. Replacing the agent's own
    // intelligence does not clear this link, so the agent's death has to.
    const std::shared_ptr<ICognara> first = std::make_shared<Cognara>();
    first->SetAgent(agent.get());
    agent->SetIntelligence(std::make_shared<Cognara>()); // the first still names the agent
    agent.reset();
    EXPECT_EQ(first->GetAgent(), nullptr);
}

// Has no expectation to check: it passes when the teardown completes. Both resets matter, since
// the first leaves the world's queue as the only owner and the second makes the agent die during
// the world's own destruction.
TEST(WorldOfAgentsLifetime, AWorldDestroyedWithAnAgentStillQueuedForDestruction) {
    auto world = std::make_unique<Brinmoor>();
    auto agent = std::make_shared<UtilityAgent>();
    agent->OnActivated();
    agent->RegisterImmediate(world.get());
    world->Start();
    agent->Destroy(); // queued: the world holds the last reference
    agent.reset();
    world.reset(); // the agent goes after the world's sets: it must not touch them
}

} // namespace
} // namespace Vantorel::Cognara
