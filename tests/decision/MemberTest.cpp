#include "ScoringFixture.h"

#include "vantorel/common/containers/ItemContainer.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Consideration.h"
#include "vantorel/decision/scoring/Normalizations.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantorel::Cognara {
namespace {

using Testing::TestIntelligence;

/// Counts how often its intelligence changes.
class WatchedInput final : public InputOf<float> {
public:
    int changes = 0;

protected:
    void OnRootObjectChanged(ICognara* /*intelligence*/) override { ++changes; }
};

TEST(Members, ContainersHandTheirIntelligenceToTheirItems) {
    TestIntelligence intelligence;
    InputContainer container;
    auto input = std::make_shared<WatchedInput>();
    container.TryAddItem("early", input); // the container has none yet
    EXPECT_EQ(input->GetIntelligence(), nullptr);
    EXPECT_EQ(input->changes, 0);

    container.SetRootObject(&intelligence);
    EXPECT_EQ(input->GetIntelligence(), &intelligence);
    EXPECT_EQ(input->changes, 1);
    input->SetRootObject(&intelligence); // the same: no call
    EXPECT_EQ(input->changes, 1);

    auto late = std::make_shared<WatchedInput>();
    container.TryAddItem("late", late);
    EXPECT_EQ(late->GetIntelligence(), &intelligence);
    EXPECT_TRUE(late->IsInContainer());
    EXPECT_EQ(late->GetContainer(), &container);

    container.TryRemoveItem("late");
    EXPECT_EQ(late->GetIntelligence(), nullptr);
    EXPECT_FALSE(late->IsInContainer());
    EXPECT_EQ(late->GetName(), "late");
}

TEST(Members, AnItemAddedToAnotherKindOfContainerKeepsOnlyItsName) {
    class OtherContainer final : public Common::ItemContainer<Input> {};
    OtherContainer other;
    auto input = std::make_shared<BasicInputFloat>();
    other.TryAddItem("stray", input);
    EXPECT_FALSE(input->IsInContainer());
    EXPECT_EQ(input->GetName(), "stray");
    input->SetHasNoTarget(true); // no no-target list to tell
}

TEST(Members, AMemberWithoutAnIntelligenceAnswersDefaults) {
    BasicInputFloat input;
    EXPECT_FALSE(input.IsRuntime());
    EXPECT_FALSE(input.IsEditorOpening());
    EXPECT_EQ(input.GetBlackboard(), nullptr);
    EXPECT_EQ(input.GetAgent(), nullptr);
    EXPECT_EQ(input.GetAgentFacade(), nullptr);
    EXPECT_EQ(input.GetComponent<Platform::Component>(), nullptr);
    EXPECT_EQ(input.GetComponentInChildren<Platform::Component>(), nullptr);
    InputContainer container;
    EXPECT_FALSE(container.IsRuntime());
    EXPECT_EQ(container.GetBlackboard(), nullptr);
}

// A member removed from its container loses its intelligence while others still list it; a pass
// (as the editor runs one) must still score, on the removed member's stored value.
TEST(Members, APassThroughARemovedMemberScoresSafely) {
    auto intelligence = std::make_unique<TestIntelligence>();
    InputContainer inputs;
    InputNormalizationContainer normalizations;
    ConsiderationContainer considerations;
    inputs.SetRootObject(intelligence.get());
    normalizations.SetRootObject(intelligence.get());
    considerations.SetRootObject(intelligence.get());
    auto input = std::make_shared<BasicInputFloat>();
    auto normalization = std::make_shared<BasicNormalizationFloat>();
    auto consideration =
        std::make_shared<Consideration>(normalization.get(), Common::InfluenceCurve::BasicLinear());
    inputs.TryAddItem("raw", input);
    normalizations.TryAddItem("basic", normalization);
    considerations.TryAddItem("score", consideration);
    normalization->SetInput(input.get());
    input->inputValue = 0.75f;
    input->SetValue(0.5f);
    input->SetEnableCachePerTarget(true);
    normalization->SetEnableCachePerTarget(true);

    inputs.TryRemoveItem("raw");
    normalizations.TryRemoveItem("basic");
    ConsiderationContext context(consideration.get());
    EXPECT_EQ(consideration->CalculateScore(context), 0.5f); // the input no longer samples

    // The intelligence gone: members watch it and read none.
    intelligence.reset();
    EXPECT_EQ(consideration->GetIntelligence(), nullptr);
    EXPECT_EQ(consideration->CalculateScore(context), 0.5f);

    // A linked input that is gone is no input: the formula sees the default.
    input.reset();
    EXPECT_EQ(normalization->GetInput(), nullptr);
    EXPECT_EQ(consideration->CalculateScore(context), 0.0f);
    consideration->Reset();
}

} // namespace
} // namespace Vantorel::Cognara
