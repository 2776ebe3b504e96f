// A test scene: a world component, agents built from the skirmish document and plain entities; the
// agents decide over many frames, all at once and in batches, while entities die on the way.
#include "AllocationCounter.h"
#include "ModelFixture.h"

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

class AgentScene : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Testing::RegisterModelFixtureTypes();
        // The designer's asset, stored while the game does not play; the agents run copies of it.
        asset_->SetName("Skirmish");
        scene_.GetTime().SetPlaying(false);
        asset_->ImportModel(Testing::ReadTestData("skirmish.json"));
        scene_.GetTime().SetPlaying(true);
        ASSERT_FALSE(asset_->GetSerializedModel().empty());

        // Built inactive and woken together, so the world component wakes first.
        Platform::SceneObject& world = scene_.CreateObject("World", nullptr, false);
        world_ = &world.AddComponent<BrinmoorController>();
        world_->enableDecisionMakingBatchProcessing = GetParam();
        world_->decisionMakingBatchSize = 3;
        for (int i = 0; i < 4; ++i) {
            Platform::SceneObject& object = scene_.CreateObject("Agent" + std::to_string(i), nullptr, false);
            auto& agent = object.AddComponent<UtilityAgentController>();
            agent.SetEditorAsset(asset_);
            object.AddComponent<UtilityAgentFacade>();
            agents_.push_back(&agent);
        }
        for (int i = 0; i < 3; ++i) {
            Platform::SceneObject& object = scene_.CreateObject("Prop" + std::to_string(i), nullptr, false);
            props_.push_back(&object.AddComponent<UtilityEntityController>());
            object.AddComponent<UtilityEntityFacade>();
        }
        for (std::size_t i = 0; i < scene_.GetRootCount(); ++i) {
            scene_.GetRoot(i).SetActive(true);
        }
        for (std::size_t i = 0; i < agents_.size(); ++i) {
            SetHealth(*agents_[i], i % 2 == 0 ? 60.0f : 0.0f);
            agents_[i]->RegisterImmediate(world_);
        }
        for (auto* prop : props_) {
            prop->Register(world_);
        }
    }

    static void SetHealth(UtilityAgentController& agent, float health) {
        auto* variable =
            agent.GetIntelligence()->GetBlackboard()->GetVariable<Common::FloatVariable>("Health");
        ASSERT_NE(variable, nullptr);
        variable->SetValue(health);
    }

    /// Each agent's current decision; the targets are checked to be alive, enabled and not the agent
    /// itself (a target that leaves fails its decision at the next execution step, so check this
    /// only when the world has settled).
    std::vector<std::string> Decisions() const {
        std::vector<std::string> decisions;
        for (const auto* agent : agents_) {
            const Decision* decision = agent->GetIntelligence()->GetCurrentDecision();
            if (decision == nullptr) {
                decisions.emplace_back("none");
                continue;
            }
            const UtilityEntity* target = decision->GetContext().GetTarget();
            EXPECT_NE(target, agent->GetEntity());
            if (target != nullptr) {
                EXPECT_TRUE(target->IsEnabled() && !target->IsDestroyed());
            }
            decisions.push_back(decision->GetName());
        }
        return decisions;
    }

    std::shared_ptr<CognaraAsset> asset_ = std::make_shared<CognaraAsset>();
    Platform::Scene scene_;
    BrinmoorController* world_ = nullptr;
    std::vector<UtilityAgentController*> agents_;
    std::vector<UtilityEntityController*> props_;
};

TEST_P(AgentScene, AgentsDecideAndActOverManyFramesWhileEntitiesDie) {
    for (int frame = 0; frame < 10; ++frame) {
        scene_.Step(0.1f);
    }
    // With every target at distance 0: a healthy agent attacks (2 x 1 x 1), a hurt one flees (1.5,
    // ahead of hiding at 1.2 and resting at 0.3).
    const std::vector<std::string> expected{"Attack", "Flee", "Attack", "Flee"};
    EXPECT_EQ(Decisions(), expected);
    EXPECT_TRUE(agents_[0]->GetIntelligence()->GetCurrentDecision()->GetContext().GetTarget()->AsAgent() !=
                nullptr);

    // Entities die: none is chased after it has gone, and the agents keep deciding.
    // The components go with their scene objects; the entities are watched through their owners.
    const std::shared_ptr<Common::EntityBase> first = props_[0]->GetEntity()->shared_from_this();
    const std::shared_ptr<Common::EntityBase> second = props_[1]->GetEntity()->shared_from_this();
    props_[0]->Destroy();
    props_[1]->DestroyAfter(0.35f);
    agents_[1]->GetSceneObject()->SetActive(false); // Agent1 leaves: its decision is aborted and ended
    const Decision* left = agents_[1]->GetIntelligence()->GetCurrentDecision();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetEndStatus(), EndStatus::Aborted);
    for (int frame = 0; frame < 20; ++frame) {
        scene_.Step(0.1f);
    }
    EXPECT_EQ(Decisions(), (std::vector<std::string>{"Attack", "Flee", "Attack", "Flee"}));
    EXPECT_FALSE(left->IsRunning());
    EXPECT_TRUE(first->IsDestroyed() && second->IsDestroyed());

    SetHealth(*agents_[0], 0.0f); // hurt now: it changes its mind
    for (int frame = 0; frame < 10; ++frame) {
        scene_.Step(0.1f);
    }
    EXPECT_EQ(Decisions()[0], "Flee");
}

TEST_P(AgentScene, SteadyFramesWithPassesAllocateNothing) {
#if !VANTOREL_COUNT_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted in the plain build";
#else
    for (int frame = 0; frame < 30; ++frame) {
        scene_.Step(0.1f);
    }
    Vantorel::Testing::AllocationCounter counter;
    for (int frame = 0; frame < 100; ++frame) {
        scene_.Step(0.1f);
    }
    EXPECT_EQ(counter.Stop(), 0);
#endif
}

// Decisions that change on the way, and batches that come and go, allocate nothing either once each
// agent has run both decision makers.
TEST_P(AgentScene, SteadyFramesWithBatchesAndSwitchesAllocateNothing) {
#if !VANTOREL_COUNT_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted in the plain build";
#else
    long passes = 0;
    long switches = 0;
    std::vector<Platform::Subscription> subscriptions;
    for (auto* agent : agents_) {
        subscriptions.push_back(agent->GetIntelligence()->ContextChanged.Subscribe(
            [&passes](const CognaraContext&) { ++passes; }));
        subscriptions.push_back(
            agent->GetIntelligence()->DecisionChanged.Subscribe([&switches](Decision*) { ++switches; }));
    }
    Brinmoor& world = *world_->GetWorld();
    // Each agent turns healthy and hurt in turn; batches run for half of every second.
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world.SetEnableDecisionMakingBatchProcessing(frame % 10 < 5);
            if (frame % 10 == 0) {
                for (std::size_t i = 0; i < agents_.size(); ++i) {
                    SetHealth(*agents_[i],
                              (i + static_cast<std::size_t>(frame / 10)) % 2 == 0 ? 60.0f : 0.0f);
                }
            }
            scene_.Step(0.1f);
        }
    };
    run(60);
    passes = 0;
    switches = 0;
    Vantorel::Testing::AllocationCounter counter;
    run(100);
    EXPECT_EQ(counter.Stop(), 0);
    EXPECT_GT(passes, 0);
    EXPECT_GE(switches, 10 * static_cast<long>(agents_.size()))
        << "every agent changes its mind every second";
#endif
}

INSTANTIATE_TEST_SUITE_P(AllAtOnceAndInBatches, AgentScene, ::testing::Bool());

} // namespace
} // namespace Vantorel::Cognara
