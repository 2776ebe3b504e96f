/*
 * Checks which targets the filters keep and how their caches borrow shared storage. Targets are
 * offered one at a time; FilterTarget appends those it accepts and answers whether it did. Reset
 * ends the pass by emptying the cache, after which the filter can be used again.
 */
#include "ScoringFixture.h"

#include "vantorel/decision/scoring/TargetFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantorel::Cognara {
namespace {

using Testing::TestIntelligence;

// Copies the cache, so it can be compared with a list of expected pointers.
std::vector<UtilityEntity*> Cache(const TargetFilter& filter) {
    return {filter.GetTargetCache().begin(), filter.GetTargetCache().end()};
}

TEST(TargetFilters, KeepAgentsOrOthersInTheOrderOffered) {
    Testing::TestTargets targets;
    auto a = targets.AddAgent();
    auto b = targets.AddAgent();
    auto c = targets.Add();
    TestIntelligence intelligence;
    intelligence.agent = a.get();
    TargetFilterContainer filters;
    filters.SetRootObject(&intelligence);
    auto agents = std::make_shared<AgentFilter>();
    auto others = std::make_shared<OtherFilter>();
    filters.TryAddItem("Agents", agents);
    filters.TryAddItem("Others", others);

    // The casts give the list a single element type. With a as the intelligence's agent,
    // AgentFilter keeps the agents a and b, OtherFilter keeps everyone but a, and both refuse
    // null.
    for (UtilityEntity* entity : {static_cast<UtilityEntity*>(a.get()), static_cast<UtilityEntity*>(b.get()),
                                  c.get(), static_cast<UtilityEntity*>(nullptr)}) {
        agents->FilterTarget(entity);
        others->FilterTarget(entity);
    }
    EXPECT_EQ(Cache(*agents), (std::vector<UtilityEntity*>{a.get(), b.get()}));
    EXPECT_EQ(Cache(*others), (std::vector<UtilityEntity*>{b.get(), c.get()}));

    EXPECT_TRUE(others->FilterTarget(c.get())); // no check for a repeat
    EXPECT_EQ(Cache(*others), (std::vector<UtilityEntity*>{b.get(), c.get(), c.get()}));

    others->Reset();
    agents->Reset();
    agents->Reset(); // twice is harmless
    EXPECT_TRUE(others->GetTargetCache().empty());
    EXPECT_TRUE(agents->GetTargetCache().empty());
    EXPECT_TRUE(others->FilterTarget(b.get()));
    EXPECT_EQ(Cache(*others), (std::vector<UtilityEntity*>{b.get()}));
    others->Reset();

    // "Others" follows a change of agent between two targets asked on their own.
    intelligence.agent = b.get();
    // The agent is now b, so a, refused earlier, is kept and b is refused.
    EXPECT_TRUE(others->FilterTarget(a.get()));
    EXPECT_FALSE(others->FilterTarget(b.get()));
    others->Reset();
}

// With no intelligence there is no agent of its own to leave out, so even an agent is kept; null
// is still refused.
TEST(TargetFilters, OutsideAnyIntelligenceOtherKeepsEveryPresentTarget) {
    Testing::TestTargets targets;
    auto a = targets.AddAgent();
    OtherFilter others;
    EXPECT_TRUE(others.FilterTarget(a.get()));
    EXPECT_FALSE(others.FilterTarget(nullptr));
    others.Reset();
}

TEST(TargetFilters, CachesBorrowTheirStorageForThePassOnly) {
    Testing::TestTargets targets;
    auto a = targets.Add();
    // Many agents passing one after the other reuse the same storage, however many filters they have.
    std::vector<std::unique_ptr<OtherFilter>> filters;
    filters.reserve(3);
    for (int i = 0; i < 3; ++i) {
        filters.push_back(std::make_unique<OtherFilter>());
    }
    // Fills every filter before resetting the first, so three caches are in use at the same time.
    // Resetting inside the first loop would let one storage serve them all.
    auto pass = [&] {
        for (auto& filter : filters) {
            filter->FilterTarget(a.get());
        }
        for (auto& filter : filters) {
            filter->Reset();
        }
    };
    pass();
    // Measured after a first pass has made what three filters need. The storage is shared, so the
    // test compares the count with itself and not with a fixed number; ten more passes must add
    // nothing.
    const auto made = PassScratch<std::vector<UtilityEntity*>>::Shared().GetStorageCount();
    for (int i = 0; i < 10; ++i) {
        pass();
    }
    EXPECT_EQ(PassScratch<std::vector<UtilityEntity*>>::Shared().GetStorageCount(), made);
}

} // namespace
} // namespace Vantorel::Cognara
