/*
 * Compiles a JSON document into arrays linked by index, then picks a winning decision and target
 * for each agent of a plain-array world. The constructor resolves names through temporary maps, so
 * a section that refers to another is read after it, and scoring works on integers alone. Run
 * fills two scratch buffers per agent, which the scoring functions read through AgentPass, so both
 * must be filled before the makers are walked. The score to beat, the bar, is handed down from
 * maker to decision to target, and each level raises its own copy as better candidates come back.
 */
#include "FlatPass.h"

#include "vantorel/common/curves/InfluenceCurveUtils.h"
#include "vantorel/common/math/MathUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Vantorel::Cognara::Bench {

namespace {

using Json = nlohmann::json;

// The check comes first because the library's conversion to float also takes booleans, so true
// would otherwise be read as 1.
float ReadFloat(const Json& json) {
    if (!json.is_number()) {
        throw std::runtime_error("the flat pass reads plain numbers only");
    }
    return json.get<float>();
}

/// A variable reference the flat pass can read: a constant.
float ReadConstant(const Json& reference) {
    // Type 0 carries its number inline under "Value"; type 1, which the constructor accepts for
    // the Health input, names a blackboard variable instead. A missing key makes at() throw the
    // JSON library's own exception, not a std::runtime_error.
    if (reference.at("ReferenceType").get<int>() != 0) {
        throw std::runtime_error("the flat pass reads constant limits only");
    }
    return ReadFloat(reference.at("Value"));
}

// Throws rather than returning -1, because the results are stored in the order arrays and later
// used as subscripts without a check. `what` only words the message.
int IndexOf(const std::map<std::string, int>& indices, const std::string& name, const char* what) {
    const auto found = indices.find(name);
    if (found == indices.end()) {
        throw std::runtime_error(std::string("the flat pass misses the ") + what + " " + name);
    }
    return found->second;
}

} // namespace

/// What one agent's pass reads: the world, the agent, and its no-target considerations' scores.
struct FlatPass::AgentPass {
    // The pointers own nothing. They refer to Run's arguments and local buffers, so an AgentPass
    // is good for one turn of Run's agent loop.
    const FlatWorld* world = nullptr;
    const FlatAgent* agent = nullptr;
    float agentX = 0.0f;
    float agentZ = 0.0f;
    // Indexed by consideration, but only the Health entries are ever written; ScoreCandidate must
    // not read the slot of a distance consideration.
    std::vector<float>* noTargetScores = nullptr;
    std::vector<float>* distances = nullptr; // to every entity, by entity index
};

FlatPass::FlatPass(const std::string& documentText) {
    const Json document = Json::parse(documentText);
    compensate_ = document.value("EnableCompensationFactor", true);
    // An absent bonus falls back to 1.1, while one that is present but not a plain number is
    // refused.
    momentumBonus_ = document.contains("MomentumBonus") ? ReadFloat(document.at("MomentumBonus")) : 1.1f;

    std::map<std::string, InputKind> inputs;
    for (const Json& input : document.at("Inputs")) {
        const auto type = input.at("$type").get<std::string>();
        const auto name = input.at("Name").get<std::string>();
        // A distance input marked HasNoTarget fails this test and, being of another type, the next
        // one too, so it ends in the refusal below.
        if (type == "Vantorel.Cognara.Lib.DistanceToTargetInput" && !input.value("HasNoTarget", false)) {
            inputs[name] = InputKind::Distance;
        } else if (type == "Vantorel.Cognara.BasicInputFloat" &&
                   input.at("InputValue").at("ReferenceType").get<int>() == 1 &&
                   input.at("InputValue").at("Name").get<std::string>() == "Health") {
            // Health is the only variable accepted, since it is the only blackboard value a
            // FlatAgent carries.
            inputs[name] = InputKind::Health;
        } else {
            throw std::runtime_error("the flat pass does not know the input " + name);
        }
    }

    struct Normalization {
        InputKind input;
        NormalizationKind kind;
        float limit;
    };
    std::map<std::string, Normalization> normalizations;
    for (const Json& json : document.at("InputNormalizations")) {
        const auto type = json.at("$type").get<std::string>();
        const auto name = json.at("Name").get<std::string>();
        const auto input = inputs.find(json.at("Input").get<std::string>());
        if (input == inputs.end()) {
            throw std::runtime_error("the flat pass misses the input of " + name);
        }
        // A distance is per target: a no-target normalization of it would answer the first target's.
        if (input->second == InputKind::Distance && json.value("HasNoTarget", false)) {
            throw std::runtime_error("the flat pass does not know the no-target distance " + name);
        }
        if (type == "Vantorel.Cognara.DivideByMaxValueNormalizationFloat") {
            // The input's kind is copied along with the limit, so a consideration later needs only
            // its normalization's name to know what it reads.
            normalizations[name] = {input->second, NormalizationKind::DivideByMax,
                                    ReadConstant(json.at("MaxValue"))};
        } else if (type == "Vantorel.Cognara.IsLessThanOrEqualToValueNormalizationFloat") {
            normalizations[name] = {input->second, NormalizationKind::LessOrEqual,
                                    ReadConstant(json.at("Value"))};
        } else {
            throw std::runtime_error("the flat pass does not know the normalization " + name);
        }
    }

    std::map<std::string, int> considerationIndices;
    for (const Json& json : document.at("Considerations")) {
        const auto name = json.at("Name").get<std::string>();
        const auto normalization = normalizations.find(json.at("InputNormalization").get<std::string>());
        if (normalization == normalizations.end()) {
            throw std::runtime_error("the flat pass misses the normalization of " + name);
        }
        Consideration consideration;
        consideration.input = normalization->second.input;
        consideration.normalization = normalization->second.kind;
        consideration.limit = normalization->second.limit;
        consideration.hasNoTarget = json.value("HasNoTarget", false);
        // A consideration has a HasNoTarget flag of its own, so the check on the normalization
        // does not cover this case.
        if (consideration.input == InputKind::Distance && consideration.hasNoTarget) {
            throw std::runtime_error("the flat pass does not know the no-target distance " + name);
        }
        const Json& curve = json.at("ResponseCurve");
        // The values are positional and must follow the order of Curve's members: type, slope,
        // exponent, x shift, y shift.
        consideration.curve = {curve.at("Type").get<int>(), ReadFloat(curve.at("Slope")),
                               ReadFloat(curve.at("Exponent")), ReadFloat(curve.at("XShift")),
                               ReadFloat(curve.at("YShift"))};
        // ScoreConsideration treats every type other than 0 and 1 as logistic, so this check is
        // what keeps an unknown type from being scored as one.
        if (consideration.curve.type < 0 || consideration.curve.type > 2) {
            throw std::runtime_error("the flat pass knows linear, polynomial and logistic curves only");
        }
        // The index is taken before the push, when the size is still the position the new element
        // will get.
        considerationIndices[name] = static_cast<int>(considerations_.size());
        considerations_.push_back(consideration);
    }

    std::map<std::string, bool> keepsAgents;
    for (const Json& json : document.at("TargetFilters")) {
        const auto type = json.at("$type").get<std::string>();
        if (type != "Vantorel.Cognara.AgentFilter" && type != "Vantorel.Cognara.OtherFilter") {
            throw std::runtime_error("the flat pass does not know the filter " + type);
        }
        // True stands for the agent filter, false for the other filter; no third type gets this
        // far.
        keepsAgents[json.at("Name").get<std::string>()] = type == "Vantorel.Cognara.AgentFilter";
    }

    std::map<std::string, int> decisionIndices;
    for (const Json& json : document.at("Decisions")) {
        Decision decision;
        decision.name = json.at("Name").get<std::string>();
        decision.weight = ReadFloat(json.at("Weight"));
        if (json.value("EnableCachePerTarget", false) || json.value("KeepRunningUntilFinished", false)) {
            throw std::runtime_error("the flat pass does not cache decisions nor keep them running");
        }
        // The filter list is reduced to two flags, so neither the order of the names nor a
        // repeated name matters.
        bool agents = false;
        bool others = false;
        for (const Json& filter : json.at("TargetFilters")) {
            const auto found = keepsAgents.find(filter.get<std::string>());
            if (found == keepsAgents.end()) {
                throw std::runtime_error("the flat pass misses a filter of " + decision.name);
            }
            (found->second ? agents : others) = true;
        }
        // HasNoTarget outranks the filters, though their names have still been checked above. A
        // decision with targets needs the other filter: an empty list, or the agent filter alone,
        // is refused, because ScoreOverTargets always skips the agent itself.
        if (json.value("HasNoTarget", false)) {
            decision.filter = FilterKind::None;
        } else if (agents && others) {
            decision.filter = FilterKind::OtherAgents;
        } else if (others && !agents) {
            decision.filter = FilterKind::Others;
        } else {
            throw std::runtime_error("the flat pass does not know the filters of " + decision.name);
        }
        // The names are appended to one shared array and the decision keeps its range. With 5
        // entries already there and 3 names listed, first is 5, count is 3, and the entries are 5,
        // 6 and 7.
        decision.first = static_cast<int>(considerationOrder_.size());
        for (const Json& name : json.at("Considerations")) {
            considerationOrder_.push_back(
                IndexOf(considerationIndices, name.get<std::string>(), "consideration"));
        }
        decision.count = static_cast<int>(considerationOrder_.size()) - decision.first;
        const auto count = static_cast<float>(decision.count);
        // The factor is 1 - 1/n: 0 for one consideration, 0.75 for four. The test avoids dividing
        // by zero when none are listed.
        decision.compensationFactor = count > 0.0f ? 1.0f - 1.0f / count : 0.0f;
        decisionIndices[decision.name] = static_cast<int>(decisions_.size());
        decisions_.push_back(decision);
    }

    for (const Json& json : document.at("DecisionMakers")) {
        Maker maker;
        // Same range scheme as for considerations, over decisionOrder_. The document's order is
        // kept, and it matters because ties go to the earlier decision.
        maker.first = static_cast<int>(decisionOrder_.size());
        for (const Json& name : json.at("Decisions")) {
            decisionOrder_.push_back(IndexOf(decisionIndices, name.get<std::string>(), "decision"));
        }
        maker.count = static_cast<int>(decisionOrder_.size()) - maker.first;
        makers_.push_back(maker);
    }
}

// A linear search by exact name. The -1 for an unknown name is also FlatAgent's value for running
// nothing.
int FlatPass::FindDecision(const std::string& name) const {
    for (std::size_t i = 0; i < decisions_.size(); ++i) {
        if (decisions_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Each agent's entity must be a valid index into the world, and the world's arrays must have equal
// lengths; neither is checked here.
void FlatPass::Run(const FlatWorld& world, const std::vector<FlatAgent>& agents,
                   std::vector<FlatWinner>& winners) const {
    winners.resize(agents.size());
    // Both buffers are allocated once per call and overwritten for each agent, so nothing may keep
    // a pointer into them past its agent's turn.
    std::vector<float> noTargetScores(considerations_.size());
    std::vector<float> distances(world.x.size());
    for (std::size_t a = 0; a < agents.size(); ++a) {
        const FlatAgent& agent = agents[a];
        AgentPass pass{&world,
                       &agent,
                       world.x[static_cast<std::size_t>(agent.entity)],
                       world.z[static_cast<std::size_t>(agent.entity)],
                       &noTargetScores,
                       &distances};
        // The distance input caches per target: one distance per entity, in one loop the compiler
        // can vectorize.
        for (std::size_t e = 0; e < distances.size(); ++e) {
            // Only x and z count, so height plays no part: offsets of 3 and 4 give a distance of
            // 5.
            const float dx = pass.agentX - world.x[e];
            const float dz = pass.agentZ - world.z[e];
            distances[e] = std::sqrt(dx * dx + dz * dz);
        }
        // The health considerations answer once per pass.
        for (std::size_t c = 0; c < considerations_.size(); ++c) {
            if (considerations_[c].input == InputKind::Health) {
                // The target is -1 because a health score does not depend on one.
                noTargetScores[c] = ScoreConsideration(pass, static_cast<int>(c), -1);
            }
        }
        // The bar starts at 0 and only a strictly higher score raises it, so ties keep the earlier
        // maker: with scores 0.4, 0.4 and 0.6 the first holds until the third. haveMaker lets the
        // first maker in even when it scores 0.
        float bar = 0.0f;
        bool haveMaker = false;
        Candidate best;
        float bestScore = 0.0f;
        for (const Maker& maker : makers_) {
            Candidate makerBest;
            bool haveDecision = false;
            // Starting from the bar of the makers before it lets this maker's hopeless candidates
            // be dropped early.
            float makerBar = bar;
            for (int d = maker.first; d < maker.first + maker.count; ++d) {
                const Candidate candidate =
                    ScoreDecision(pass, decisionOrder_[static_cast<std::size_t>(d)], makerBar);
                if (candidate.finalScore > makerBar || !haveDecision) {
                    // The first decision is taken even when it does not beat the bar, and must not
                    // lower it. From a bar of 0.5, scores 0, 0.7 and 0.6 give: taken as first,
                    // taken with the bar raised to 0.7, passed over.
                    if (candidate.finalScore > makerBar) {
                        makerBar = candidate.finalScore;
                    }
                    makerBest = candidate;
                    haveDecision = true;
                }
            }
            const float makerScore = haveDecision ? makerBest.finalScore : 0.0f;
            if (makerScore > bar || !haveMaker) {
                if (makerScore > bar) {
                    bar = makerScore;
                }
                best = makerBest;
                bestScore = makerScore;
                haveMaker = true;
            }
        }
        winners[a] = FlatWinner{best.decision, best.target, bestScore};
    }
}

FlatPass::Candidate FlatPass::ScoreDecision(const AgentPass& pass, int decision, float bar) const {
    // A decision without targets is scored once, with -1 as its target, which is also how a
    // running decision without a target is recorded.
    if (decisions_[static_cast<std::size_t>(decision)].filter == FilterKind::None) {
        return Candidate{decision, -1, ScoreCandidate(pass, decision, -1, bar)};
    }
    return ScoreOverTargets(pass, decision, bar);
}

FlatPass::Candidate FlatPass::ScoreOverTargets(const AgentPass& pass, int decision, float bar) const {
    const FilterKind filter = decisions_[static_cast<std::size_t>(decision)].filter;
    const FlatWorld& world = *pass.world;
    const int self = pass.agent->entity;
    const int count = static_cast<int>(world.x.size());
    Candidate best{decision, -1, 0.0f}; // no target passed the filters: not scored
    bool any = false;
    for (int target = 0; target < count; ++target) {
        // The agent itself is never a target. OtherAgents also drops entities that are not agents,
        // while Others keeps them.
        if (target == self ||
            (filter == FilterKind::OtherAgents && world.isAgent[static_cast<std::size_t>(target)] == 0)) {
            continue;
        }
        const float score = ScoreCandidate(pass, decision, target, bar);
        // The first target that passes is kept even if it loses, so the result names a target
        // whenever there was one. Later ones must be strictly better, so among equals the lowest
        // index wins.
        if (score > bar || !any) {
            if (score > bar) {
                bar = score;
            }
            best = Candidate{decision, target, score};
            any = true;
        }
    }
    return best;
}

float FlatPass::ScoreCandidate(const AgentPass& pass, int decision, int target, float bar) const {
    const Decision& scored = decisions_[static_cast<std::size_t>(decision)];
    float weight = 0.0f;
    // Without considerations the score is 0, whatever the decision's weight.
    if (scored.count > 0) {
        weight = scored.weight;
        for (int i = scored.first; i < scored.first + scored.count; ++i) {
            // The engine's discard: only a product known to lose stops the scoring.
            if (weight <= 0.0f || weight <= bar) {
                weight = 0.0f;
                break;
            }
            const int c = considerationOrder_[static_cast<std::size_t>(i)];
            // Health scores come from the buffer Run filled for this agent; a distance has to be
            // scored again for each target.
            float score = considerations_[static_cast<std::size_t>(c)].input == InputKind::Health
                              ? (*pass.noTargetScores)[static_cast<std::size_t>(c)]
                              : ScoreConsideration(pass, c, target);
            if (compensate_) {
                // Lifts middling scores to offset the shrinking of a long product, leaving 0 and 1
                // where they are. With two considerations the factor is 0.5, and 0.5 becomes 0.5 +
                // 0.5 * (0.5 * 0.5) = 0.625. Keep the grouping: PassBench compares the final
                // scores bit for bit with the engine's, and regrouped float arithmetic can round
                // differently.
                score = score + score * ((1.0f - score) * scored.compensationFactor);
            }
            weight = weight * score;
        }
    }
    // Decision and target must both match, so the same decision on another target gets no bonus. A
    // product of 0.5 becomes 0.55 with a bonus of 1.1.
    if (decision == pass.agent->runningDecision && target == pass.agent->runningTarget) {
        weight = weight * momentumBonus_;
    }
    return weight;
}

// Turns the raw input into 0..1 by the limit, then passes it through the response curve.
float FlatPass::ScoreConsideration(const AgentPass& pass, int consideration, int target) const {
    const Consideration& scored = considerations_[static_cast<std::size_t>(consideration)];
    float raw = 0.0f;
    if (scored.input == InputKind::Health) {
        raw = pass.agent->health;
    } else if (target >= 0) {
        // With no target the raw distance stays 0, which happens when a decision without targets
        // lists a distance consideration.
        raw = (*pass.distances)[static_cast<std::size_t>(target)];
    }
    float normalized = 0.0f;
    if (scored.normalization == NormalizationKind::DivideByMax) {
        // A limit of 0 gives 0 instead of a division by zero. A distance of 30 against a maximum
        // of 40 gives 0.75.
        normalized = scored.limit == 0.0f ? 0.0f : raw / scored.limit;
    } else {
        // The limit itself still counts as within, and a NaN input fails the comparison and gives
        // 0.
        normalized = raw <= scored.limit ? 1.0f : 0.0f;
    }
    // Clamped into 0..1, NaN passing.
    if (normalized < 0.0f) {
        normalized = 0.0f;
    } else if (normalized > 1.0f) {
        normalized = 1.0f;
    }
    const Curve& curve = scored.curve;
    float y = 0.0f;
    switch (curve.type) {
    case 0:
        // With slope -1, x shift 0 and y shift 1, an input of 0.75 gives 0.25: the farther, the
        // lower.
        y = curve.slope * (normalized - curve.xShift) + curve.yShift;
        break;
    case 1:
        y = curve.slope * Common::MathUtils::Pow(normalized - curve.xShift, curve.exponent) + curve.yShift;
        break;
    default: {
        // The curve is centred on 0.5 plus the x shift, where the argument is 0. An exponent of 1
        // without a shift takes the argument from 5 at input 0 to -5 at input 1.
        const float e =
            Common::MathUtils::Exp((curve.exponent * -10.0f) * ((normalized - 0.5f) - curve.xShift));
        const float r = curve.slope / (e + 1.0f) + curve.yShift;
        constexpr float precision = Common::InfluenceCurveUtils::logisticPrecision;
        // A logistic only approaches its ends, so results within the precision of 0 or 1, or
        // beyond them, snap to exactly 0 or 1. An exact 0 matters: it makes the candidate's whole
        // product 0.
        y = r < precision ? 0.0f : (r > 1.0f - precision ? 1.0f : r);
        break;
    }
    }
    return Common::InfluenceCurveUtils::Sanitize(y);
}

} // namespace Vantorel::Cognara::Bench
