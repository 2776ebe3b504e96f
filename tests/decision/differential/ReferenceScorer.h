#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A second, deliberately plain implementation of the decision pass, written from the scoring rules
// alone and sharing no code with the engine. It reads an intelligence document with nlohmann::json and
// scores it for one agent in a described world, so a randomized test can hold the engine's numbers
// against it bit for bit.

namespace Vantorel::Cognara::Testing::Differential {

/// Documents keep their key order: "$type" must come first in every object.
using Document = nlohmann::ordered_json;

/// One enabled entity of the world. Entities are registered in this order, so the index is also
/// the entity's identifier (the key of every per-target cache).
struct WorldEntity {
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    /// An entity with an intelligence: accepted by the agent filter.
    bool isAgent = false;
};

struct WorldDescription {
    std::vector<WorldEntity> entities;
    /// The entity whose intelligence decides; always an agent.
    int agentIndex = 0;
};

/// The decision that is its maker's current state when a pass starts.
struct RunningDecision {
    std::string decision;
    /// Entity index, -1 for no target.
    int target = -1;
    /// Its task tree is still running (it has not ended), which matters to keep-running-until-finished.
    bool isRunning = true;
    bool keepRunningUntilFinished = false;
};

/// A maker's candidate for one of its decisions.
struct DecisionScore {
    std::string maker;
    std::string decision;
    int target = -1;
    float score = 0.0f;
    float finalScore = 0.0f;
    bool discarded = false;
};

struct MakerScore {
    std::string maker;
    /// Empty when the maker has no decisions.
    std::optional<std::string> bestDecision;
    float score = 0.0f;
};

struct PassResult {
    /// The pass did nothing: the running decision must keep running until it has finished.
    bool skipped = false;
    std::optional<std::string> winnerMaker;
    std::optional<std::string> winnerDecision;
    int winnerTarget = -1;
    float score = 0.0f;
    std::vector<MakerScore> makers;
    std::vector<DecisionScore> decisions;
    /// Every value an input sampled ("I"), every normalized value handed out ("N") and every
    /// consideration score handed out ("C"), in the order the pass produced them.
    std::vector<std::string> trace;
};

namespace Detail {
struct ReferenceIntelligence;
}

/// The intelligence of one document, read once.
class ReferenceScorer {
public:
    explicit ReferenceScorer(const Document& document);
    ~ReferenceScorer();
    ReferenceScorer(const ReferenceScorer&) = delete;
    ReferenceScorer& operator=(const ReferenceScorer&) = delete;

    /// One decision-making pass for the agent of `world`, with every enabled entity offered as a
    /// target. `running` is the decision that runs when the pass starts (momentum and the skip rule),
    /// none for the first pass of a fresh intelligence.
    PassResult Pass(const WorldDescription& world, const std::optional<RunningDecision>& running);

    /// What runs after the first pass's winner was entered and executed for one frame: every
    /// decision carries one long wait, so it keeps running unless it needs a target and won without
    /// one.
    [[nodiscard]] std::optional<RunningDecision> RunningAfterFirstStep(const PassResult& firstPass) const;

private:
    std::unique_ptr<Detail::ReferenceIntelligence> intelligence_;
};

/// Trace lines, shared with the engine side so both print values the same way.
std::string TraceFloat(char kind, const std::string& name, float value);
std::string TraceInt(const std::string& name, std::int32_t value);
std::string TraceBool(const std::string& name, bool value);

/// A float's bits and value, "0x3f000000 (0.5)"; every NaN is "NaN". Which NaN comes out of an
/// operation is not the rules' business: with two NaN operands it is the compiler's choice of
/// operand order, and 0 x infinity gives another NaN on x86-64 than on 64-bit Arm.
std::string DescribeFloat(float value);

} // namespace Vantorel::Cognara::Testing::Differential
