#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The yardstick of the pass benchmark: the skirmish document's pass written by hand as a tight loop
// over plain arrays. It does the engine's arithmetic in the engine's order (inputs, normalizations,
// curves, compensation, weights, momentum, the two target filters) and skips what the engine skips
// (a decision's remaining considerations once its product cannot beat the bar), so the two must pick
// the same winner for every agent. Parameters are read once from the document; the member types it
// knows are the ones the skirmish document uses, and any other is refused when it is read.

namespace Vantorel::Cognara::Bench {

/// Every enabled entity of the world, in the order the world offers them as targets.
struct FlatWorld {
    std::vector<float> x;
    std::vector<float> z;
    std::vector<std::uint8_t> isAgent;
};

/// One deciding agent: where it stands in the world, its blackboard's health, and what it runs.
struct FlatAgent {
    int entity = 0;
    float health = 0.0f;
    int runningDecision = -1; // index into the document's decisions, or -1
    int runningTarget = -1;   // entity index, or -1 for none
};

/// A pass's winner for one agent.
struct FlatWinner {
    int decision = -1;
    int target = -1;
    float score = 0.0f;
};

class FlatPass {
public:
    /// Reads the document's members; std::runtime_error for a member type it does not know.
    explicit FlatPass(const std::string& documentText);

    /// One pass of every agent; `winners` gets one entry per agent (it keeps its capacity).
    void Run(const FlatWorld& world, const std::vector<FlatAgent>& agents,
             std::vector<FlatWinner>& winners) const;

    [[nodiscard]] int FindDecision(const std::string& name) const;
    [[nodiscard]] const std::string& GetDecisionName(int decision) const { return decisions_[decision].name; }

private:
    enum class InputKind : std::uint8_t { Health, Distance };
    enum class NormalizationKind : std::uint8_t { DivideByMax, LessOrEqual };
    enum class FilterKind : std::uint8_t { None, OtherAgents, Others };

    struct Curve {
        int type = 0;
        float slope = 0.0f;
        float exponent = 0.0f;
        float xShift = 0.0f;
        float yShift = 0.0f;
    };
    struct Consideration {
        InputKind input = InputKind::Health;
        NormalizationKind normalization = NormalizationKind::DivideByMax;
        float limit = 0.0f; // the maximum, or the value compared with
        Curve curve;
        bool hasNoTarget = false;
    };
    struct Decision {
        std::string name;
        float weight = 0.0f;
        float compensationFactor = 0.0f;
        FilterKind filter = FilterKind::None;
        int first = 0; // its considerations are considerationOrder_[first, first + count)
        int count = 0;
    };
    struct Maker {
        int first = 0; // its decisions are decisionOrder_[first, first + count)
        int count = 0;
    };
    struct Candidate {
        int decision = -1;
        int target = -1;
        float finalScore = 0.0f;
    };
    struct AgentPass;

    Candidate ScoreDecision(const AgentPass& pass, int decision, float bar) const;
    Candidate ScoreOverTargets(const AgentPass& pass, int decision, float bar) const;
    float ScoreCandidate(const AgentPass& pass, int decision, int target, float bar) const;
    float ScoreConsideration(const AgentPass& pass, int consideration, int target) const;

    std::vector<Consideration> considerations_;
    std::vector<int> considerationOrder_;
    std::vector<Decision> decisions_;
    std::vector<int> decisionOrder_;
    std::vector<Maker> makers_;
    bool compensate_ = true;
    float momentumBonus_ = 1.1f;
};

} // namespace Vantorel::Cognara::Bench
