// The decision pass held against a second implementation written from the scoring rules alone, on
// random documents and worlds: winners, scores and every value that the inputs, normalizations and
// considerations hand out, in order, to the bit.
#include "decision/differential/DocumentGenerator.h"
#include "decision/differential/EngineRunner.h"
#include "decision/differential/PassComparison.h"
#include "decision/differential/ReferenceScorer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace Vantorel::Cognara::Testing::Differential {
namespace {

// The sanitizers make a document some 30 times dearer.
#if defined(__SANITIZE_ADDRESS__)
#define VANTOREL_DIFFERENTIAL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOREL_DIFFERENTIAL_SANITIZED 1
#endif
#endif
#if defined(VANTOREL_DIFFERENTIAL_SANITIZED)
constexpr int DocumentCount = 100;
#else
constexpr int DocumentCount = 2500;
#endif

/// The first seed and the number of documents. VANTOREL_DIFFERENTIAL_SEED replays one seed (or, with
/// VANTOREL_DIFFERENTIAL_COUNT, that many seeds from it).
struct SeedRange {
    std::uint64_t first = 1;
    int count = DocumentCount;
};

SeedRange Seeds() {
    SeedRange range;
    if (const char* seed = std::getenv("VANTOREL_DIFFERENTIAL_SEED")) {
        range.first = std::strtoull(seed, nullptr, 10);
        range.count = 1;
    }
    if (const char* count = std::getenv("VANTOREL_DIFFERENTIAL_COUNT")) {
        range.count = std::atoi(count);
    }
    return range;
}

/// Both passes of a fresh agent on the case; empty when the engine agrees with the reference, else
/// the full report.
std::string Disagreement(const GeneratedCase& generated) {
    const std::string text = generated.document.dump();
    ReferenceScorer reference(generated.document);
    const auto first = reference.Pass(generated.world, std::nullopt);
    const auto second = reference.Pass(generated.world, reference.RunningAfterFirstStep(first));
    // Odd seeds run with an editor open, which keeps every maker's and decision's record; one seed
    // in four builds the agent through its component and the asset's running copy.
    EngineOptions options;
    options.withRecords = generated.seed % 2 == 1;
    options.throughAgentComponent = generated.seed % 4 == 2;
    const bool records = options.withRecords;
    const auto engine = RunEngine(text, generated.world, options);

    std::string differences;
    if (!engine.loaded) {
        differences = "  the engine did not read the document: " + engine.reason + "\n";
    } else {
        const auto firstDifferences = ComparePasses(first, engine.first, records);
        const auto secondDifferences = ComparePasses(second, engine.second, records);
        if (!firstDifferences.empty()) {
            differences += " first pass:\n" + firstDifferences;
        }
        if (!secondDifferences.empty()) {
            differences += " second pass:\n" + secondDifferences;
        }
    }
    if (differences.empty()) {
        return {};
    }
    return "seed " + std::to_string(generated.seed) + (records ? " (with records)" : "") + "\n" +
           differences + "world:\n" + DescribeWorld(generated.world) + "reference, first pass:\n" +
           DescribePass(first) + "engine, first pass:\n" + DescribePass(engine.first) +
           "reference, second pass:\n" + DescribePass(second) + "engine, second pass:\n" +
           DescribePass(engine.second) + "document:\n" + generated.document.dump(2) + "\n";
}

TEST(DifferentialPass, TheEngineScoresRandomDocumentsAsTheRulesDo) {
    const SeedRange seeds = Seeds();
    int failures = 0;
    for (int i = 0; i < seeds.count && failures < 3; ++i) {
        const std::string report = Disagreement(GenerateCase(seeds.first + static_cast<std::uint64_t>(i)));
        if (!report.empty()) {
            ADD_FAILURE() << report;
            ++failures;
        }
    }
}

// The agent's running copy is the asset written and read again. The largest float is written as its
// shortest text, 3.4028235e+38, which lies above the largest float but rounds to it: it must not read
// back as infinity, or the running agent scores another weight than the designer's asset holds.
TEST(DifferentialPass, TheLargestFloatSurvivesTheRunningCopy) {
    const Document document = Document::parse(R"({
        "$type": "Vantorel.Cognara.CognaraModel", "DataVersion": 2, "Blackboard": [],
        "DecisionMakers": [{"$type": "Vantorel.Cognara.DecisionMakerModel", "Name": "Maker", "Decisions": ["Hold"]}],
        "Decisions": [{"$type": "Vantorel.Cognara.DecisionModel", "Name": "Hold", "Weight": 3.4028234663852886e+38,
            "HasNoTarget": true, "EnableCachePerTarget": false, "KeepRunningUntilFinished": false, "MaxRepeatCount": 0,
            "TargetFilters": [], "ActionExecutionMode": 0, "Considerations": ["Always"],
            "Actions": [{"$type": "Vantorel.Cognara.Lib.Wait", "WaitTime": {
                "$type": "Vantorel.Common.VariableReference`1[System.Single]", "Name": null, "ReferenceType": 0,
                "Value": 1000.0}}]}],
        "TargetFilters": [],
        "Considerations": [{"$type": "Vantorel.Cognara.ConsiderationModel", "Name": "Always",
            "InputNormalization": null, "HasNoTarget": false, "EnableCachePerTarget": false,
            "ResponseCurve": {"$type": "Vantorel.Common.InfluenceCurve", "Type": 0, "Slope": 0, "Exponent": 0,
                "XShift": 0, "YShift": 1}}],
        "EnableCompensationFactor": false, "MomentumBonus": 1.1, "Inputs": [], "InputNormalizations": []})");
    WorldDescription world;
    world.entities.push_back(WorldEntity{"Agent", 0.0f, 0.0f, 0.0f, true});
    ReferenceScorer reference(document);
    const PassResult expected = reference.Pass(world, std::nullopt);
    ASSERT_EQ(expected.score, std::numeric_limits<float>::max()); // the weight times a score of 1

    EngineOptions options;
    options.throughAgentComponent = true;
    const EngineRun engine = RunEngine(document.dump(), world, options);
    ASSERT_TRUE(engine.loaded) << engine.reason;
    EXPECT_EQ(ComparePasses(expected, engine.first, false), "");
}

} // namespace
} // namespace Vantorel::Cognara::Testing::Differential
