/*
 * Checks when an input takes a fresh sample and when it answers from a cache, then how some
 * ready-made inputs and the per-target result cache behave. The fixture tests put one counting
 * input in a container under a test intelligence and ask it through a new context each time. Every
 * fresh sample is one higher than the last, so the number returned shows whether a call sampled or
 * reused a value, and Reset separates one pass from the next. The later tests build their own
 * objects, and the last two drive the result cache directly, with no input involved.
 */
#include "ScoringFixture.h"

#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/common/engine/WorldTime.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/InputFromSource.h"
#include "vantorel/platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

using Testing::TestIntelligence;
using Testing::TestTargets;

/// Samples a new number on every fresh call: 1, 2, 3...
class CountingInput final : public InputOf<float> {
public:
    int samples = 0;
    bool throwNext = false;

protected:
    float OnGetRawInput(const InputContext& /*context*/) override {
        // The throw comes before the increment, so a failed call uses up no number: the next
        // successful call returns what the failed one would have.
        if (throwNext) {
            throw std::runtime_error("game input failed");
        }
        return static_cast<float>(++samples);
    }
};

class InputTest : public ::testing::Test {
protected:
    // The container gets its intelligence first, so the input is added to a container that already
    // has one to hand on.
    InputTest() {
        container.SetRootObject(&intelligence);
        container.TryAddItem("count", input);
    }

    float AskFor(UtilityEntity* target) {
        InputContext context(input.get());
        context.target = target;
        return input->GetRawInput(context);
    }

    // Declared before the container so that it is destroyed after it: the container is given a raw
    // pointer to this object.
    TestIntelligence intelligence;
    InputContainer container;
    std::shared_ptr<CountingInput> input = std::make_shared<CountingInput>();
    TestTargets targets;
};

TEST_F(InputTest, NoTargetSamplesOncePerPassWhateverTheTarget) {
    auto a = targets.Add();
    auto b = targets.Add();
    input->SetHasNoTarget(true);
    input->SetEnableCachePerTarget(true); // the no-target path wins
    EXPECT_EQ(AskFor(a.get()), 1.0f);
    EXPECT_EQ(AskFor(b.get()), 1.0f);
    EXPECT_EQ(AskFor(nullptr), 1.0f);
    // Three asks, for two targets and for none, have shared sample 1. Reset ends that pass, so the
    // next ask must sample again and give 2.
    input->Reset();
    EXPECT_EQ(AskFor(b.get()), 2.0f);
    EXPECT_EQ(input->samples, 2);
}

TEST_F(InputTest, CachePerTargetSamplesOncePerRegisteredTarget) {
    auto a = targets.Add();
    auto b = targets.Add();
    UtilityEntity unregistered;
    input->SetEnableCachePerTarget(true);
    EXPECT_EQ(AskFor(a.get()), 1.0f);
    EXPECT_EQ(AskFor(b.get()), 2.0f);
    EXPECT_EQ(AskFor(a.get()), 1.0f);
    // No target, or one never registered (identifier -1): sampled on every call, never cached.
    EXPECT_EQ(AskFor(nullptr), 3.0f);
    EXPECT_EQ(AskFor(nullptr), 4.0f);
    EXPECT_EQ(AskFor(&unregistered), 5.0f);
    EXPECT_EQ(AskFor(&unregistered), 6.0f);
    // Six samples have been taken by now. After the Reset `a` has to get the seventh, not the 1 it
    // was given in the pass before.
    input->Reset();
    EXPECT_EQ(AskFor(a.get()), 7.0f);

    InputResult<float> result;
    EXPECT_TRUE(input->TryGetResult(a->GetId(), result));
    EXPECT_EQ(result.input, input.get());
    EXPECT_EQ(result.rawInput, 7.0f);
    EXPECT_FALSE(input->TryAddResult(a->GetId(), result)); // an existing entry stays
    EXPECT_FALSE(input->TryAddResult(-1, result));
    // `result` still holds the entry of `a` at this point, so the comparison below shows that a
    // failed lookup overwrites the out parameter with the null result and does not leave old data
    // in it.
    EXPECT_FALSE(input->TryGetResult(-1, result));
    EXPECT_EQ(result, InputResult<float>::Null());
}

TEST_F(InputTest, WithoutFlagsSamplesOnEveryCallAndStoresTheValue) {
    auto a = targets.Add();
    int changes = 0;
    auto subscription = input->ValueChanged().Subscribe([&] { ++changes; });
    EXPECT_EQ(AskFor(a.get()), 1.0f);
    EXPECT_EQ(AskFor(a.get()), 2.0f);
    EXPECT_EQ(input->GetValue(), 2.0f);
    // One notification for each of the two samples, 1 and 2: storing a sampled value at run time
    // raises the event, unlike the edit-mode writes in the next test.
    EXPECT_EQ(changes, 2);
}

TEST_F(InputTest, EditModeAnswersTheStoredValueWithoutSampling) {
    intelligence.isRuntime = false;
    int changes = 0;
    auto subscription = input->ValueChanged().Subscribe([&] { ++changes; });
    input->SetValueObject(Platform::Value::From(4.5f));
    input->SetValueObject(Platform::Value::From(std::string("text"))); // ignored
    input->SetValueObject(Platform::Value::From(7.0));                 // a double: ignored
    // The answer is the 4.5 from the first write, so neither rejected value replaced it.
    EXPECT_EQ(AskFor(nullptr), 4.5f);
    EXPECT_EQ(input->samples, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(input->GetValueObject().Get<float>(), 4.5f);
}

TEST_F(InputTest, AnInputLeftByAnExceptionCachesNothingAndResets) {
    auto a = targets.Add();
    input->SetEnableCachePerTarget(true);
    input->throwNext = true;
    EXPECT_THROW(AskFor(a.get()), std::runtime_error);
    // Reset must also work on an input whose last ask was cut short. The ask after it gives 1
    // because the failed sample never reached the counter.
    input->Reset();
    input->throwNext = false;
    EXPECT_EQ(AskFor(a.get()), 1.0f);
}

TEST_F(InputTest, NoTargetListFollowsTheFlag) {
    input->SetHasNoTarget(true);
    input->SetHasNoTarget(true); // no change: not appended twice
    ASSERT_EQ(container.GetNoTargetItems().size(), 1u);
    EXPECT_EQ(container.GetNoTargetItems()[0], input.get());
    input->SetHasNoTarget(false);
    EXPECT_TRUE(container.GetNoTargetItems().empty());
    input->SetHasNoTarget(true);
    // The flag is still true here, so the removal alone has to take the input off the no-target
    // list. Otherwise the list would keep a pointer to an item the container no longer holds.
    container.TryRemoveItem("count");
    EXPECT_TRUE(container.GetNoTargetItems().empty());
}

TEST(BasicInput, ReadsTheBlackboardVariableOnEverySample) {
    TestIntelligence intelligence;
    auto health = std::make_shared<Common::FloatVariable>(30.0f);
    intelligence.blackboard.TryAddItem("Health", health);
    BasicInputFloat input;
    intelligence.Bind(input.inputValue, "Health");
    input.SetRootObject(&intelligence);
    EXPECT_EQ(input.GetRawInput(InputContext(&input)), 30.0f);
    // No Reset stands between the two reads. With no cache flag set, the second ask goes back to
    // the variable and sees 12 at once.
    health->SetValue(12.0f);
    EXPECT_EQ(input.GetRawInput(InputContext(&input)), 12.0f);
}

TEST(CooldownElapsedTimeInput, IsWorldTimeMinusTheStartTime) {
    Platform::Scene scene;
    scene.Step(12.5f);
    TestIntelligence intelligence;
    CooldownElapsedTimeInput input;
    input.cooldownStartTime = 10.0f;
    input.SetRootObject(&intelligence);
    EXPECT_FLOAT_EQ(Common::WorldTime::Instance().GetTime(), 12.5f);
    // 12.5 - 10 = 2.5, and all three numbers are exact in binary floating point, so plain equality
    // is enough.
    EXPECT_EQ(input.GetRawInput(InputContext(&input)), 2.5f);
}

class SourceInput final : public InputFromSource<float> {};

TEST(InputFromSource, ReadsTheAgentOrTheTarget) {
    TestTargets targets;
    auto agent = targets.AddAgent();
    auto target = targets.Add();
    InputContext context;
    context.target = target.get();
    SourceInput input;
    EXPECT_EQ(input.GetInputSource(context), nullptr); // Self, outside any intelligence
    TestIntelligence intelligence;
    intelligence.agent = agent.get();
    input.SetRootObject(&intelligence);
    EXPECT_EQ(input.GetInputSource(context), agent.get());
    input.inputSource = InputSource::Target;
    EXPECT_EQ(input.GetInputSource(context), target.get());
    // A value that is neither Self nor Target must give null, although an agent and a target are
    // both at hand.
    input.inputSource = static_cast<InputSource>(7);
    EXPECT_EQ(input.GetInputSource(context), nullptr);
}

} // namespace
} // namespace Vantorel::Cognara

namespace Vantorel::Cognara {
namespace {

TEST(TargetResultCache, ReusedStorageForgetsTheEarlierBorrowersResults) {
    TargetResultCache<float> first;
    EXPECT_TRUE(first.TryAdd(3, 1.5f));
    EXPECT_FALSE(first.TryAdd(3, 2.5f));
    EXPECT_EQ(*first.Find(3), 1.5f);
    EXPECT_EQ(first.Find(2), nullptr);
    first.Reset();
    EXPECT_EQ(first.Find(3), nullptr);

    // Another member (or agent) borrows the same array in the next pass: the old slot is stale.
    TargetResultCache<float> second;
    // Slot 3 of a reused array can still contain the 1.5 written through `first`. Adding
    // identifier 0 must not make that old slot readable as a result of `second`.
    EXPECT_TRUE(second.TryAdd(0, 4.0f));
    EXPECT_EQ(second.Find(3), nullptr);
    second.Reset();
}

TEST(TargetResultCache, PassesOfManyAgentsReuseTheSameStorage) {
    std::vector<std::unique_ptr<TargetResultCache<double>>> members;
    members.reserve(4);
    for (int i = 0; i < 4; ++i) {
        members.push_back(std::make_unique<TargetResultCache<double>>());
    }
    auto pass = [&] {
        // All four members are filled before any is reset, so four arrays are in use at the same
        // time. Resetting each member straight after filling it would let one array serve them all
        // and prove less.
        for (auto& member : members) {
            for (std::int32_t id = 0; id < 200; ++id) {
                member->TryAdd(id, id * 0.5);
            }
        }
        for (auto& member : members) {
            member->Reset();
        }
    };
    pass();
    const std::size_t made = TargetResultCache<double>::GetPooledStorageCount();
    EXPECT_GE(made, members.size());
    for (int agent = 0; agent < 50; ++agent) {
        pass();
    }
    // Fifty more passes need the same four arrays at once. An unchanged count means that each pass
    // took back what the one before had returned, and made no new storage.
    EXPECT_EQ(TargetResultCache<double>::GetPooledStorageCount(), made);
}

} // namespace
} // namespace Vantorel::Cognara
