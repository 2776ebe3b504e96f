/*
 * Compares the reference scorer's result of a pass with the engine's and returns the disagreements
 * as text, which is empty when the two match. ComparePasses drives the comparison, from the
 * skipped flag through the winner and the trace to the optional records, and gathers its findings
 * in one Differences object. DescribePass prints a whole result with the same helpers, so both
 * texts name targets and missing winners alike.
 */
#include "decision/differential/PassComparison.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Vantorel::Cognara::Testing::Differential {
namespace {

// Any negative index means no target; 2 becomes "Entity2".
std::string Target(int target) {
    return target < 0 ? "none" : "Entity" + std::to_string(target);
}

std::string Named(const std::optional<std::string>& name) {
    return name ? *name : "none";
}

/// To the bit, except that every NaN is the same (see DescribeFloat).
bool SameBits(float a, float b) {
    // Comparing bits tells 0.0 from -0.0, which == would treat as equal, and the NaN test comes
    // first because NaNs can differ in their bits.
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Collects one line per disagreement instead of stopping at the first, so a failure shows all the
// fields that differ.
class Differences {
public:
    // Both values must have the same type, and the private Text overloads choose how it is
    // printed. Floats go through ExpectBits: they have no overload of their own, and == would call
    // two NaNs different.
    template <class T>
    void Expect(const std::string& what, const T& reference, const T& engine) {
        if (!(reference == engine)) {
            Add(what, Text(reference), Text(engine));
        }
    }
    void ExpectBits(const std::string& what, float reference, float engine) {
        if (!SameBits(reference, engine)) {
            Add(what, DescribeFloat(reference), DescribeFloat(engine));
        }
    }
    void Add(const std::string& what, const std::string& reference, const std::string& engine) {
        text_ += "  " + what + ": reference " + reference + ", engine " + engine + "\n";
    }
    [[nodiscard]] const std::string& Text() const { return text_; }

private:
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const std::optional<std::string>& value) { return Named(value); }
    static std::string Text(bool value) { return value ? "true" : "false"; }
    // Integers are printed as targets, so an int that is not an entity index would get a
    // misleading label here.
    static std::string Text(int value) { return Target(value); }

    std::string text_;
};

void CompareTraces(const std::vector<std::string>& reference, const std::vector<std::string>& engine,
                   Differences& differences) {
    // The four-iterator form stops at the end of the shorter trace, so different lengths are
    // handled. With three reference lines and an engine trace that holds just the first two, it
    // stops at index 2 and reports the third line against "(end)". Only the first mismatch is
    // reported.
    const auto [left, right] =
        std::mismatch(reference.begin(), reference.end(), engine.begin(), engine.end());
    if (left == reference.end() && right == engine.end()) {
        return;
    }
    const auto index = std::to_string(left - reference.begin());
    differences.Add("trace entry " + index, left == reference.end() ? "(end)" : *left,
                    right == engine.end() ? "(end)" : *right);
}

// Rows are paired by name, so the order in which the two sides list makers and decisions does not
// matter; the reference's rows decide what is looked up.
void CompareRecords(const PassResult& reference, const PassResult& engine, Differences& differences) {
    for (const auto& maker : reference.makers) {
        const auto found = std::find_if(engine.makers.begin(), engine.makers.end(),
                                        [&](const MakerScore& other) { return other.maker == maker.maker; });
        if (found == engine.makers.end()) {
            differences.Add("maker " + maker.maker, "present", "missing");
            continue;
        }
        differences.Expect("maker " + maker.maker + " best decision", maker.bestDecision,
                           found->bestDecision);
        differences.ExpectBits("maker " + maker.maker + " score", maker.score, found->score);
    }
    for (const auto& decision : reference.decisions) {
        // Counts how many makers list this decision name. If two makers share it, the count is 2
        // and both rows are passed over.
        const auto listings =
            std::count_if(reference.decisions.begin(), reference.decisions.end(),
                          [&](const DecisionScore& other) { return other.decision == decision.decision; });
        if (listings != 1) {
            continue; // an editor's record of a shared decision keeps one maker's scoring
        }
        const auto found =
            std::find_if(engine.decisions.begin(), engine.decisions.end(), [&](const DecisionScore& other) {
                return other.maker == decision.maker && other.decision == decision.decision;
            });
        const std::string what = "decision " + decision.decision;
        if (found == engine.decisions.end()) {
            differences.Add(what, "present", "missing");
            continue;
        }
        differences.Expect(what + " target", decision.target, found->target);
        differences.ExpectBits(what + " score", decision.score, found->score);
        differences.ExpectBits(what + " final score", decision.finalScore, found->finalScore);
        differences.Expect(what + " discarded", decision.discarded, found->discarded);
    }
}

} // namespace

std::string ComparePasses(const PassResult& reference, const PassResult& engine, bool records) {
    Differences differences;
    differences.Expect("skipped", reference.skipped, engine.skipped);
    // If either side skipped the pass there is nothing further to compare: two skipped passes give
    // an empty text, and a single one gives just the "skipped" line.
    if (reference.skipped || engine.skipped) {
        return differences.Text();
    }
    differences.Expect("winning maker", reference.winnerMaker, engine.winnerMaker);
    differences.Expect("winning decision", reference.winnerDecision, engine.winnerDecision);
    differences.Expect("winning target", reference.winnerTarget, engine.winnerTarget);
    differences.ExpectBits("score", reference.score, engine.score);
    CompareTraces(reference.trace, engine.trace, differences);
    // Pass true only for an engine result read with records; without them its maker list is empty
    // and every reference maker would be reported missing.
    if (records) {
        CompareRecords(reference, engine, differences);
    }
    return differences.Text();
}

std::string DescribePass(const PassResult& pass) {
    if (pass.skipped) {
        return "  skipped\n";
    }
    std::string text = "  winner " + Named(pass.winnerMaker) + " / " + Named(pass.winnerDecision) + " @ " +
                       Target(pass.winnerTarget) + ", score " + DescribeFloat(pass.score) + "\n";
    // A result read without records has no makers or decisions, so these loops add nothing and the
    // winner line is followed directly by the trace.
    for (const auto& maker : pass.makers) {
        text += "  maker " + maker.maker + ": best " + Named(maker.bestDecision) + ", score " +
                DescribeFloat(maker.score) + "\n";
    }
    for (const auto& decision : pass.decisions) {
        text += "  " + decision.maker + " / " + decision.decision + " @ " + Target(decision.target) +
                ": score " + DescribeFloat(decision.score) + ", final " + DescribeFloat(decision.finalScore) +
                (decision.discarded ? ", discarded" : "") + "\n";
    }
    for (const auto& line : pass.trace) {
        text += "    " + line + "\n";
    }
    return text;
}

} // namespace Vantorel::Cognara::Testing::Differential
